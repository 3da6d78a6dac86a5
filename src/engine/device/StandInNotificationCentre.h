// A notification centre that shows nothing: it keeps the channels and the schedule and logs each request
// at debug level. A notification sent on a channel that was never registered is still kept, with a
// warning (a phone system would drop it silently, which hides the mistake). The permission is granted on
// request unless the stand-in was made to refuse it.
//
// When recording (SetRecording), each schedule and cancel is also appended as one JSON line to
// "notifications.jsonl" in the data folder (beside the analytics events), e.g.
//     {"action":"schedule","id":1,"channel":"default_channel","title":"...","text":"...",
//      "fireTime":"2027-01-05T14:00:00Z","smallIcon":"icon_0","largeIcon":"icon_1"}
//     {"action":"cancelAll"}
// A file that cannot be written costs a warning, never the caller.
#pragma once

#include "engine/device/NotificationCentre.h"

#include <map>

namespace Engine::Device {

class StandInNotificationCentre final : public NotificationCentre
{
public:
    explicit StandInNotificationCentre(bool grantPermission = true) : _grantPermission(grantPermission) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void RequestPermission() override;
    bool HasPermission() const override { return _hasPermission; }

    int Send(const Notification& notification, const std::string& channelId) override;
    void SendWithId(int id, const Notification& notification, const std::string& channelId) override;
    void Update(int id, const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override { return _scheduled; }

    // The registered channel, or nothing.
    std::optional<NotificationChannel> Channel(const std::string& id) const;
    int PermissionRequests() const { return _permissionRequests; }
    static constexpr const char* FileName = "notifications.jsonl";
    void SetRecording(bool recording) { _recording = recording; }

private:
    void Put(int id, const Notification& notification, const std::string& channelId);

    void Record(const std::string& line) const;

    bool _grantPermission;
    bool _recording = false;
    bool _hasPermission = false;
    int _permissionRequests = 0;
    int _nextId = 1;
    std::map<std::string, NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
};

} // namespace Engine::Device
