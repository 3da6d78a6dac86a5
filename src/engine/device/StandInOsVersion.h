// The OS version on the desktop: the kernel's name and release as the description, API level 0. Tests can
// pretend to be a phone system of any level.
#pragma once

#include "engine/device/OsVersion.h"

namespace Engine::Device {

class StandInOsVersion final : public OsVersion
{
public:
    // The machine's own description, not a phone system.
    StandInOsVersion();
    // A phone system (IsAndroid) when apiLevel > 0.
    StandInOsVersion(std::string description, int apiLevel);

    bool IsAndroid() const override { return _apiLevel > 0; }
    std::string Description() const override { return _description; }
    int ApiLevel() const override { return _apiLevel; }

private:
    std::string _description;
    int _apiLevel = 0;
};

} // namespace Engine::Device
