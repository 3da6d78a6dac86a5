// Where a tagged log line comes from; the name is shown in the line's prefix.
#pragma once

#include <string>

namespace Quillon::Core::Internal {

enum class ELogOrigin
{
    System = 0,
    Tabulor = 1,
    Analytics = 2,
    LocalNotification = 3,
    AudioManager = 4,
};

// The member's name ("Analytics"); the decimal value for a number outside the enumeration.
std::string ToString(ELogOrigin origin);

} // namespace Quillon::Core::Internal
