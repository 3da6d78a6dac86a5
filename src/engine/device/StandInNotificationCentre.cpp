/*
 * Stands in for a phone's notification system by keeping channels and scheduled notifications in
 * memory. Send, SendWithId and Update all end in Put, which changes the list, logs the change and,
 * while _recording is set, hands Record one JSON line to append to a file in the data folder.
 * Cancel and CancelAll follow the same order. The list changes before anything is written, so a
 * failed write costs the line and not the change.
 */
#include "engine/device/StandInNotificationCentre.h"

#include "engine/device/DataFolder.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <fstream>

namespace Engine::Device {

namespace {

std::unique_ptr<NotificationCentre>& Slot()
{
    static std::unique_ptr<NotificationCentre> current = std::make_unique<StandInNotificationCentre>();
    return current;
}

// The instant as UTC text to the second ("2027-01-05T14:00:00Z").
std::string UtcText(std::chrono::system_clock::time_point instant)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm utc{};
    if (::gmtime_r(&seconds, &utc) == nullptr) {
        return "unknown";
    }
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 print as 2027-01.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace

NotificationCentre& NotificationCentre::Current()
{
    return *Slot();
}

void NotificationCentre::SetCurrent(std::unique_ptr<NotificationCentre> centre)
{
    // The previous centre is destroyed here, so a reference obtained from Current() must not be
    // kept across this call.
    Slot() = centre ? std::move(centre) : std::make_unique<StandInNotificationCentre>();
}

void StandInNotificationCentre::RegisterChannel(const NotificationChannel& channel)
{
    _channels.insert_or_assign(channel.id, channel);
    Log::DebugF("Notifications: channel \"{}\" registered ({}, importance {})", channel.id, channel.name,
                static_cast<int>(channel.importance));
}

void StandInNotificationCentre::RequestPermission()
{
    ++_permissionRequests;
    // The answer is taken from _grantPermission at each request; changing that field later has no
    // effect on _hasPermission until the next request.
    _hasPermission = _grantPermission;
    Log::DebugF("Notifications: permission {}", _hasPermission ? "granted" : "refused");
}

std::optional<NotificationChannel> StandInNotificationCentre::Channel(const std::string& id) const
{
    const auto found = _channels.find(id);
    if (found == _channels.end())
        return std::nullopt;
    return found->second;
}

void StandInNotificationCentre::Put(int id, const Notification& notification, const std::string& channelId)
{
    // An unknown channel only brings a warning; the notification is scheduled all the same.
    if (_channels.find(channelId) == _channels.end()) {
        Log::WarningF("Notifications: channel \"{}\" is not registered", channelId);
    }
    const auto existing = std::find_if(_scheduled.begin(), _scheduled.end(),
                                       [id](const ScheduledNotification& s) { return s.id == id; });
    // Replacing in place keeps the entry's position, which preserves the order of first sending.
    // An id that was cancelled and is sent again goes to the end.
    if (existing != _scheduled.end()) {
        existing->channelId = channelId;
        existing->notification = notification;
    } else {
        _scheduled.push_back({id, channelId, notification});
    }
    const std::string fireTime = UtcText(notification.fireTime);
    Log::DebugF("Notifications: #{} \"{}\" on \"{}\" at {}", id, notification.title, channelId, fireTime);
    if (_recording) {
        Json::Value line = Json::Value::object();
        line["action"] = "schedule";
        line["id"] = id;
        line["channel"] = channelId;
        line["title"] = notification.title;
        line["text"] = notification.text;
        line["fireTime"] = fireTime;
        // A single notification has no repeatSeconds key at all, rather than a zero.
        if (notification.repeatInterval) {
            line["repeatSeconds"] = notification.repeatInterval->count();
        }
        line["smallIcon"] = notification.smallIcon;
        line["largeIcon"] = notification.largeIcon;
        Record(Json::Dump(line));
    }
}

void StandInNotificationCentre::Record(const std::string& line) const
{
    if (Status folder = DataFolder::CreateIfMissing(); !folder) {
        Log::WarningF("Notifications: not recorded: {}", folder.ErrorMessage());
        return;
    }
    const auto path = DataFolder::Path() / FileName;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushing before the check brings out write errors that buffering would hide until the stream
    // closes. A failed open leaves the stream in a failed state too, so one test covers both.
    out.flush();
    if (!out) {
        Log::WarningF("Notifications: not recorded: cannot write {}", path.string());
    }
}

int StandInNotificationCentre::Send(const Notification& notification, const std::string& channelId)
{
    auto inUse = [this](int id) {
        return std::any_of(_scheduled.begin(), _scheduled.end(),
                           [id](const ScheduledNotification& s) { return s.id == id; });
    };
    // Skips ids taken through SendWithId or Update. With _nextId at 5 while 5 and 6 are scheduled,
    // the loop stops at 7, which is returned, and _nextId becomes 8.
    while (inUse(_nextId))
        ++_nextId;
    const int id = _nextId++;
    Put(id, notification, channelId);
    return id;
}

void StandInNotificationCentre::SendWithId(int id, const Notification& notification,
                                           const std::string& channelId)
{
    Put(id, notification, channelId);
}

void StandInNotificationCentre::Update(int id, const Notification& notification, const std::string& channelId)
{
    Put(id, notification, channelId);
}

void StandInNotificationCentre::Cancel(int id)
{
    // An id that is not scheduled removes nothing, yet the cancel is still logged and recorded.
    std::erase_if(_scheduled, [id](const ScheduledNotification& s) { return s.id == id; });
    Log::DebugF("Notifications: #{} cancelled", id);
    if (_recording) {
        // Doubled braces are fmt's escape for literal ones: id 7 gives {"action":"cancel","id":7}.
        Record(fmt::format("{{\"action\":\"cancel\",\"id\":{}}}", id));
    }
}

void StandInNotificationCentre::CancelAll()
{
    _scheduled.clear();
    Log::Debug("Notifications: all cancelled");
    if (_recording) {
        Record("{\"action\":\"cancelAll\"}");
    }
}

} // namespace Engine::Device
