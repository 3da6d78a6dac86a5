// The daily reward screen over a service whose answers the test sets: how the cards are marked (by the
// index in the cycle), what the countdown shows, and what a claim does.
#include "game/ui/screen/daily_reward/DailyRewardScreen.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/extensions/EventExtension.h"
#include "game/templates/DailyRewardTemplates.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Systems::DailyReward::RewardItem;
using UI::Screen::DailyReward::DailyRewardScreen;
using UI::Screen::DailyReward::RewardVisualState;

// A calendar held in plain public fields stands behind the real screen, so a test moves time or
// the claim count by assigning a field and then has the screen read it again through Tick or
// UpdateUI. The fixture puts the calendar and an event bus into a provider and hands that to
// BaseScreenItem before Open instantiates the screen from its template. Results are read back from
// the card states, the label texts and the claim button. Claim is the one service method that
// writes the fields, so a click can be followed through the same getters the screen uses.
class GivenCalendar final : public Systems::DailyReward::IDailyRewardService
{
public:
    std::vector<RewardItem> rewards;
    std::int32_t claimed = 0;
    // Kept apart from the number of rewards, so a test can make the cycle longer than the list of
    // cards.
    std::int32_t cycle = 7;
    Duration remaining = 1h + 2min + 3s;
    // Counts successful claims only, while claimed is the running total that a test may preset.
    int claims = 0;

    // The empty check must come first, since back() on an empty vector is undefined. An index past
    // the list gives the last reward: with cycle 10 and claimed 9 the index is 9, beyond seven
    // rewards, so day 7 is returned. The pointer goes into the vector and dies when rewards is
    // cleared or grows.
    const RewardItem* CurrentReward() const override
    {
        if (rewards.empty()) {
            return nullptr;
        }
        const auto index = static_cast<std::size_t>(GetCycleIndex());
        return index < rewards.size() ? &rewards[index] : &rewards.back();
    }
    // Exactly zero already counts as ready, and so does a negative time, but neither does without
    // a reward.
    bool CanClaim() const override { return CurrentReward() != nullptr && remaining <= Duration::zero(); }
    Duration GetRemainingTime() const override { return remaining; }
    bool Claim() override
    {
        if (!CanClaim()) {
            return false;
        }
        ++claims;
        ++claimed;
        // This reset makes CanClaim false again, so a second claim straight after the first is
        // refused.
        remaining = 24h;
        return true;
    }
    const std::vector<RewardItem>& GetConfigRewards() const override { return rewards; }
    std::int32_t GetClaimedCount() const override { return claimed; }
    // The guard avoids a modulo by zero; a cycle of 0 or less yields the raw count.
    std::int32_t GetCycleIndex() const override { return cycle > 0 ? claimed % cycle : claimed; }
};

class DailyRewardScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Amounts run 10, 20 up to 70, so each day is recognisable by its amount alone.
        for (int day = 0; day < 7; ++day) {
            calendar.rewards.push_back(RewardItem{.id = "Coin", .icon = "Coin", .amount = 10 * (day + 1)});
        }
        Templates::DailyRewardTemplates::Register(world.GetWorld());
        provider->Add<Systems::DailyReward::IDailyRewardService>(&calendar);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, provider.get(), nullptr);
    }
    void TearDown() override
    {
        // Initialization is called on the class, not on a screen, so the provider is withdrawn
        // here before the fixture's members are destroyed.
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
    }

    // Fields that the first paint should show must be set before this call. It uses EXPECT because
    // the ASSERT macros need a function returning void.
    DailyRewardScreen& Open()
    {
        Engine::SceneObject* object =
            Engine::Resources::Instantiate(Templates::DailyRewardTemplates::DAILY_REWARD_SCREEN);
        EXPECT_NE(object, nullptr);
        auto* screen = object->GetComponent<DailyRewardScreen>();
        EXPECT_NE(screen, nullptr);
        screen->OnInitialized();
        screen->OnShow({}, false);
        world.Step(2);
        return *screen;
    }

    static std::vector<RewardVisualState> States(const DailyRewardScreen& screen)
    {
        std::vector<RewardVisualState> states;
        for (const auto& card : screen.Cards()) {
            states.push_back(card.Get()->State());
        }
        return states;
    }

    Engine::Testing::CoreTestWorld world;
    GivenCalendar calendar;
    Voskari::EventDomain::Core::EventSystem events;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
};

// Short names let a week be read as a strip: {D, D, C, L, L, L, L} is two claimed days, the
// current one and four locked.
constexpr auto L = RewardVisualState::Locked;
constexpr auto C = RewardVisualState::Current;
constexpr auto D = RewardVisualState::Claimed;

TEST_F(DailyRewardScreenTest, CardsAreMarkedByTheCycleIndexAndTheCurrentOneCountsDown)
{
    calendar.claimed = 2;
    DailyRewardScreen& screen = Open();
    ASSERT_EQ(screen.Cards().size(), 7u);
    EXPECT_EQ(States(screen), (std::vector<RewardVisualState>{D, D, C, L, L, L, L}));
    EXPECT_EQ(screen.Cards()[0].Get()->Overlay()->GetColor().g, 1.0f);
    EXPECT_EQ(screen.Cards()[3].Get()->Overlay()->GetColor().a, 0.5f);
    EXPECT_EQ(screen.Cards()[6].Get()->AmountText()->Text(), "x70");
    EXPECT_EQ(screen.Cards()[6].Get()->DayText()->Text(), "Day 7");
    EXPECT_EQ(screen.TimerText()->Text(), "01:02:03");
    // The current card shows the countdown in place of its day label.
    EXPECT_EQ(screen.Cards()[2].Get()->DayText()->Text(), "01:02:03");
    EXPECT_FALSE(screen.ClaimButton()->Interactable());

    // Past the first cycle the cards follow the claims within it, not the raw count.
    calendar.claimed = 8;
    // More than a day remains, to show that hours run on past 24 instead of wrapping to 02:00:00.
    calendar.remaining = 26h;
    screen.Tick();
    EXPECT_EQ(States(screen), (std::vector<RewardVisualState>{D, C, L, L, L, L, L}));
    // This card was the current one before the tick, so its day label has to replace the
    // countdown.
    EXPECT_EQ(screen.Cards()[2].Get()->DayText()->Text(), "Day 3");
    EXPECT_EQ(screen.TimerText()->Text(), "26:00:00");

    // A calendar longer than its cards holds the last card current.
    calendar.cycle = 10;
    calendar.claimed = 9;
    screen.Tick();
    EXPECT_EQ(States(screen), (std::vector<RewardVisualState>{D, D, D, D, D, D, C}));
}

TEST_F(DailyRewardScreenTest, AtZeroTheDayIsReadyAndAClaimPaysTheTopBarAndStartsTheNextCountdown)
{
    calendar.claimed = 2;
    DailyRewardScreen& screen = Open();
    calendar.remaining = 0s;
    screen.Tick();
    EXPECT_EQ(screen.TimerText()->Text(), "Ready!");
    EXPECT_EQ(screen.Cards()[2].Get()->DayText()->Text(), "Ready!");
    EXPECT_EQ(screen.CountdownCard(), nullptr);
    ASSERT_TRUE(screen.ClaimButton()->Interactable());

    std::vector<std::int32_t> landed;
    EventExtension::ListenToEvent<EEventType::OnUIItemReachedToTarget>(
        events, EventExtension::Handler<EEventType::OnUIItemReachedToTarget>(
                    [&landed](ECurrencyType type, std::int32_t amount) {
                        if (type == ECurrencyType::Coin) {
                            landed.push_back(amount);
                        }
                    }));
    screen.ClaimButton()->OnClick().Invoke();
    EXPECT_EQ(calendar.claims, 1);
    // The amount is that of the day current before the claim, 10 x 3. Once Claim has raised the
    // index to 3, CurrentReward would give 40. No frame is stepped, so the event arrives within
    // the click itself.
    EXPECT_EQ(landed, (std::vector<std::int32_t>{30}));
    EXPECT_EQ(States(screen), (std::vector<RewardVisualState>{D, D, D, C, L, L, L}));
    EXPECT_EQ(screen.Cards()[2].Get()->DayText()->Text(), "Day 3");
    EXPECT_EQ(screen.Cards()[3].Get()->DayText()->Text(), "24:00:00");
    EXPECT_FALSE(screen.ClaimButton()->Interactable());
    // A second tap claims nothing.
    screen.ClaimButton()->OnClick().Invoke();
    EXPECT_EQ(calendar.claims, 1);
}

TEST_F(DailyRewardScreenTest, ReopeningStartsTheCountdownAgainAndNoRewardMeansNoClaim)
{
    DailyRewardScreen& screen = Open();
    EXPECT_EQ(screen.TimerText()->Text(), "01:02:03");
    screen.Owner().SetActive(false);
    calendar.remaining = 5s;
    screen.Owner().SetActive(true);
    world.Step(1);
    EXPECT_EQ(screen.TimerText()->Text(), "00:00:05");

    calendar.rewards.clear();
    // A negative time alone would allow a claim, so here only the empty reward list keeps the
    // button off.
    calendar.remaining = -1h;
    screen.UpdateUI();
    EXPECT_FALSE(screen.ClaimButton()->Interactable());
}

} // namespace
