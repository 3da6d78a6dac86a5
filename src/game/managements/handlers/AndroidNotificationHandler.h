// AndroidNotificationHandler: the game's notification handler over the device's notification centre
// (Engine::Device::NotificationCentre). Construction registers the channel "default_channel" ("Default
// Channel", "Generic notifications", default importance). A notification goes on its data's channel, or
// "default_channel" when that is empty; ids are the centre's integers written as text, and an operation
// given an id that is not such an integer does nothing. Setup completes at once. Main thread.
#pragma once

#include "game/systems/engagement/INotificationHandler.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

#include <optional>
#include <string_view>

namespace Managements::Handlers::Engagment {

class AndroidNotificationHandler final : public Voskari::EngagementDomain::Abstraction::INotificationHandler
{
public:
    using NotificationData = Voskari::EngagementDomain::Data::NotificationData;

    static constexpr std::string_view DEFAULT_CHANNEL_ID = "default_channel";

    AndroidNotificationHandler();

    Engine::Task<void> Setup() override;
    std::string AddNotification(const NotificationData& data) override;
    void AddNotification(const std::string& id, const NotificationData& data) override;
    void UpdateNotification(const std::string& id, const NotificationData& data) override;
    void RemoveNotification(const std::string& id) override;
    void RemoveAllNotification() override;

    // The id as the centre's integer; nothing for any other text.
    static std::optional<int> ParseId(const std::string& id);

    MORVESSA_CONSTRUCT();
};

} // namespace Managements::Handlers::Engagment
