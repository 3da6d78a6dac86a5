// Local notifications, as a phone system schedules them: channels registered by id (name, description,
// importance), a permission the player grants, and notifications sent with or without an id, updated,
// cancelled one by one or all at once.
//
// Ids are the platform's integers. Sending without an id hands out a new one; sending with an id (or
// updating) replaces whatever is scheduled under it. Cancelling an id that is not scheduled does nothing.
// `Current()` is a StandInNotificationCentre on the desktop and in tests (replaceable through SetCurrent
// by a phone port). Main thread only.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Device {

enum class NotificationImportance
{
    None = 0,
    Min = 1,
    Low = 2,
    Default = 3,
    High = 4,
};

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification
{
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    // Fires again at this interval after the first time; none for a single notification.
    std::optional<std::chrono::seconds> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
};

struct ScheduledNotification
{
    int id;
    std::string channelId;
    Notification notification;
};

class NotificationCentre
{
public:
    virtual ~NotificationCentre() = default;

    // Registers or replaces the channel with that id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission() = 0;
    virtual bool HasPermission() const = 0;

    // Schedules on a registered channel and returns the new id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void SendWithId(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void Update(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    // What is scheduled, in the order it was first sent.
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;

    static NotificationCentre& Current();
    // Installs the process's notification centre; nullptr puts a fresh stand-in back.
    static void SetCurrent(std::unique_ptr<NotificationCentre> centre);
};

} // namespace Engine::Device
