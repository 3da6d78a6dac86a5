/*
 * Checks timers, idle dates and the choice between device clock and trusted network date. A
 * TimeSystem holds the trusted date, which the tests feed through a source that answers at once,
 * while the service keeps its timers in the storage world. Where network sources are asked, their
 * hosts are unused local ports and the requests fail. Tests that read saved timers call Loaded
 * first, because changes made earlier wait for the model.
 */
#include "game/services/core/time_center/TimeService.h"

#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "support/GameStorageWorld.h"
#include "support/NetLoopbackHttpServer.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/task_system/core/TaskSystem.h"
#include "voskari/time_system/core/TimeSystem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace Services::Core::TimeCenter;
using Voskari::TimeDomain::Core::TimeSystem;
using DateTime = Voskari::TimeDomain::Data::DateTime;
using TimeSpan = Voskari::TimeDomain::Data::TimeSpan;
using namespace std::chrono_literals;

// The wall-clock date at which the test world starts. Device counts its offsets from here, so
// expected dates do not depend on the real clock.
constexpr std::int64_t kDeviceUnix = Engine::Testing::CoreTestWorld::kDefaultUnixSeconds;

TimeSpan Span(std::chrono::seconds seconds)
{
    return std::chrono::duration_cast<TimeSpan>(seconds);
}

DateTime Device(std::chrono::seconds offset = 0s)
{
    return *DateTime::FromUnixSeconds(kDeviceUnix + offset.count());
}

// A source that answers at once with a fixed date.
struct FixedSource final : Voskari::TimeDomain::Abstraction::IDateTimeApi
{
    DateTime utc;
    bool answers = true;
    // The answer is given inside the call, so the clock has its date as soon as the update
    // returns. With answers set to false the same call reports a failure.
    void GetDateTime(Answer answer) override { answer(answers, utc); }
};

// Hosts where nothing listens: nothing leaves the machine.
TimeService::Hosts Nowhere()
{
    const std::string host =
        "http://127.0.0.1:" + std::to_string(TestSupport::LoopbackHttpServer::UnusedPort());
    return {host, host, host, host};
}

class TimeServiceTest : public ::testing::Test
{
protected:
    // Reachability is overridden globally: on for these tests whatever the machine's connection,
    // and handed back in the destructor.
    TimeServiceTest() { Engine::Net::Reachability::SetOverride(true); }
    ~TimeServiceTest() override { Engine::Net::Reachability::SetOverride(std::nullopt); }

    // Clock and storage are passed by pointer, so the clock a test declares must outlive the
    // service made here. Without a runner the service has no task system to work on.
    std::unique_ptr<TimeService> Make(TimeSystem& clock,
                                      Voskari::TaskDomain::Abstraction::ITaskRunner* runner = nullptr)
    {
        return std::make_unique<TimeService>(&clock, &storage.Storage(), nullptr, runner, nullptr, Nowhere());
    }
    void Loaded()
    {
        storage.AwaitLoads();
        // Two more frames run after the loads before a test relies on the model.
        storage.world.Step(2);
    }
    // The source stays registered; it fails from then on when `once`.
    static void Trust(TimeSystem& clock, DateTime utc, bool once = false)
    {
        auto source = std::make_shared<FixedSource>();
        source->utc = utc;
        clock.RegisterTimeUpdateApi(source);
        clock.UpdateBaseTime(false, 1);
        // Changed after the update on purpose: the first answer has already been taken, so `once`
        // affects later requests and leaves the trusted date in place.
        source->answers = !once;
    }

    GameTest::StorageWorld storage;
};

TEST_F(TimeServiceTest, TimersSurviveARestartAndChangesAskedBeforeTheLoadWaitForIt)
{
    {
        // The inner scope ends the first service and its clock before the storage restarts, as
        // closing the game would.
        TimeSystem clock;
        auto service = Make(clock);
        // The model is not there yet, but the start is accepted and carried out after the load.
        // That chest is found at index 0 shows it went in ahead of daily.
        EXPECT_TRUE(service->StartTime("chest", Span(3600s))); // before the model is there
        EXPECT_FALSE(service->IsModelLoaded());
        service->UpdateIdelCoin(Device(-5s));
        Loaded();
        ASSERT_TRUE(service->IsModelLoaded());
        EXPECT_EQ(service->Model()->FindItem("chest"), 0);
        EXPECT_TRUE(service->StartTime("daily", Span(60s)));
        EXPECT_FALSE(service->StartTime("daily", Span(999s)));
        storage.Storage().ForceSave();
    }
    storage.Restart();
    // 600 s pass while no service exists: chest has 3600 - 600 = 3000 s left, and daily is overdue
    // at 60 - 600 = -540 s. Overdue time stays negative and is not cut off at 0.
    storage.world.WallClockNow().Advance(600s);
    TimeSystem clock;
    auto service = Make(clock);
    Loaded();
    EXPECT_EQ(service->RemainTime("chest"), Span(3000s));
    EXPECT_EQ(service->RemainTime("daily"), Span(-540s));
    EXPECT_EQ(service->DefaultIdleCoin(), Device(-5s));
    // The festival date was never set and reads as the largest date. An unknown timer gives -1 s,
    // an empty key 0 s.
    EXPECT_EQ(service->FestivalIdleCoin(), DateTime::MaxValue());
    EXPECT_EQ(service->RemainTime("unknown"), Span(-1s));
    EXPECT_EQ(service->RemainTime(""), Span(0s));
    // A known key: StartTime refuses it and leaves the model unchanged; the others move it and mark it.
    storage.Storage().ForceSave();
    EXPECT_FALSE(service->StartTime("chest", Span(1s)));
    EXPECT_FALSE(service->Model()->IsChanged());
    service->RefreshTime("daily", Span(30s)); // overdue: from now
    EXPECT_EQ(service->RemainTime("daily"), Span(30s));
    // A timer still running is extended from its end, 3000 + 30 = 3030 s, unlike the overdue one
    // above.
    service->RefreshTime("chest", Span(30s));
    EXPECT_EQ(service->RemainTime("chest"), Span(3030s));
    EXPECT_TRUE(service->EndTime("chest"));
    // An ended timer is still known: it answers 0 s, where an unknown key would give -1 s.
    EXPECT_EQ(service->RemainTime("chest"), Span(0s));
    EXPECT_FALSE(service->EndTime("unknown"));
    EXPECT_TRUE(service->Model()->IsChanged());
}

TEST_F(TimeServiceTest, ADamagedSavedEntryIsDroppedWithAWarning)
{
    // Of the three entries one is sound, one has an end that is refused as a date, and one has
    // neither id nor data. The saved counter of 7 disagrees with the list on purpose; it is
    // corrected to the single entry kept. An idle date of 0 reads as no date.
    storage.WriteSaved(
        "TDoM.bin", R"({"_timeItems":[{"_id":"ok","_data":{"_end":)" +
                        std::to_string(Device(100s).ToBinary()) +
                        R"(}},{"_id":"bad","_data":{"_end":4611686018427387903}},{"_id":"","_data":null}],)"
                        R"("_counter":7,"_minDate":0,"_idleCoinTime":0,"_fIdleCoinDate":0})");
    Engine::LogCapture capture;
    TimeSystem clock;
    auto service = Make(clock);
    Loaded();
    EXPECT_TRUE(capture.Contains("damaged entries", Engine::LogLevel::Warning));
    EXPECT_EQ(service->RemainTime("ok"), Span(100s));
    EXPECT_FALSE(service->HasKey("bad"));
    EXPECT_EQ(service->Model()->Counter(), 1);
    EXPECT_FALSE(service->DefaultIdleCoin().has_value());
}

// The trusted date wins when it is far enough from the device clock in either direction. 30 s
// ahead and 10 s behind count as close and leave the device date in use; 120 s ahead and 40 s
// behind do not.
TEST_F(TimeServiceTest, NowIsTheTrustedDateUnlessTheDeviceIsClose)
{
    struct Case
    {
        std::optional<std::chrono::seconds> trustedFromDevice;
        bool trustedWins;
    };
    for (const Case c : {Case{std::nullopt, false}, Case{30s, false}, Case{120s, true}, Case{-10s, false},
                         Case{-40s, true}}) {
        TimeSystem clock;
        if (c.trustedFromDevice)
            Trust(clock, Device(*c.trustedFromDevice));
        auto service = Make(clock);
        // A trusted date counts as present even when the device clock is close enough to be used.
        EXPECT_EQ(service->HasRemoteTime(), c.trustedFromDevice.has_value());
        EXPECT_EQ(service->UtcNow(), c.trustedWins ? Device(*c.trustedFromDevice) : Device())
            << (c.trustedFromDevice ? c.trustedFromDevice->count() : 0);
    }
    // The cases above need no model; the loads are still completed before the fixture goes away.
    Loaded();
}

TEST_F(TimeServiceTest, TheTrustedDateIsCarriedForwardByRealTimeAndNoAnswerIsReportedOnce)
{
    auto& runner = storage.world.GetWorld()
                       .CreateObject("TaskSystem")
                       .AddComponent<Voskari::TaskDomain::Core::TaskSystem>();
    TimeSystem clock;
    // The source fails after its first answer, so any movement of the date comes from carrying it
    // forward.
    Trust(clock, Device(3600s), true);
    auto service = Make(clock, &runner);
    Engine::Time::SetTimeScale(0.0f); // the card screen's pause does not stop the clock
    storage.world.Step(60);           // 1.2 s, carried on in steps of just over 0.5 s
    const auto carried = clock.RemoteDateTime();
    ASSERT_TRUE(carried);
    // Two carries of just over 0.5 s fit into 1.2 s, so the date has moved by at least 1.0 s and
    // the rest is still waiting for the next carry.
    EXPECT_GE(carried->SecondsSince(Device(3600s)), 1.0);
    EXPECT_LE(carried->SecondsSince(Device(3600s)), 1.2);
    // After 5 s the refresh asks the sources (nobody listens on their hosts) and says once that none
    // answered.
    Engine::LogCapture capture;
    // Failed requests come back in real time, so each frame is followed by a short sleep. At 20 ms
    // a frame the 5 s mark takes 250 frames, and the limit of 600 ends the loop if the warning
    // never comes.
    for (int i = 0;
         i < 600 && !capture.Contains("no network time source answered", Engine::LogLevel::Warning); ++i) {
        storage.world.Step();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(capture.Contains("the device clock is used, untrusted", Engine::LogLevel::Warning));
    // The time scale is global and would otherwise stay at 0 for later tests.
    Engine::Time::SetTimeScale(1.0f);
    Loaded();
}

TEST_F(TimeServiceTest, RegainingFocusForgetsTheTrustedDateAndAsksAgainAtOnce)
{
    Voskari::EventDomain::Core::EventSystem events;
    TimeSystem clock;
    auto source = std::make_shared<FixedSource>();
    source->utc = Device(3600s);
    clock.RegisterTimeUpdateApi(source);
    clock.UpdateBaseTime(false, 1);
    auto service =
        std::make_unique<TimeService>(&clock, &storage.Storage(), &events, nullptr, nullptr, Nowhere());
    source->utc = Device(-3600s); // earlier than the last answer: accepted only once that is forgotten
    using Common::Extensions::EEventType;
    // False stands for losing focus: the trusted date stays even though the source now says
    // something else.
    Common::Extensions::EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(events, false);
    EXPECT_EQ(clock.RemoteDateTime(), Device(3600s));
    Common::Extensions::EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(events, true);
    EXPECT_EQ(clock.RemoteDateTime(), Device(-3600s));
    // Once the service is gone the same event must reach no handler of it; a subscription left
    // behind would call into a destroyed object.
    service.reset();
    Common::Extensions::EventExtension::BroadcastEvent<EEventType::OnApplicationStateChange>(events, true);
    Loaded();
}

} // namespace
