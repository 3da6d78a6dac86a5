/*
 * Puts a set of localized reminders on the device's schedule when the player leaves and takes them
 * off when the player returns. Focus and quit events arrive through listeners set up in
 * Initialization; leaving leads through Prepare to Schedule, which replaces the whole set.
 * SetTestNotification goes straight to Schedule with shorter delays. Without an engagement service
 * or view data nothing is scheduled.
 */
#include "game/services/core/NotificationService.h"

#include "engine/device/NotificationCentre.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/common/extensions/EventExtension.h"

#include <string>
#include <vector>

namespace Services::Core::Notification {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Systems::EngagementDomain::Runtime::Data::NotificationDataViewItem;
using Systems::EngagementDomain::Runtime::Data::NotificationViewData;

// _self holds the address of this behind a shared_ptr, so weak copies of it expire with the
// service even though the service itself need not be owned by a shared_ptr.
NotificationService::NotificationService(Voskari::EngagementDomain::Abstraction::IEngagement* engagement)
    : _engagement(engagement), _self(std::make_shared<NotificationService*>(this))
{}

void NotificationService::Initialization(
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
    Voskari::EventDomain::Abstraction::IEvent* event, Systems::Localization::ILocalization* localization)
{
    _localization = localization;
    if (variableDatabase != nullptr) {
        if (const auto* data = variableDatabase->GetDataObject<NotificationViewData>(
                std::string(NotificationViewData::ASSET_NAME))) {
            _viewData = *data;
        }
    }
    // A set given earlier through SetViewData counts too, and then a missing asset raises no
    // warning.
    if (!_viewData) {
        Engine::Log::WarningF("The notification texts \"{0}\" are missing; no notification is scheduled",
                              NotificationViewData::ASSET_NAME);
    }
    ClearAll();
    if (event != nullptr) {
        // The handlers capture a weak copy. A shared one would keep the pointer object alive past
        // the service, and lock would then hand out a dangling address.
        const std::weak_ptr<NotificationService*> self = _self;
        EventExtension::ListenToEvent<EEventType::OnApplicationStateChange>(
            *event, EventExtension::Handler<EEventType::OnApplicationStateChange>([self](bool hasFocus) {
                if (const auto service = self.lock()) {
                    (*service)->OnApplicationStateChange(hasFocus);
                }
            }));
        EventExtension::ListenToEvent<EEventType::OnApplicationQuit>(
            *event, EventExtension::Handler<EEventType::OnApplicationQuit>([self] {
                if (const auto service = self.lock()) {
                    (*service)->Prepare();
                }
            }));
    }
    Engine::Log::Debug("why");
    Engine::Device::NotificationCentre::Current().RequestPermission();
}

void NotificationService::OnApplicationStateChange(bool hasFocus)
{
    if (hasFocus) {
        ClearAll();
    } else {
        Prepare();
    }
}

void NotificationService::ClearAll()
{
    if (_engagement != nullptr) {
        _engagement->ClearAllNotifications();
    }
}

void NotificationService::Prepare()
{
    const std::int64_t frame = Engine::Time::FrameCount();
    // _setTime starts at -1, so a frame count of 0 passes too.
    if (_setTime == frame) {
        return;
    }
    _setTime = frame;
    Schedule(1);
}

void NotificationService::SetTestNotification()
{
    // Dividing by 60 turns hours into minutes: an entry of 120 minutes is due in 2. This path
    // skips the once-a-frame test of Prepare.
    Schedule(60);
}

void NotificationService::Schedule(std::int32_t minuteDivisor)
{
    // Clearing first makes a repeated call replace the set instead of adding to it.
    ClearAll();
    if (_engagement == nullptr || !_viewData) {
        return;
    }
    // Read once, so the delays of all entries count from the same moment.
    const auto now = Engine::WallClock::Current().UtcNow();
    for (const auto& entry : _viewData->DataViewItem()) {
        std::vector<const NotificationDataViewItem*> texts;
        for (const NotificationDataViewItem& item : entry._notificationDataViewItem) {
            if (!item._notificationContext.empty()) {
                texts.push_back(&item);
            }
        }
        // Tested before the draw: an empty list has no valid index, and a skipped entry uses up no
        // random number.
        if (entry._minutes <= 0 || texts.empty()) {
            continue;
        }
        const NotificationDataViewItem& item = *texts[static_cast<std::size_t>(
            Engine::Random::Shared().Range(0, static_cast<int>(texts.size())))];
        auto text = [this](const std::string& key) { return _localization->GetText(key); };
        Voskari::EngagementDomain::Data::NotificationData data;
        // Whole-number division: with a divisor of 60, 150 minutes become 2.
        data.ShowTime = now + std::chrono::minutes(entry._minutes / minuteDivisor);
        data.Title = text(item._notificationTitle);
        data.Context = text(item._notificationContext);
        data.SmallIcon = std::string(SMALL_ICON);
        data.BigIcon = std::string(LARGE_ICON);
        const std::string id = _engagement->SendNotification(data);
        // The delay, not the date: a run's log stays the same whatever the clock says.
        Engine::Log::InfoF("Notification {0} scheduled in {1} min: \"{2}\"", id,
                           entry._minutes / minuteDivisor, data.Title);
    }
}

} // namespace Services::Core::Notification
