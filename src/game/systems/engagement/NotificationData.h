// NotificationData: one local notification as the game asks for it: when it fires (UTC), its title and
// text, an optional repeat interval, the channel ("" for the handler's default) and the two icon names.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Voskari::EngagementDomain::Data {

struct NotificationData
{
    std::chrono::system_clock::time_point ShowTime;
    std::string Title;
    std::string Context;
    std::optional<std::chrono::seconds> RepeatInterval;
    std::string ChannelId;
    std::string SmallIcon;
    std::string BigIcon;
};

} // namespace Voskari::EngagementDomain::Data
