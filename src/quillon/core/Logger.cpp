/*
 * Turns a message and its origin into one prefixed line, built the same way for all three levels,
 * and passes it to the engine log.
 */
#include "quillon/core/Logger.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace Quillon::Core::Internal {

std::string ToString(ELogOrigin origin)
{
    switch (origin) {
    case ELogOrigin::System:
        return "System";
    case ELogOrigin::Tabulor:
        return "Tabulor";
    case ELogOrigin::Analytics:
        return "Analytics";
    case ELogOrigin::LocalNotification:
        return "LocalNotification";
    case ELogOrigin::AudioManager:
        return "AudioManager";
    }
    // Reached only by a number cast to the enumeration without a matching member: 7 gives "7".
    return std::to_string(static_cast<int>(origin));
}

std::string Logger::Line(std::string_view message, ELogOrigin origin)
{
    // The message is an argument, not part of the format string, so braces in it are written
    // unchanged.
    return fmt::format("<color=#00FF00>[{0}]</color> {1}", ToString(origin), message);
}

void Logger::Log(std::string_view message, ELogOrigin origin)
{
    Engine::Log::Info(Line(message, origin));
}

void Logger::LogWarning(std::string_view message, ELogOrigin origin)
{
    Engine::Log::Warning(Line(message, origin));
}

void Logger::LogError(std::string_view message, ELogOrigin origin)
{
    Engine::Log::Error(Line(message, origin));
}

} // namespace Quillon::Core::Internal
