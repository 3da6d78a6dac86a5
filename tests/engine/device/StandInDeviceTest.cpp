#include "engine/device/StandInNotificationCentre.h"
#include "engine/device/StandInOsVersion.h"
#include "engine/device/StandInVibrator.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Device;
using namespace std::chrono_literals;

TEST(StandInVibrator, KeepsEveryRequest)
{
    StandInVibrator vibrator;
    EXPECT_TRUE(vibrator.HasVibrator());
    vibrator.Vibrate(50);
    vibrator.VibrateOneShot(50);
    vibrator.VibrateOneShot(100, 128);
    vibrator.Cancel();
    // Cancelling is counted apart and removes no request, so all three are still listed.
    ASSERT_EQ(vibrator.Requests().size(), 3u);
    EXPECT_EQ(vibrator.Requests()[0].kind, StandInVibrator::Kind::Timed);
    EXPECT_EQ(vibrator.Requests()[1].kind, StandInVibrator::Kind::OneShot);
    // A one-shot without an amplitude records the default one.
    EXPECT_EQ(vibrator.Requests()[1].amplitude, Vibrator::DefaultAmplitude);
    EXPECT_EQ(vibrator.Requests()[2].milliseconds, 100);
    EXPECT_EQ(vibrator.Requests()[2].amplitude, 128);
    EXPECT_EQ(vibrator.CancelCount(), 1);
    EXPECT_FALSE(StandInVibrator(false).HasVibrator());
}

TEST(DeviceSlots, CurrentIsReplaceableAndFallsBackToAStandIn)
{
    auto own = std::make_unique<StandInVibrator>(false);
    // The address is taken before ownership moves into the slot. It serves for comparison only and
    // must not be used once the slot is reset.
    Vibrator* raw = own.get();
    Vibrator::SetCurrent(std::move(own));
    EXPECT_EQ(&Vibrator::Current(), raw);
    Vibrator::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<StandInVibrator*>(&Vibrator::Current()), nullptr);
    // The replaced vibrator answered false here, so true shows that the fallback is a different
    // object.
    EXPECT_TRUE(Vibrator::Current().HasVibrator());

    OsVersion::SetCurrent(std::make_unique<StandInOsVersion>("Android OS 13 / API-33 (TQ3A)", 33));
    EXPECT_TRUE(OsVersion::Current().IsAndroid());
    EXPECT_EQ(OsVersion::Current().ApiLevel(), 33);
    OsVersion::SetCurrent(nullptr);
    EXPECT_FALSE(OsVersion::Current().IsAndroid());
    EXPECT_EQ(OsVersion::Current().ApiLevel(), 0);
    // The fallback still describes itself, although it is not Android and reports API level 0.
    EXPECT_FALSE(OsVersion::Current().Description().empty());

    NotificationCentre::SetCurrent(nullptr);
    EXPECT_TRUE(NotificationCentre::Current().Scheduled().empty());
}

// Builds a notification that fires the given time from now; the icons are fixed so that a test can
// check they are kept.
Notification Make(const char* title, std::chrono::minutes in)
{
    Notification n;
    n.title = title;
    n.text = "text";
    n.fireTime = std::chrono::system_clock::now() + in;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    return n;
}

TEST(StandInNotificationCentre, SchedulesUpdatesAndCancels)
{
    StandInNotificationCentre centre;
    centre.RegisterChannel({"default_channel", "Default Channel", "Generic notifications"});
    ASSERT_TRUE(centre.Channel("default_channel").has_value());
    EXPECT_EQ(centre.Channel("default_channel")->importance, NotificationImportance::Default);
    EXPECT_FALSE(centre.Channel("other").has_value());

    EXPECT_FALSE(centre.HasPermission());
    centre.RequestPermission();
    EXPECT_TRUE(centre.HasPermission());
    EXPECT_EQ(centre.PermissionRequests(), 1);

    // The next id in sequence is then taken by hand, so the third notification must get an id that
    // is neither of the first two.
    const int hour = centre.Send(Make("hour", 60min), "default_channel");
    centre.SendWithId(hour + 1, Make("explicit", 5min), "default_channel");
    const int day = centre.Send(Make("day", 1440min), "default_channel"); // skips the explicit id
    EXPECT_NE(day, hour);
    EXPECT_NE(day, hour + 1);
    ASSERT_EQ(centre.Scheduled().size(), 3u);

    // An update replaces the entry in place: the count stays at 3 and the entry keeps its position
    // at the front.
    centre.Update(hour, Make("hour again", 61min), "default_channel");
    ASSERT_EQ(centre.Scheduled().size(), 3u);
    EXPECT_EQ(centre.Scheduled()[0].notification.title, "hour again");
    EXPECT_EQ(centre.Scheduled()[0].notification.smallIcon, "icon_0");

    centre.Cancel(hour + 1);
    // Cancelling an unknown id changes nothing.
    centre.Cancel(9999);
    ASSERT_EQ(centre.Scheduled().size(), 2u);
    // The rest keep the order in which they were sent, so the last one moves up to index 1.
    EXPECT_EQ(centre.Scheduled()[1].id, day);

    centre.CancelAll();
    EXPECT_TRUE(centre.Scheduled().empty());
}

TEST(StandInNotificationCentre, UnregisteredChannelWarnsAndRefusedPermissionSticks)
{
    // Built with false, the centre refuses the permission when it is asked for.
    StandInNotificationCentre centre(false);
    centre.RequestPermission();
    EXPECT_FALSE(centre.HasPermission());
    Engine::LogCapture log;
    centre.Send(Make("x", 1min), "nowhere");
    EXPECT_TRUE(log.Contains("not registered", Engine::LogLevel::Warning));
    // Neither the unknown channel nor the refused permission stops the notification from being
    // recorded; the channel costs only a warning.
    EXPECT_EQ(centre.Scheduled().size(), 1u);
}

} // namespace
