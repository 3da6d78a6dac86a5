/*
 * Tests how a clock weighs the device time against a trusted date fetched from registered sources.
 * The fixture swaps in a manual wall clock and a forced network state, then records the state
 * reported when a refresh ends. Two kinds of source drive the refreshes: one answers inside the
 * call, so its result can be checked on the next line, and one holds its callbacks, which keeps a
 * request open between steps. The last test checks date parsing and range limits without the
 * fixture.
 */
#include "voskari/time_system/core/TimeSystem.h"

#include "engine/net/Reachability.h"
#include "engine/time/WallClock.h"
#include "voskari/time_system/data/DefaultTimeData.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Voskari::TimeDomain;
using Core::TimeSystem;
using Data::DateTime;
using Data::ETimeUpdateState;
using namespace std::chrono_literals;

constexpr std::int64_t kDeviceUnix = 1'704'067'200; // 2024-01-01 00:00:00 UTC

// A source that keeps its callbacks until the test answers them.
struct HeldSource final : Abstraction::IDateTimeApi
{
    std::vector<Answer> pending;
    int asked = 0;
    void GetDateTime(Answer answer) override
    {
        ++asked;
        pending.push_back(std::move(answer));
    }
    // Answers the oldest request still held. At least one must be pending, because front() on an
    // empty vector is undefined.
    void Answer(bool success, DateTime utc)
    {
        // The callback leaves the list before it runs: a failed answer with retries left can call
        // GetDateTime again, and that push_back could reallocate the vector under a reference into
        // it.
        auto answer = std::move(pending.front());
        pending.erase(pending.begin());
        answer(success, utc);
    }
};

// A source that answers at once.
struct InstantSource final : Abstraction::IDateTimeApi
{
    // Failure is the default, so a source registered without further setup stands for one that
    // cannot deliver a date.
    bool success = false;
    DateTime utc;
    int asked = 0;
    void GetDateTime(Answer answer) override
    {
        ++asked;
        answer(success, utc);
    }
};

class TimeSystemTest : public ::testing::Test
{
protected:
    TimeSystemTest()
    {
        clock.SetUnixSeconds(kDeviceUnix);
        Engine::WallClock::SetCurrent(&clock);
        Engine::Net::Reachability::SetOverride(true);
        time.AddOnTimeUpdate(
            TimeSystem::TimeUpdated([this](ETimeUpdateState state) { states.push_back(state); }));
    }
    // The wall clock and the reachability override are set through static calls and outlast the
    // fixture. They are reset here, while the clock member still exists, so that a later test
    // neither inherits them nor reaches a destroyed clock.
    ~TimeSystemTest() override
    {
        Engine::Net::Reachability::SetOverride(std::nullopt);
        Engine::WallClock::SetCurrent(nullptr);
    }
    static DateTime Device(std::chrono::seconds offset = 0s)
    {
        return *DateTime::FromUnixSeconds(kDeviceUnix + offset.count());
    }
    // Makes the trusted date `offset` from the device clock.
    void Trust(std::chrono::seconds offset)
    {
        // The source answers inside UpdateBaseTime, so the date is in place when this returns.
        // With a single try, it has to be the source whose turn it is, as it is when no other is
        // registered.
        auto source = std::make_shared<InstantSource>();
        source->success = true;
        source->utc = Device(offset);
        time.RegisterTimeUpdateApi(source);
        time.UpdateBaseTime(false, 1);
    }

    Engine::ManualWallClock clock;
    TimeSystem time;
    std::vector<ETimeUpdateState> states;
};

TEST_F(TimeSystemTest, BaseUtcNowFollowsTheDeviceUnlessItRunsPastTheTrustedDate)
{
    EXPECT_EQ(time.BaseUtcNow(), Device());
    EXPECT_FALSE(time.IsBaseTimeValid());
    struct Case
    {
        std::chrono::seconds trustedFromDevice;
        bool trustedWins;
    };
    // The limit is 30 s and inclusive. At -29 s the device time still counts; at -30 s the device
    // is too far ahead and the trusted date replaces it. A trusted date 120 s ahead of the device
    // changes nothing.
    for (const Case c :
         {Case{-10s, false}, Case{-29s, false}, Case{-30s, true}, Case{-40s, true}, Case{120s, false}}) {
        // Each case needs its own clock, since a trusted date only moves forward: after the -10 s
        // case, an answer of -29 s would be ignored.
        TimeSystem clockUnderTest;
        auto source = std::make_shared<InstantSource>();
        source->success = true;
        source->utc = Device(c.trustedFromDevice);
        clockUnderTest.RegisterTimeUpdateApi(source);
        clockUnderTest.UpdateBaseTime(false, 1);
        ASSERT_EQ(clockUnderTest.RemoteDateTime(), Device(c.trustedFromDevice));
        EXPECT_EQ(clockUnderTest.BaseUtcNow(), c.trustedWins ? Device(c.trustedFromDevice) : Device())
            << c.trustedFromDevice.count();
        EXPECT_EQ(clockUnderTest.IsBaseTimeValid(), !c.trustedWins) << c.trustedFromDevice.count();
    }
}

TEST_F(TimeSystemTest, FailingSourcesAreAskedInTurnUntilTheRetriesAreSpent)
{
    std::vector<std::shared_ptr<InstantSource>> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(std::make_shared<InstantSource>());
        time.RegisterTimeUpdateApi(sources.back());
    }
    time.UpdateBaseTime(false, 2);
    // The count is the total number of tries, not the extra ones: 2 asks the first and second
    // source once each and never reaches the third.
    EXPECT_EQ(sources[0]->asked + sources[1]->asked + sources[2]->asked, 2);
    EXPECT_EQ(sources[2]->asked, 0);
    // The round reports one failure at its end, not one for each source.
    EXPECT_EQ(states, (std::vector<ETimeUpdateState>{ETimeUpdateState::Failed}));
    EXPECT_FALSE(time.IsUpdateingTime());
    sources[2]->success = true;
    sources[2]->utc = Device(5s);
    time.UpdateBaseTime(false, 1); // the next call starts after them
    EXPECT_EQ(sources[2]->asked, 1);
    EXPECT_EQ(time.RemoteDateTime(), Device(5s));
    EXPECT_EQ(states.back(), ETimeUpdateState::Success);
}

TEST_F(TimeSystemTest, OneRequestAtATimeAndOnlyAForcedCallChangesItsRetries)
{
    auto held = std::make_shared<HeldSource>();
    time.RegisterTimeUpdateApi(held);
    time.UpdateBaseTime(false, 3);
    EXPECT_TRUE(time.IsUpdateingTime());
    // A plain call during an open request is dropped together with its count, so 3 stays in force.
    time.UpdateBaseTime(false, 9);
    EXPECT_EQ(time.RetryCount(), 3);
    // Forcing replaces the count of the running request but sends no second one, hence asked stays
    // at 1.
    time.UpdateBaseTime(true, 1);
    EXPECT_EQ(time.RetryCount(), 1);
    EXPECT_EQ(held->asked, 1);
    // With the count lowered to 1 this failure ends the request. Under the earlier 3 the source
    // would have been asked again.
    held->Answer(false, Device());
    EXPECT_EQ(states, (std::vector<ETimeUpdateState>{ETimeUpdateState::Failed}));
}

TEST_F(TimeSystemTest, WithoutNetworkOrSourcesARefreshAnswersAtOnceAndLeavesNothingPending)
{
    time.UpdateBaseTime(false, 5); // no source registered
    EXPECT_FALSE(time.IsUpdateingTime());
    Engine::Net::Reachability::SetOverride(false);
    auto held = std::make_shared<HeldSource>();
    time.RegisterTimeUpdateApi(held);
    // Even a forced refresh stops at the network check, before the source is asked.
    time.UpdateBaseTime(true, 5);
    EXPECT_EQ(held->asked, 0);
    EXPECT_EQ(states,
              (std::vector<ETimeUpdateState>{ETimeUpdateState::Failed, ETimeUpdateState::NoInternet}));
    Engine::Net::Reachability::SetOverride(true);
    time.UpdateBaseTime(false, 5); // later refreshes are not ignored
    EXPECT_EQ(held->asked, 1);
}

TEST_F(TimeSystemTest, OnlyNewerAnswersMoveTheTrustedDateUntilTheRemoteDateIsCleared)
{
    auto held = std::make_shared<HeldSource>();
    time.RegisterTimeUpdateApi(held);
    const DateTime ahead = Device(3600s);
    time.UpdateBaseTime(false, 1);
    held->Answer(true, ahead);
    time.UpdateBaseTime(false, 1);
    // This answer is older than the trusted date by 3590 s, so the date stays, yet the refresh
    // still counts as a success.
    held->Answer(true, Device(10s));
    EXPECT_EQ(time.RemoteDateTime(), ahead);
    // Despite its name, the override cannot pull the date back; it takes effect only when it is
    // later, as with the 20 s over 10 s below.
    time.OverrideMinDate(Device());
    EXPECT_EQ(time.RemoteDateTime(), ahead);
    time.ClearRemoteDate();
    EXPECT_FALSE(time.RemoteDateTime());
    time.OverrideMinDate(Device()); // needs a trusted date
    EXPECT_FALSE(time.RemoteDateTime());
    time.UpdateBaseTime(false, 1);
    held->Answer(true, Device(10s)); // honest again, and accepted
    EXPECT_EQ(time.RemoteDateTime(), Device(10s));
    time.OverrideMinDate(Device(20s));
    EXPECT_EQ(time.RemoteDateTime(), Device(20s));
    // One state for each of the three answers, the ignored one included. Clearing and overriding
    // report nothing.
    EXPECT_EQ(states, std::vector<ETimeUpdateState>(3, ETimeUpdateState::Success));
}

TEST_F(TimeSystemTest, NamedEndDatesCountAgainstTheTrustedNow)
{
    auto data = std::make_shared<Data::DefaultTimeData>(Device(100s));
    time.MentionTime("", data);
    EXPECT_FALSE(time.HasKey(""));
    time.MentionTime("chest", data);
    // A taken key is refused in two ways: MentionTime throws, while AddNewTime returns false.
    // Either way the first end date stays, as the 100 s offset below shows.
    EXPECT_THROW(time.MentionTime("chest", data), std::invalid_argument);
    EXPECT_FALSE(time.AddNewTime("chest", std::make_shared<Data::DefaultTimeData>(Device())));
    EXPECT_EQ(time.TimeOffset("chest"), std::chrono::duration_cast<Data::TimeSpan>(100s));
    // An unknown key yields -1 s, the same value as an end date passed one second ago; HasKey or
    // FindDate tells them apart.
    EXPECT_EQ(time.TimeOffset("unknown"), std::chrono::duration_cast<Data::TimeSpan>(-1s));
    EXPECT_FALSE(time.FindDate("unknown"));
    Trust(-60s); // the device runs a minute past the trusted date
    // The trusted now is device - 60 s and the end is device + 100 s, which leaves 160 s.
    EXPECT_EQ(time.TimeOffset("chest"), std::chrono::duration_cast<Data::TimeSpan>(160s));
    EXPECT_TRUE(time.UpdateTime("chest", std::chrono::duration_cast<Data::TimeSpan>(30s)));
    // A span counts from the trusted now: -60 s + 30 s = -30 s from the device. The change shows
    // in the caller's own data object, because the clock shares it.
    EXPECT_EQ(data->EndDate(), Device(-30s));
    EXPECT_TRUE(time.UpdateTime("chest", Device(7s)));
    EXPECT_EQ(time.FindDate("chest"), Device(7s));
    EXPECT_FALSE(time.UpdateTime("unknown", Device()));
}

TEST_F(TimeSystemTest, AnAnswerAfterTheClockIsGoneIsDropped)
{
    // The source outlives the clock and still holds its callback, which is the situation under
    // test.
    auto held = std::make_shared<HeldSource>();
    {
        TimeSystem shortLived;
        shortLived.RegisterTimeUpdateApi(held);
        shortLived.UpdateBaseTime(false, 3);
    }
    held->Answer(false, Device()); // would retry on a dead clock
    EXPECT_EQ(held->asked, 1);
}

TEST(DateTimeTest, ParsesIsoTextAndKeepsTheWholeRangeInTicks)
{
    struct Case
    {
        const char* text;
        std::optional<std::int64_t> unixSeconds;
    };
    // An offset is subtracted to reach UTC: 02:30 at +02:30 is midnight. The seconds may be left
    // out but the time may not, and the last dated row fails because its offset moves it before
    // the year 1.
    const Case cases[] = {
        {"2024-01-01T00:00:00Z", 1704067200},
        {"2024-01-01T00:00:00", 1704067200},
        {"2024-01-01 02:30:00+02:30", 1704067200},
        {"2023-12-31T23:00:00.9999999-01:00", 1704067200},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"2024-01-01T00:00Z", 1704067200},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-01-01T24:00:00Z", std::nullopt},
        {"2024-01-01", std::nullopt},
        {"2024-01-01T00:00:00Zjunk", std::nullopt},
        {"0001-01-01T00:00:00+01:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.unixSeconds.has_value()) << c.text;
        if (parsed) {
            // Integer division drops the fraction, so the row ending in .9999999 still gives a
            // whole second.
            EXPECT_EQ((parsed->Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond, *c.unixSeconds)
                << c.text;
        }
    }
    EXPECT_EQ(DateTime::Parse("9999-12-31T23:59:59.9999999Z"), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxValue().ToBinary()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999Z");
    // Adding too much stops at the maximum, whereas converting an out-of-range Unix time below
    // gives no value. 9.3e12 s lies far beyond the year 9999 and, in steps of 100 ns, would not
    // fit 64 bits.
    EXPECT_EQ(DateTime::MaxValue() + Data::SecondsSpan(1e30), DateTime::MaxValue());
    EXPECT_FALSE(DateTime::FromUnixSeconds(9'300'000'000'000));
    EXPECT_EQ(DateTime::FromUnixSeconds(0)->ToString(), "1970-01-01T00:00:00.0000000Z");
}

} // namespace
