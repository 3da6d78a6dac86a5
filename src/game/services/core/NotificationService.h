// NotificationService: schedules the notifications of the asset "NotificationViewData" while the game is
// in the background, through the engagement service.
//
// Initialization fetches the asset, clears everything scheduled, listens to OnApplicationStateChange and
// OnApplicationQuit, and asks the platform for the permission to notify. Losing the focus and quitting
// prepare the set; gaining the focus clears it.
//
// Prepare runs at most once a frame (losing the focus and quitting in one frame schedule one set): it
// clears everything, then for each delay entry in order picks one of its texts uniformly through the
// seeded generator and schedules it at the UTC time now (Engine::WallClock) plus the entry's minutes, on
// the default channel, with the small icon "icon_0", the large icon "icon_1" and no repeat. An entry
// without a positive delay, or without a text to pick (a text with an empty context is none), is skipped.
// The title and context are text keys, shown in the current language. Main thread.
#pragma once

#include "game/services/abstraction/INotificationService.h"
#include "game/systems/engagement/IEngagement.h"
#include "game/systems/engagement/NotificationViewData.h"
#include "game/systems/localization/ILocalization.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Services::Core::Notification {

class NotificationService final : public Abstraction::INotificationService
{
public:
    static constexpr std::string_view SMALL_ICON = "icon_0";
    static constexpr std::string_view LARGE_ICON = "icon_1";

    explicit NotificationService(Voskari::EngagementDomain::Abstraction::IEngagement* engagement);

    void Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                        Voskari::EventDomain::Abstraction::IEvent* event,
                        Systems::Localization::ILocalization* localization);

    void SetTestNotification() override;
    // Takes the set as it stands (what Initialization does with the asset).
    void SetViewData(Systems::EngagementDomain::Runtime::Data::NotificationViewData data)
    {
        _viewData = std::move(data);
    }

private:
    void OnApplicationStateChange(bool hasFocus);
    void Prepare();
    // Schedules the set with each delay's minutes divided by minuteDivisor.
    void Schedule(std::int32_t minuteDivisor);
    void ClearAll();

    Voskari::EngagementDomain::Abstraction::IEngagement* _engagement = nullptr;
    Voskari::DependencyInjection::OptionalService<Systems::Localization::ILocalization> _localization;
    std::optional<Systems::EngagementDomain::Runtime::Data::NotificationViewData> _viewData;
    // The frame of the last scheduling.
    std::int64_t _setTime = -1;
    // Held by the service; its bus listeners see it gone once the service is.
    std::shared_ptr<NotificationService*> _self;

    MORVESSA_CONSTRUCT(Voskari::EngagementDomain::Abstraction::IEngagement);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core::Notification
