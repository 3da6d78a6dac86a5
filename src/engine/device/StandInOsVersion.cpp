/*
 * Keeps the process-wide OS version in a slot built on first use, which Current reads and
 * SetCurrent replaces, and builds the desktop description from uname.
 */
#include "engine/device/StandInOsVersion.h"

#include <sys/utsname.h>

namespace Engine::Device {

namespace {

std::unique_ptr<OsVersion>& Slot()
{
    static std::unique_ptr<OsVersion> current = std::make_unique<StandInOsVersion>();
    return current;
}

std::string MachineDescription()
{
    utsname name{};
    if (::uname(&name) != 0)
        return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

} // namespace

OsVersion& OsVersion::Current()
{
    return *Slot();
}

// The assignment destroys the previous object, so a reference taken earlier from Current must not
// be used afterwards.
void OsVersion::SetCurrent(std::unique_ptr<OsVersion> version)
{
    Slot() = version ? std::move(version) : std::make_unique<StandInOsVersion>();
}

StandInOsVersion::StandInOsVersion() : _description(MachineDescription()) {}

StandInOsVersion::StandInOsVersion(std::string description, int apiLevel)
    : _description(std::move(description)), _apiLevel(apiLevel > 0 ? apiLevel : 0)
{}

} // namespace Engine::Device
