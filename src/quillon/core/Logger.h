// Tagged log lines: each message goes to the engine's log at its level as one line,
// "<color=#00FF00>[<origin>]</color> <message>". The colour tag is part of the text: consoles that do not
// render rich text show it as it stands.
#pragma once

#include "quillon/core/ELogOrigin.h"

#include <string>
#include <string_view>

namespace Quillon::Core::Internal {

class Logger
{
public:
    static void Log(std::string_view message, ELogOrigin origin);
    static void LogWarning(std::string_view message, ELogOrigin origin);
    static void LogError(std::string_view message, ELogOrigin origin);

    // The whole line as it is written.
    static std::string Line(std::string_view message, ELogOrigin origin);
};

} // namespace Quillon::Core::Internal
