/*
 * Translates the game's notification data into the device centre's form and passes each call on to
 * NotificationCentre::Current(). The adds and the update share two helpers, one copying the fields
 * and one choosing the channel, while calls that take an id first put the text through ParseId. No
 * notification is remembered here, so the id text is the caller's one link to what it sent.
 */
#include "game/managements/handlers/AndroidNotificationHandler.h"

#include "engine/device/NotificationCentre.h"

#include <charconv>
#include <string>

namespace Managements::Handlers::Engagment {

namespace {

using Engine::Device::NotificationCentre;

Engine::Device::Notification ToNotification(const AndroidNotificationHandler::NotificationData& data)
{
    return Engine::Device::Notification{.title = data.Title,
                                        .text = data.Context,
                                        .fireTime = data.ShowTime,
                                        .repeatInterval = data.RepeatInterval,
                                        .smallIcon = data.SmallIcon,
                                        .largeIcon = data.BigIcon};
}

std::string ChannelOf(const AndroidNotificationHandler::NotificationData& data)
{
    return data.ChannelId.empty() ? std::string(AndroidNotificationHandler::DEFAULT_CHANNEL_ID)
                                  : data.ChannelId;
}

} // namespace

AndroidNotificationHandler::AndroidNotificationHandler()
{
    // Done in the constructor, so the fallback channel that ChannelOf names is registered before
    // any member can send to it.
    NotificationCentre::Current().RegisterChannel(
        Engine::Device::NotificationChannel{.id = std::string(DEFAULT_CHANNEL_ID),
                                            .name = "Default Channel",
                                            .description = "Generic notifications",
                                            .importance = Engine::Device::NotificationImportance::Default});
}

Engine::Task<void> AndroidNotificationHandler::Setup()
{
    co_return;
}

// The whole text must be one decimal int: "42" gives 42 and "-7" gives -7, while "42a", " 42",
// "+42" and a number too large for int give nothing.
std::optional<int> AndroidNotificationHandler::ParseId(const std::string& id)
{
    int value = 0;
    const char* end = id.data() + id.size();
    const auto [ptr, error] = std::from_chars(id.data(), end, value);
    // from_chars reports success once it has read some digits, so "42a" yields 42 with ptr at the
    // 'a'; comparing ptr with end rejects such leftovers.
    if (error != std::errc{} || ptr != end || id.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string AndroidNotificationHandler::AddNotification(const NotificationData& data)
{
    // The integer from Send becomes text that ParseId can read back for a later update or removal.
    return std::to_string(NotificationCentre::Current().Send(ToNotification(data), ChannelOf(data)));
}

void AndroidNotificationHandler::AddNotification(const std::string& id, const NotificationData& data)
{
    if (const auto parsed = ParseId(id)) {
        NotificationCentre::Current().SendWithId(*parsed, ToNotification(data), ChannelOf(data));
    }
}

void AndroidNotificationHandler::UpdateNotification(const std::string& id, const NotificationData& data)
{
    if (const auto parsed = ParseId(id)) {
        NotificationCentre::Current().Update(*parsed, ToNotification(data), ChannelOf(data));
    }
}

void AndroidNotificationHandler::RemoveNotification(const std::string& id)
{
    if (const auto parsed = ParseId(id)) {
        NotificationCentre::Current().Cancel(*parsed);
    }
}

void AndroidNotificationHandler::RemoveAllNotification()
{
    NotificationCentre::Current().CancelAll();
}

} // namespace Managements::Handlers::Engagment
