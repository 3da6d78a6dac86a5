#include "engine/device/StandInNotificationCentre.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine::Device {

namespace {

std::unique_ptr<NotificationCentre>& Slot()
{
    static std::unique_ptr<NotificationCentre> current = std::make_unique<StandInNotificationCentre>();
    return current;
}

} // namespace

NotificationCentre& NotificationCentre::Current()
{
    return *Slot();
}

void NotificationCentre::SetCurrent(std::unique_ptr<NotificationCentre> centre)
{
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
    if (_channels.find(channelId) == _channels.end()) {
        Log::WarningF("Notifications: channel \"{}\" is not registered", channelId);
    }
    const auto existing = std::find_if(_scheduled.begin(), _scheduled.end(),
                                       [id](const ScheduledNotification& s) { return s.id == id; });
    if (existing != _scheduled.end()) {
        existing->channelId = channelId;
        existing->notification = notification;
    } else {
        _scheduled.push_back({id, channelId, notification});
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime -
                                                                          std::chrono::system_clock::now());
    Log::DebugF("Notifications: #{} \"{}\" on \"{}\" in {} s", id, notification.title, channelId,
                seconds.count());
}

int StandInNotificationCentre::Send(const Notification& notification, const std::string& channelId)
{
    auto inUse = [this](int id) {
        return std::any_of(_scheduled.begin(), _scheduled.end(),
                           [id](const ScheduledNotification& s) { return s.id == id; });
    };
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
    std::erase_if(_scheduled, [id](const ScheduledNotification& s) { return s.id == id; });
    Log::DebugF("Notifications: #{} cancelled", id);
}

void StandInNotificationCentre::CancelAll()
{
    _scheduled.clear();
    Log::Debug("Notifications: all cancelled");
}

} // namespace Engine::Device
