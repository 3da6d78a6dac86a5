// Something that writes tagged log lines under one origin. The three writing calls have default bodies
// that pass the message and the implementer's origin to the Logger call of the same level.
#pragma once

#include "quillon/core/ELogOrigin.h"
#include "quillon/core/Logger.h"

#include <string_view>

namespace Quillon::Core::Internal {

class ILogOrigin
{
public:
    virtual ~ILogOrigin() = default;

    // The object that writes; normally the implementer itself.
    virtual ILogOrigin& Logger() = 0;
    virtual ELogOrigin LogOrigin() const = 0;
    virtual void LogError(std::string_view message) { Internal::Logger::LogError(message, LogOrigin()); }
    virtual void LogWarning(std::string_view message) { Internal::Logger::LogWarning(message, LogOrigin()); }
    virtual void Log(std::string_view message) { Internal::Logger::Log(message, LogOrigin()); }
};

} // namespace Quillon::Core::Internal
