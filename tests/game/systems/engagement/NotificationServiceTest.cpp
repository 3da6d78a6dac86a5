// Notifications while the game is in the background: what losing the focus schedules (and when, in UTC),
// that a quit in the same frame adds nothing, that returning clears everything, and how the platform
// handler treats ids and channels.
#include "game/services/core/NotificationService.h"

#include "engine/device/StandInNotificationCentre.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/handlers/AndroidNotificationHandler.h"
#include "game/systems/engagement/EngagementSystem.h"
#include "support/CoreTestWorld.h"
#include "voskari/event_system/core/EventSystem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using namespace std::chrono_literals;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Engine::Device::NotificationCentre;
using Engine::Device::StandInNotificationCentre;
using Managements::Handlers::Engagment::AndroidNotificationHandler;
using Services::Core::Notification::NotificationService;
using Systems::EngagementDomain::Runtime::Data::NotificationDataList;
using Systems::EngagementDomain::Runtime::Data::NotificationViewData;

// Builds the texts that share one delay. The service later picks a single one of them, so an entry
// with three pairs still leads to one notification.
NotificationDataList Entry(int minutes, std::vector<std::pair<std::string, std::string>> texts)
{
    NotificationDataList list;
    list._minutes = minutes;
    for (auto& [title, context] : texts) {
        list._notificationDataViewItem.push_back({title, context});
    }
    return list;
}

// The service points at the engagement system and that at the handler. They are declared in the
// order they depend on each other, so destruction runs the other way round.
class NotificationServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto centre = std::make_unique<StandInNotificationCentre>();
        // The raw pointer must be taken before the move below hands the centre over. It is good
        // only until TearDown replaces the current centre.
        _centre = centre.get();
        NotificationCentre::SetCurrent(std::move(centre));
        _handler = std::make_unique<AndroidNotificationHandler>();
        _engagement = std::make_unique<Voskari::EngagementDomain::Core::EngagementSystem>(_handler.get());
        _service = std::make_unique<NotificationService>(_engagement.get());
        _service->Initialization(nullptr, &_bus, nullptr);
        NotificationViewData data;
        // Five entries, of which only the first two can be scheduled. Their order matters, as the
        // tests expect the 60 minute one at index 0 and the 1440 minute one at index 1.
        data._notificationDataViewItem = {
            Entry(60, {{"a", "A"}, {"b", "B"}, {"c", "C"}}),
            Entry(1440, {{"d", "D"}, {"e", "E"}, {"f", "F"}}),
            Entry(90, {}),          // nothing to pick
            Entry(0, {{"g", "G"}}), // no delay
            Entry(30, {{"h", ""}}), // no text
        };
        _service->SetViewData(std::move(data));
    }
    void TearDown() override
    {
        // The service is destroyed while its notification centre is still the current one.
        _service.reset();
        NotificationCentre::SetCurrent(nullptr);
    }

    // Reaches the service only through the bus, so these tests also cover its subscription.
    void Focus(bool hasFocus)
    {
        EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(_bus, hasFocus);
    }

    Engine::Testing::CoreTestWorld _world;
    Voskari::EventDomain::Core::EventSystem _bus;
    StandInNotificationCentre* _centre = nullptr;
    std::unique_ptr<AndroidNotificationHandler> _handler;
    std::unique_ptr<Voskari::EngagementDomain::Core::EngagementSystem> _engagement;
    std::unique_ptr<NotificationService> _service;
};

TEST_F(NotificationServiceTest, LosingTheFocusSchedulesOneTextPerDelayInUtcAndReturningClearsThem)
{
    EXPECT_EQ(_centre->PermissionRequests(), 1);
    ASSERT_TRUE(_centre->Channel("default_channel"));
    // The fire times below are compared for exact equality, so the clock must not move between
    // this reading and the loss of focus.
    const auto now = Engine::WallClock::Current().UtcNow();
    Focus(false);
    EventExtension::BroadcastEvent<EEventType::OnApplicationQuit>(_bus);
    auto scheduled = _centre->Scheduled();
    // Two, although both the focus loss and the quit were announced in this frame; scheduling on
    // each would have given four.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.fireTime, now + 60min);
    EXPECT_EQ(scheduled[1].notification.fireTime, now + 1440min);
    // Which of the three texts is picked is left open, so the test asks for membership and not for
    // a certain one.
    EXPECT_TRUE(std::set<std::string>({"A", "B", "C"}).count(scheduled[0].notification.text));
    EXPECT_TRUE(std::set<std::string>({"D", "E", "F"}).count(scheduled[1].notification.text));
    for (const auto& s : scheduled) {
        EXPECT_EQ(s.channelId, "default_channel");
        EXPECT_EQ(s.notification.smallIcon, "icon_0");
        EXPECT_EQ(s.notification.largeIcon, "icon_1");
        EXPECT_FALSE(s.notification.repeatInterval);
    }

    // The next frame's loss schedules the set anew, in place of the old one.
    _world.Step();
    Focus(false);
    // Still two and not four: the earlier set was removed before the new one was scheduled.
    EXPECT_EQ(_centre->Scheduled().size(), 2u);
    Focus(true);
    EXPECT_TRUE(_centre->Scheduled().empty());
}

TEST_F(NotificationServiceTest, TheTestScheduleTurnsMinutesIntoHours)
{
    const auto now = Engine::WallClock::Current().UtcNow();
    // Schedules straight from the call, without any focus event. Each delay is divided by 60, so a
    // notification meant for the next day can be seen after 24 minutes.
    _service->SetTestNotification();
    const auto scheduled = _centre->Scheduled();
    // 60 -> 1 and 1440 -> 24; the entries without a text or a delay stay out here too.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.fireTime, now + 1min);
    EXPECT_EQ(scheduled[1].notification.fireTime, now + 24min);
}

TEST(AndroidNotificationHandlerTest, IdsAreTheCentresIntegersAndAnyOtherTextIsIgnored)
{
    auto owned = std::make_unique<StandInNotificationCentre>();
    // A reference kept from before the move, valid until the centre is replaced at the end of the
    // test.
    StandInNotificationCentre& centre = *owned;
    NotificationCentre::SetCurrent(std::move(owned));
    AndroidNotificationHandler handler;
    Voskari::EngagementDomain::Data::NotificationData data;
    data.Title = "t";
    data.ChannelId = "events";
    const std::string id = handler.AddNotification(data);
    // The handler gives ids out as text, and parsing that text must lead back to the integer the
    // centre knows.
    EXPECT_EQ(AndroidNotificationHandler::ParseId(id), centre.Scheduled().at(0).id);
    EXPECT_EQ(centre.Scheduled().at(0).channelId, "events");
    // Digits with something before or after them are refused as a whole, not read in part, and
    // 99999999999 does not fit a 32-bit integer.
    for (const char* bad : {"", "x1", "1x", " 1", "99999999999"}) {
        handler.RemoveNotification(bad);
        handler.UpdateNotification(bad, data);
        EXPECT_FALSE(AndroidNotificationHandler::ParseId(bad)) << bad;
    }
    // The one real notification is untouched: a bad id neither removes it nor makes an update
    // schedule another.
    EXPECT_EQ(centre.Scheduled().size(), 1u);
    handler.RemoveNotification(id);
    EXPECT_TRUE(centre.Scheduled().empty());
    NotificationCentre::SetCurrent(nullptr);

    // Without a handler the engagement system stands on its dummy: new ids, nothing scheduled.
    Voskari::EngagementDomain::Core::EngagementSystem dummy(nullptr);
    // The same data sent twice still gets two different ids.
    EXPECT_NE(dummy.SendNotification(data), dummy.SendNotification(data));
}

} // namespace
