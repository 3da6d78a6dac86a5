// The daily calendar with an injected clock: when each claim unlocks in both timing and both unlock modes,
// what it pays over a cycle, and what a damaged save or a clock set back does.
#include "game/systems/daily_reward/DailyRewardService.h"

#include "engine/time/WallClock.h"
#include "game/services/core/CurrencyService.h"
#include "game/systems/daily_reward/RoundTripDate.h"
#include "support/GameStorageWorld.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;
using Common::Enums::ECurrencyType;
using Systems::DailyReward::DailyRewardConfig;
using Systems::DailyReward::DailyRewardService;
using Systems::DailyReward::RewardItem;
using Systems::DailyReward::RewardTimingMode;
using Systems::DailyReward::RewardUnlockMode;
namespace RoundTripDate = Systems::DailyReward::RoundTripDate;

// Turns a literal instant into a time point. Text that does not parse fails the test without
// stopping it, and a default time point is used in its place, so the message with the text is the
// thing to look for first.
RoundTripDate::TimePoint At(const std::string& text)
{
    const auto instant = RoundTripDate::Parse(text);
    EXPECT_TRUE(instant.has_value()) << text;
    return instant.value_or(RoundTripDate::TimePoint{});
}

// Each day pays 10 more than the one before, day index 0 giving 10 and index 6 giving 70, so an
// amount alone tells a test which day was paid. The number of rewards and the cycle length are
// separate arguments so that a calendar can be shorter than its cycle.
DailyRewardConfig Calendar(RewardTimingMode timing, RewardUnlockMode unlock, int rewards = 7, int cycle = 7)
{
    DailyRewardConfig config;
    for (int day = 0; day < rewards; ++day) {
        config.rewards.push_back(
            RewardItem{.id = "Coin", .icon = "Coin", .amount = 10 * (day + 1), .dayIndex = day});
    }
    config.timingMode = timing;
    config.unlockMode = unlock;
    config.resetAfterDays = cycle;
    return config;
}

// Holds one simulated player: a clock set by hand, a save folder that survives restarts, and the
// two services built over it. Tests end a session and begin the next by calling Start again.
class DailyRewardServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::WallClock::SetCurrent(&_clock);
        Start("2027-01-05T10:00:00Z");
    }
    void TearDown() override
    {
        // The reward service goes first because it was given a raw pointer to the currency
        // service. The global clock is cleared last, since it points at a member of this fixture
        // that is about to be destroyed.
        _service.reset();
        _currency.reset();
        Engine::WallClock::SetCurrent(nullptr);
    }

    // A launch at that instant over the same save folder, with that calendar.
    void Start(const std::string& now, DailyRewardConfig config = Calendar(RewardTimingMode::FromLastClaim,
                                                                           RewardUnlockMode::ByElapsedTime))
    {
        // Both services hold pointers into the storage, so they are dropped before it restarts.
        // The clock is set before anything new is built, so the whole launch sees the new instant.
        _service.reset();
        _currency.reset();
        _storage.Restart();
        _clock.Set(At(now));
        _currency = std::make_unique<Services::Core::Economy::CurrencyService>(nullptr, &_storage.Storage());
        _service =
            std::make_unique<DailyRewardService>(&_storage.Storage(), &_storage.Storage(), _currency.get());
        // The services are built first and the loads awaited next, so that Initialization works on
        // what the save folder held.
        _storage.AwaitLoads();
        _service->Initialization(nullptr);
        Use(std::move(config));
    }

    void Use(DailyRewardConfig config) { _service->SetConfig(std::move(config)); }

    // Moves the clock, forwards or backwards, under the running service. Unlike Start it reloads
    // nothing.
    void Now(const std::string& text) { _clock.Set(At(text)); }

    Engine::ManualWallClock _clock;
    GameTest::StorageWorld _storage;
    std::unique_ptr<Services::Core::Economy::CurrencyService> _currency;
    std::unique_ptr<DailyRewardService> _service;
};

struct UnlockCase
{
    const char* name;
    RewardTimingMode timing;
    RewardUnlockMode unlock;
    const char* start;      // the calendar's start and the first claim
    const char* justBefore; // the second claim is not yet possible
    const char* unlocksAt;  // it is possible from this instant on
};

TEST_F(DailyRewardServiceTest, EachModeUnlocksTheNextClaimAtItsBoundary)
{
    // Elapsed time needs a full 24 hours: a claim at 10:00 unlocks the next at 10:00 a day later,
    // and the first case looks one 100 ns step before that. Day start needs only the next UTC
    // midnight, so a claim at 23:00 is followed by another one hour later.
    const UnlockCase cases[] = {
        {"last claim, elapsed", RewardTimingMode::FromLastClaim, RewardUnlockMode::ByElapsedTime,
         "2027-01-05T10:00:00Z", "2027-01-06T09:59:59.9999999Z", "2027-01-06T10:00:00Z"},
        {"last claim, day start", RewardTimingMode::FromLastClaim, RewardUnlockMode::ByDayStart,
         "2027-01-05T23:00:00Z", "2027-01-05T23:59:59Z", "2027-01-06T00:00:00Z"},
        {"first day, elapsed", RewardTimingMode::FromFirstDay, RewardUnlockMode::ByElapsedTime,
         "2027-01-05T15:30:00Z", "2027-01-06T15:29:59Z", "2027-01-06T15:30:00Z"},
        {"first day, day start", RewardTimingMode::FromFirstDay, RewardUnlockMode::ByDayStart,
         "2027-01-05T15:30:00Z", "2027-01-05T23:59:59Z", "2027-01-06T00:00:00Z"},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.start, Calendar(c.timing, c.unlock));
        // A new player claims day 1 at once, in every mode.
        EXPECT_TRUE(_service->CanClaim());
        ASSERT_TRUE(_service->Claim());
        EXPECT_FALSE(_service->CanClaim());
        EXPECT_FALSE(_service->Claim());
        Now(c.justBefore);
        EXPECT_FALSE(_service->CanClaim());
        // In the first case only 100 ns are left, so a remaining time cut down to whole seconds
        // would be 0 and fail here.
        EXPECT_GT(_service->GetRemainingTime(), 0s);
        Now(c.unlocksAt);
        EXPECT_EQ(_service->GetRemainingTime(), 0s);
        EXPECT_TRUE(_service->CanClaim());
        EXPECT_TRUE(_service->Claim());
        // Two and not more: the claims refused in between must not have raised the count.
        EXPECT_EQ(_service->GetClaimedCount(), 2);
        // Start the next case on a fresh save.
        _storage.WriteSaved("dailyRewardData.bin", R"({"_lastClaim":"","_startDate":"","_claimedCount":0})");
    }
}

TEST_F(DailyRewardServiceTest, ClaimsPayTheCycleInOrderAndAShortCalendarRepeatsItsLastReward)
{
    Use(Calendar(RewardTimingMode::FromLastClaim, RewardUnlockMode::ByElapsedTime));
    std::vector<int> paid;
    for (int claim = 0; claim < 9; ++claim) {
        ASSERT_NE(_service->CurrentReward(), nullptr);
        // The amount is read before the claim, because claiming moves CurrentReward on to the next
        // day.
        paid.push_back(_service->CurrentReward()->amount);
        ASSERT_TRUE(_service->Claim());
        // Exactly the waiting time of this mode, so each claim is made at the first instant it is
        // allowed.
        _clock.Advance(24h);
    }
    EXPECT_EQ(paid, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 10, 20}));
    // The index counts from 0 within the cycle: after nine claims 9 % 7 = 2, the day that pays 30.
    EXPECT_EQ(_service->GetCycleIndex(), 2);

    // Five rewards in a cycle of seven. Counts 5 and 6 lie past the last reward, index 4, and pay
    // its 50 again; count 7 wraps to index 0 and pays 10.
    Use(Calendar(RewardTimingMode::FromLastClaim, RewardUnlockMode::ByElapsedTime, 5, 7));
    _service->SetClaimedCount(5);
    EXPECT_EQ(_service->CurrentReward()->amount, 50);
    _service->SetClaimedCount(6);
    EXPECT_EQ(_service->CurrentReward()->amount, 50);
    _service->SetClaimedCount(7);
    EXPECT_EQ(_service->CurrentReward()->amount, 10);
}

TEST_F(DailyRewardServiceTest, FromTheFirstDayMissedDaysCanBeCaughtUpButALaterCycleStillUnlocksOneADay)
{
    Start("2027-01-05T08:00:00Z", Calendar(RewardTimingMode::FromFirstDay, RewardUnlockMode::ByDayStart));
    ASSERT_TRUE(_service->Claim());
    // A missed week: days 2 to 10 are all due, one claim each, and no more.
    Now("2027-01-14T08:00:00Z");
    int caughtUp = 0;
    // The loop ends only because Claim returns false once nothing more is due.
    while (_service->Claim()) {
        ++caughtUp;
    }
    // Nine midnights lie between 5 and 14 January, so ten days are open in all; the first was
    // claimed on the 5th, which leaves nine.
    EXPECT_EQ(caughtUp, 9);
    // The count is a running total and does not wrap at the cycle length of 7.
    EXPECT_EQ(_service->GetClaimedCount(), 10);
    // Day 11 (the fourth of the second cycle) waits for its own midnight.
    EXPECT_EQ(_service->GetRemainingTime(), 16h);
    Now("2027-01-15T00:00:00Z");
    EXPECT_TRUE(_service->Claim());
    EXPECT_FALSE(_service->CanClaim());
}

TEST_F(DailyRewardServiceTest, AClockSetBackNeverGrantsAClaimTwice)
{
    for (const RewardTimingMode timing : {RewardTimingMode::FromLastClaim, RewardTimingMode::FromFirstDay}) {
        SCOPED_TRACE(static_cast<int>(timing));
        // The first pass leaves a claim in the save, so the file is put back to a count of zero
        // before Start reads it for the second timing mode.
        _storage.WriteSaved("dailyRewardData.bin", R"({"_lastClaim":"","_startDate":"","_claimedCount":0})");
        Start("2027-03-10T12:00:00Z", Calendar(timing, RewardUnlockMode::ByDayStart));
        ASSERT_TRUE(_service->Claim());
        // The three instants fall on the day of the claim, on an earlier day and in an earlier
        // year. A check that merely asked whether the day differs from that of the last claim
        // would pay again for the last two.
        for (const char* back : {"2027-03-10T00:00:00Z", "2027-03-01T12:00:00Z", "2026-03-10T12:00:00Z"}) {
            Now(back);
            EXPECT_FALSE(_service->CanClaim()) << back;
            EXPECT_FALSE(_service->Claim()) << back;
        }
        EXPECT_EQ(_service->GetClaimedCount(), 1);
    }
}

TEST_F(DailyRewardServiceTest, AClaimCreditsItsCoinsAndReachesTheFileAtOnce)
{
    // The balance is compared with its value before the claim, so the test does not depend on what
    // a new player starts with.
    const std::int32_t before = _currency->GetCurrency(ECurrencyType::Coin);
    ASSERT_TRUE(_service->Claim());
    EXPECT_EQ(_currency->GetCurrency(ECurrencyType::Coin), before + 10);
    // No save is forced here, so Claim itself must have written the file. A first claim sets the
    // start date and the last claim to the same instant.
    EXPECT_EQ(
        _storage.SavedText("dailyRewardData.bin").value_or(""),
        R"({"_lastClaim":"2027-01-05T10:00:00.0000000Z","_startDate":"2027-01-05T10:00:00.0000000Z","_claimedCount":1})");
    EXPECT_NE(_storage.SavedText("CDMo.bin").value_or("").find("\"Amount\":" + std::to_string(before + 10)),
              std::string::npos);

    // The claim is read back by the next launch: not claimable again the same day.
    Start("2027-01-05T18:00:00Z");
    // Only 8 of the 24 hours have passed. The balance below now comes from the file, as the
    // currency service was rebuilt too.
    EXPECT_FALSE(_service->CanClaim());
    EXPECT_EQ(_currency->GetCurrency(ECurrencyType::Coin), before + 10);
}

TEST_F(DailyRewardServiceTest, NothingCanBeClaimedWithoutARewardOrAReadableCalendar)
{
    // A calendar without rewards makes CurrentReward null, so callers have to check it before use.
    Use(DailyRewardConfig{});
    EXPECT_EQ(_service->CurrentReward(), nullptr);
    EXPECT_FALSE(_service->CanClaim());
    EXPECT_FALSE(_service->Claim());
    EXPECT_EQ(_service->GetClaimedCount(), 0);

    // Negative rewards are refused; the rest of the calendar stays.
    DailyRewardConfig config = Calendar(RewardTimingMode::FromLastClaim, RewardUnlockMode::ByElapsedTime, 3);
    config.rewards[0].amount = -5;
    Use(config);
    // Three rewards become two, and with no claim made the current one is the former second day,
    // paying 20. The assertion stops the test before a null reward could be dereferenced.
    ASSERT_EQ(_service->GetConfigRewards().size(), 2u);
    EXPECT_EQ(_service->CurrentReward()->amount, 20);
}

TEST_F(DailyRewardServiceTest, ASaveWhoseDatesAreNoDatesStartsTheCalendarOverAndKeepsTheCoins)
{
    _currency->AddCurrency(ECurrencyType::Coin, 300);
    const std::int32_t coins = _currency->GetCurrency(ECurrencyType::Coin);
    // Puts the added coins on disk, because the Start below rebuilds the currency service from the
    // files.
    _storage.Storage().ForceSave();
    _storage.WriteSaved(
        "dailyRewardData.bin",
        R"({"_lastClaim":"yesterday","_startDate":"2027-02-30T00:00:00Z","_claimedCount":4})");
    Start("2027-01-06T09:00:00Z");
    // The count of 4 is dropped together with the unreadable dates, and the calendar begins at the
    // instant of this launch.
    EXPECT_EQ(_service->GetClaimedCount(), 0);
    EXPECT_EQ(_service->GetStartDate(), At("2027-01-06T09:00:00Z"));
    EXPECT_TRUE(_service->CanClaim());
    EXPECT_EQ(_currency->GetCurrency(ECurrencyType::Coin), coins);
}

TEST(RoundTripDateTest, WritesSevenFractionalDigitsInUtcAndReadsTheFormsOfOtherWriters)
{
    const auto instant = RoundTripDate::Parse("2027-01-05T10:20:30.1234567Z");
    ASSERT_TRUE(instant);
    EXPECT_EQ(RoundTripDate::Format(*instant), "2027-01-05T10:20:30.1234567Z");
    // Text without an offset is taken as UTC. Extra digits are cut, not rounded: .123456789
    // becomes .1234567, not .1234568. An offset is subtracted, so 23:00 at -0530 is 04:30 the next
    // day, which after 29 February 2024 is 1 March.
    const struct
    {
        const char* text;
        const char* utc;
    } forms[] = {
        {"2027-01-05T10:20:30Z", "2027-01-05T10:20:30.0000000Z"},
        {"2027-01-05T10:20:30.5", "2027-01-05T10:20:30.5000000Z"},
        {"2027-01-05T10:20:30.123456789Z", "2027-01-05T10:20:30.1234567Z"},
        {"2027-01-05T00:30:00+01:00", "2027-01-04T23:30:00.0000000Z"},
        {"2024-02-29T23:00:00-0530", "2024-03-01T04:30:00.0000000Z"},
        {"1969-12-31T23:59:59.9Z", "1969-12-31T23:59:59.9000000Z"},
    };
    for (const auto& form : forms) {
        const auto parsed = RoundTripDate::Parse(form.text);
        ASSERT_TRUE(parsed) << form.text;
        EXPECT_EQ(RoundTripDate::Format(*parsed), form.utc) << form.text;
    }
    // Besides malformed text this covers days and hours that do not exist, and two well-formed
    // dates in the years 1 and 9999 that Parse refuses as well.
    for (const char* bad : {"", "yesterday", "2027-02-29T00:00:00Z", "2027-01-05T24:00:00Z",
                            "2027-01-05 10:00:00Z", "2027-01-05T10:00:00Zjunk", "2027-01-05T10:00:00.Z",
                            "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"}) {
        EXPECT_FALSE(RoundTripDate::Parse(bad)) << bad;
    }
    EXPECT_EQ(RoundTripDate::StartOfDay(*instant), At("2027-01-05T00:00:00Z"));
    // Before 1970 the day has to be rounded towards the past; cutting towards zero would give 1
    // January 1970 instead.
    EXPECT_EQ(RoundTripDate::StartOfDay(At("1969-12-31T23:00:00Z")), At("1969-12-31T00:00:00Z"));
}

} // namespace
