// What the operating system says about itself: a description text and, on a phone system, its API level.
//
// `Current()` is a StandInOsVersion on the desktop and in tests (replaceable through SetCurrent by a phone
// port). Main thread only.
#pragma once

#include <memory>
#include <string>

namespace Engine::Device {

class OsVersion
{
public:
    virtual ~OsVersion() = default;

    // Whether this is the phone system whose API levels ApiLevel reports.
    virtual bool IsAndroid() const = 0;
    // The system's own description, e.g. "Android OS 13 / API-33 (TQ3A.230901.001)" or "Linux 6.1.0".
    virtual std::string Description() const = 0;
    // The API level; 0 off the phone system.
    virtual int ApiLevel() const = 0;

    static OsVersion& Current();
    // Installs the process's OS version; nullptr puts the default stand-in back.
    static void SetCurrent(std::unique_ptr<OsVersion> version);
};

} // namespace Engine::Device
