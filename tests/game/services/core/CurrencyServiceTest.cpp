/*
 * Checks the currency service over a storage that really writes and reads its file, so balances,
 * change events and saved JSON are compared together. Start builds the service and waits for its
 * loads, Run plays a table of steps against it, and Saved or Restart force the file out before it
 * is read. The listener set up for each test reads the balance back while it is being told of a
 * change, which pins down the order of update and event.
 */
#include "game/services/core/CurrencyService.h"

#include "game/common/extensions/EventExtension.h"
#include "support/GameStorageWorld.h"
#include "voskari/event_system/core/EventSystem.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Core::Economy::CurrencyService;

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

// One change event as heard, compared field by field through the defaulted equality.
struct Announcement
{
    ECurrencyType type;
    std::int32_t change;
    std::int32_t balanceSeen; // what a listener reads from the service while it is told
    bool operator==(const Announcement&) const = default;
};

enum class Op
{
    Add,
    Remove,
    Have,
};

// One table row: the operation, its expected answer, and the state expected right after it.
struct Step
{
    Op op;
    ECurrencyType type;
    std::int32_t amount;
    bool result; // of Remove and Have; Add answers nothing
    std::int32_t balance;
    // Empty means no event at all, which differs from 0: an event that reports a change of
    // nothing.
    std::optional<std::int32_t> announced;
};

class CurrencyServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EventExtension::ListenToEvent<EEventType::OnCurrencyValueChanged>(
            events, EventExtension::Handler<EEventType::OnCurrencyValueChanged>(
                        [this](ECurrencyType type, std::int32_t change) {
                            // Reads through the service pointer, so an event may only be raised
                            // while a service is in place.
                            announcements.push_back({type, change, service->GetCurrency(type)});
                        }));
    }

    void Start()
    {
        service = std::make_unique<CurrencyService>(&events, &storage.Storage());
        // Balances are read only after the loads are done; a saved file would otherwise not be
        // counted on yet.
        storage.AwaitLoads();
    }

    // A new container over the files the last one saved.
    void Restart()
    {
        // Saving comes first, while the service and its data are still there; the service then
        // goes before the storage it was given restarts.
        storage.Storage().ForceSave();
        service.reset();
        storage.Restart();
        Start();
    }

    // Forces pending changes to disk and returns the file's text, or a marker that makes a missing
    // file visible in the failure message.
    std::string Saved()
    {
        storage.Storage().ForceSave();
        return storage.SavedText("CDMo.bin").value_or("<missing>");
    }

    void Run(const std::vector<Step>& steps)
    {
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const Step& step = steps[index];
            SCOPED_TRACE(testing::Message() << "step " << index);
            // Cleared for each step, so an event is charged to the operation that raised it.
            announcements.clear();
            switch (step.op) {
            case Op::Add:
                service->AddCurrency(step.type, step.amount);
                break;
            case Op::Remove:
                EXPECT_EQ(service->TryRemoveCurrency(step.type, step.amount), step.result);
                break;
            case Op::Have:
                EXPECT_EQ(service->HaveCurrency(step.type, step.amount), step.result);
                break;
            }
            EXPECT_EQ(service->GetCurrency(step.type), step.balance);
            // Exactly one event is accepted, and balanceSeen must equal the new balance; an event
            // raised before the update would carry the old one.
            if (step.announced) {
                EXPECT_EQ(announcements,
                          (std::vector<Announcement>{{step.type, *step.announced, step.balance}}));
            } else {
                EXPECT_TRUE(announcements.empty());
            }
        }
    }

    GameTest::StorageWorld storage;
    Voskari::EventDomain::Core::EventSystem events;
    // Declared after the storage and the bus it points to, so it is destroyed before them.
    std::unique_ptr<CurrencyService> service;
    std::vector<Announcement> announcements;
};

TEST_F(CurrencyServiceTest, FirstLaunchHoldsFiveCoinsInOneSavedEntry)
{
    Start();
    EXPECT_EQ(service->GetCurrency(ECurrencyType::Coin), 5);
    EXPECT_EQ(service->GetCurrency(ECurrencyType::Crystal), 0);
    // Crystal reads as 0 without having an entry of its own.
    EXPECT_EQ(Saved(), R"({"_currencies":[{"CurrencyType":2,"Amount":5}]})");
}

TEST_F(CurrencyServiceTest, CreditsSpendsRefusesAndAnnouncesTheSignedChangeAfterTheBalanceChanged)
{
    Start();
    // Starts from the 5 coins of a first launch. Spending 6 is refused and changes nothing, and
    // spending 5 leaves 0. An amount of 0 counts as held but cannot be spent.
    Run({
        {Op::Have, ECurrencyType::Coin, 5, true, 5, std::nullopt},
        {Op::Have, ECurrencyType::Coin, 6, false, 5, std::nullopt},
        {Op::Remove, ECurrencyType::Coin, 6, false, 5, std::nullopt},
        {Op::Remove, ECurrencyType::Coin, 5, true, 0, -5},
        {Op::Remove, ECurrencyType::Crystal, 0, false, 0, std::nullopt},
        {Op::Have, ECurrencyType::Crystal, 0, true, 0, std::nullopt},
        {Op::Add, ECurrencyType::Crystal, 3, false, 3, 3},
        {Op::Add, ECurrencyType::Coin, 10, false, 10, 10},
        {Op::Remove, ECurrencyType::Coin, 4, true, 6, -4},
    });
    EXPECT_EQ(Saved(), R"({"_currencies":[{"CurrencyType":2,"Amount":6},{"CurrencyType":1,"Amount":3}]})");
}

TEST_F(CurrencyServiceTest, BalancesAreReadBackByTheNextContainer)
{
    Start();
    service->AddCurrency(ECurrencyType::Coin, 120);
    service->AddCurrency(ECurrencyType::Crystal, 7);
    ASSERT_TRUE(service->TryRemoveCurrency(ECurrencyType::Coin, 25));
    Restart();
    // 5 at first launch + 120 - 25 = 100.
    EXPECT_EQ(service->GetCurrency(ECurrencyType::Coin), 100);
    EXPECT_EQ(service->GetCurrency(ECurrencyType::Crystal), 7);
}

TEST_F(CurrencyServiceTest, BalancesSaturateAtTheLimitsAndAnnounceWhatWasApplied)
{
    // Seven below the limit: 2147483640 + 7 is exactly MAX, so the first credit still applies in
    // full.
    storage.WriteSaved("CDMo.bin", R"({"_currencies":[{"CurrencyType":2,"Amount":2147483640}]})");
    Start();
    // A credit that hits a limit is still announced, with the part that was applied: 1 more at MAX
    // gives a change of 0. Credits may be negative and take the balance down to MIN; negative
    // spends are refused without an event.
    Run({
        {Op::Add, ECurrencyType::Coin, 7, false, MAX, 7},
        {Op::Add, ECurrencyType::Coin, 1, false, MAX, 0},
        {Op::Add, ECurrencyType::Coin, MAX, false, MAX, 0},
        {Op::Have, ECurrencyType::Coin, MAX, true, MAX, std::nullopt},
        {Op::Remove, ECurrencyType::Coin, -1, false, MAX, std::nullopt}, // a negative spend would pay
        {Op::Remove, ECurrencyType::Coin, std::numeric_limits<std::int32_t>::min(), false, MAX, std::nullopt},
        {Op::Remove, ECurrencyType::Coin, MAX, true, 0, -MAX},
        {Op::Add, ECurrencyType::Coin, MIN, false, MIN, MIN},
        {Op::Add, ECurrencyType::Coin, -1, false, MIN, 0},
    });
    // The balance in memory is MIN at this point, and the file gets 0 instead.
    EXPECT_EQ(Saved(), R"({"_currencies":[{"CurrencyType":2,"Amount":0}]})") << "never a negative balance";
}

TEST_F(CurrencyServiceTest, LaterDuplicateAndNegativeSavedEntriesLoadAsTheyStand)
{
    storage.WriteSaved("CDMo.bin", R"({"_currencies":[{"CurrencyType":2,"Amount":7},)"
                                   R"({"CurrencyType":1,"Amount":-4},{"CurrencyType":2,"Amount":9}]})");
    Start();
    // Of the two Coin entries, 7 and then 9, the later one gives the balance.
    EXPECT_EQ(service->GetCurrency(ECurrencyType::Coin), 9);
    EXPECT_EQ(service->GetCurrency(ECurrencyType::Crystal), -4);
    Run({
        {Op::Add, ECurrencyType::Coin, 1, false, 10, 1},
        {Op::Add, ECurrencyType::Crystal, 1, false, -3, 1},
    });
    // Crystal stands at -3 in memory and is written as 0.
    EXPECT_EQ(Saved(), R"({"_currencies":[{"CurrencyType":2,"Amount":10},{"CurrencyType":1,"Amount":0},)"
                       R"({"CurrencyType":2,"Amount":9}]})");
}

} // namespace
