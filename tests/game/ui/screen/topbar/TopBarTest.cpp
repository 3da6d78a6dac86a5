/*
 * Runs the coin counter, the flying-coin effect and the toast view without a window, against fake
 * services and a real event bus. Tests broadcast events on that bus, step the world by hand, and
 * read back the counter's value, the coins taken from and returned to the fake pool, and the
 * recorded sounds. A reward travels as a flight of coins, and the counter rises only as they land.
 * When no flight is left, one announcement goes out, and the fixture logs it together with the
 * value shown at that moment.
 */
#include "engine/scene/SceneObject.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/extensions/EventExtension.h"
#include "game/templates/TopBarTemplates.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "game/ui/screen/topbar/NotificationPopup.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/TopBarTestDoubles.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EUIAudio;
using UI::Screen::TopBar::HUDRewardEffect;

class TopBarTest : public ::testing::Test
{
protected:
    // The order matters: the provider must hold its services and the balance must be 100 before
    // the bar and the effect are initialised, because the counter takes its starting value then
    // and no world step follows.
    TopBarTest()
    {
        Templates::TopBarTemplates::Register(world.GetWorld());
        provider.Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider.Add<Services::Abstraction::Economy::ICurrencyService>(&currency);
        provider.Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        provider.Add<System::Audio::IAudioEffect>(&sounds);
        currency.balances[ECurrencyType::Coin] = 100;
        // Notes the counter's value inside the handler, not after the step, so a test can tell
        // whether the announcement came before or after the last coin was added.
        EventExtension::ListenToEvent<EEventType::OnAllCoinsReachedHUD>(
            bus, EventExtension::Handler<EEventType::OnAllCoinsReachedHUD>([this] {
                ++allReached;
                shownAtAllReached.push_back(Shown());
            }));

        Engine::SceneObject& root = world.GetWorld().CreateObject("Canvas");
        auto& canvas = root.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
        hud = &Templates::TopBarTemplates::AddTopBar(root);
        effect = &Templates::TopBarTemplates::AddRewardEffect(root, *hud);
        hud->Initialize(&provider);
        effect->OnInitialized(&provider);
        effect->SetCanvas(&canvas);
    }

    float Shown() const { return hud->CoinHud()->CurrentValue(); }
    void Fly(int reward, ECurrencyType type = ECurrencyType::Coin)
    {
        EventExtension::BroadcastEvent<EEventType::OnGetResource>(bus, type, reward, nullptr);
    }
    // One world step is 0.02 s. Adding a half before the cast rounds to the nearest step, so a
    // quotient that comes out just under 20 for 0.4 s still gives 20 steps instead of 19.
    void StepSeconds(float seconds) { world.Step(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }
    int CoinSounds() const
    {
        return static_cast<int>(std::count(sounds.ui.begin(), sounds.ui.end(), EUIAudio::CoinReachedHUD));
    }

    Voskari::EventDomain::Core::EventSystem bus;
    BattleTest::FakeProvider provider;
    BattleTest::FakeCurrencyService currency;
    TopBarDoubles::FakeCoinPool pool;
    TopBarDoubles::FakeSounds sounds;
    // Last, so that it goes first: its objects unsubscribe from the services above.
    Engine::Testing::CoreTestWorld world;
    // Both point to components owned by the world's objects, so they must not be deleted here.
    UI::Screen::TopBar::HUD* hud = nullptr;
    HUDRewardEffect* effect = nullptr;
    int allReached = 0;
    std::vector<float> shownAtAllReached;
};

TEST(HUDRewardEffectSplit, TheRewardIsSharedByAtMostTenCoinsAndTheLastTakesTheRest)
{
    struct Case
    {
        int reward;
        std::vector<int> coins;
    };
    // Up to ten, each coin is worth 1. Above that, ten coins carry the whole-number tenth and the
    // last adds the remainder: 25 gives nine coins of 2, which is 18, and a last one of 7. A
    // reward of 0 still gives one coin worth 0, so the list is not empty.
    const Case cases[] = {
        {7, {1, 1, 1, 1, 1, 1, 1}},
        {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {1, {1}},
        {0, {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HUDRewardEffect::SplitReward(c.reward), c.coins) << "reward " << c.reward;
    }
}

TEST_F(TopBarTest, TheCounterStartsAtTheBalanceShowsSpendsAtOnceAndGainsOnlyAsCoinsLand)
{
    EXPECT_EQ(Shown(), 100.0f);
    EXPECT_EQ(hud->CoinHud()->GetComponentInChildren<Engine::Label>()->Text(), "100");

    // A purchase shows at once; a gain's announcement alone does not move the counter; other currencies
    // are not this counter's.
    EventExtension::BroadcastEvent<EEventType::OnCurrencyValueChanged>(bus, ECurrencyType::Coin, -30);
    EXPECT_EQ(Shown(), 70.0f);
    EventExtension::BroadcastEvent<EEventType::OnCurrencyValueChanged>(bus, ECurrencyType::Coin, 25);
    EventExtension::BroadcastEvent<EEventType::OnCurrencyValueChanged>(bus, ECurrencyType::Crystal, -5);
    EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(bus, ECurrencyType::Crystal, 5);
    EXPECT_EQ(Shown(), 70.0f);

    // A reward of 25 makes ten coins. The tenth leaves 9 x 0.03 = 0.27 s after the first, so all
    // are taken by 0.4 s while the counter still shows 70.
    Fly(25);
    EXPECT_EQ(pool.taken, 1) << "the first coin at once, the others 0.03 s apart";
    StepSeconds(0.4f);
    EXPECT_EQ(pool.taken, 10);
    EXPECT_EQ(Shown(), 70.0f) << "nothing has landed yet";
    std::vector<float> seen;
    // Sixty single steps cover 1.2 s. Only changes of value are kept, so the number of entries
    // shows how gradually the counter moved from 70 to 95; a single jump would leave just two.
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(1);
        if (seen.empty() || seen.back() != Shown()) {
            seen.push_back(Shown());
        }
    }
    EXPECT_EQ(seen.front(), 70.0f);
    EXPECT_EQ(seen.back(), 95.0f);
    EXPECT_GE(seen.size(), 5u) << "the counter grows coin by coin";
    EXPECT_EQ(hud->CoinHud()->GetComponentInChildren<Engine::Label>()->Text(), "95");
    EXPECT_EQ(allReached, 1);
    EXPECT_EQ(shownAtAllReached, std::vector<float>{95.0f}) << "announced after the last landing";
    EXPECT_EQ(CoinSounds(), 1) << "only the first coin of a flight sounds";
    EXPECT_EQ(pool.givenBack, 10);
    EXPECT_EQ(effect->RemainingCoinsToReach(), 0);

    // Another currency flies nothing.
    Fly(5, ECurrencyType::Crystal);
    // Longer than the whole flight above, which was over within 1.6 s, so a crystal flight would
    // have had time to show up in these counts.
    StepSeconds(2.0f);
    EXPECT_EQ(pool.taken, 10);
    EXPECT_EQ(allReached, 1);
}

TEST_F(TopBarTest, OverlappingFlightsKeepTheirOwnCountsAndEndInOneAnnouncementAfterTheLastCoin)
{
    // Timeline: five coins start at 0 s and three more at 0.5 s. By 1.1 s the first five have
    // landed (100 + 5 = 105), and by 2.1 s the other three have too (108). The announcement waits
    // for the last coin of both flights, while the sound is counted per flight.
    Fly(5);
    StepSeconds(0.5f);
    Fly(3); // the first flight's coins are still in the air
    EXPECT_EQ(effect->FlightsInAir(), 2u);
    EXPECT_EQ(effect->RemainingCoinsToReach(), 5 + 3);
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(), 105.0f) << "the first flight has landed";
    EXPECT_EQ(allReached, 0) << "the second flight's coins are still flying";
    StepSeconds(1.0f);
    EXPECT_EQ(Shown(), 108.0f);
    EXPECT_EQ(allReached, 1);
    EXPECT_EQ(effect->FlightsInAir(), 0u);
    EXPECT_EQ(CoinSounds(), 2) << "the first coin of each flight";

    // A later flight on its own ends on its own.
    Fly(2);
    StepSeconds(2.0f);
    EXPECT_EQ(allReached, 2);
    EXPECT_EQ(Shown(), 110.0f);
}

TEST_F(TopBarTest, CoinsThatCannotFlyStillLandSoTheFlightEnds)
{
    // No pool to take coins from: each coin counts as landed at once, and the flight still ends.
    BattleTest::FakeProvider bare;
    bare.Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
    // Only the effect is initialised again; the counter keeps its services and goes on listening
    // to the same bus. Three coins of 1 must give 103, so the reward is counted once although the
    // effect has now been initialised twice.
    effect->OnInitialized(&bare);
    Fly(3);
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), 103.0f);
    EXPECT_EQ(allReached, 1);

    // A hidden effect (the menu's, under a battle) flies nothing, so a reward never lands twice.
    effect->OnInitialized(&provider);
    effect->Owner().SetActive(false);
    // An effect on an inactive object does not count as listening, and the fixture's world has
    // only this one. Activating it again below is enough to bring it back, without another
    // initialisation.
    EXPECT_FALSE(HUDRewardEffect::AnyListening(world.GetWorld()));
    Fly(4);
    StepSeconds(2.0f);
    EXPECT_EQ(Shown(), 103.0f);
    EXPECT_EQ(allReached, 1);
    effect->Owner().SetActive(true);
    EXPECT_TRUE(HUDRewardEffect::AnyListening(world.GetWorld()));
}

TEST_F(TopBarTest, TheToastViewShowsItsTextOnTopAndItsIconOnlyWithASprite)
{
    Engine::SceneObject& canvas = world.GetWorld().CreateObject("ScreenCanvas");
    Engine::SceneObject* first = Engine::Resources::Instantiate(Templates::TopBarTemplates::TOAST_PREFAB, &canvas.GetTransform());
    // The second toast starts above the first among the canvas's children, so the first one's
    // sibling index of 1 further down proves that it was moved to the end.
    Engine::SceneObject* second = Engine::Resources::Instantiate(Templates::TopBarTemplates::TOAST_PREFAB, &canvas.GetTransform());
    ASSERT_TRUE(first != nullptr && second != nullptr);
    auto* toast = first->GetComponentInChildren<UI::Screen::TopBar::NotificationPopup>(true);
    ASSERT_NE(toast, nullptr);
    Voskari::UIDomain::Abstraction::IToastItem& item = *toast;
    item.Initialization();
    EXPECT_FALSE(item.Activation());

    item.SetPosition(Engine::Vector2(0.0f, 300.0f));
    item.SetData("Not enough coins");
    // No call to SetActivation(true) was made: giving the toast its data also shows it.
    EXPECT_TRUE(item.Activation());
    EXPECT_EQ(toast->Context(), "Not enough coins");
    EXPECT_EQ(item.Position(), Engine::Vector2(0.0f, 300.0f));
    EXPECT_EQ(first->GetTransform().SiblingIndex(), 1u) << "moved over the other toast";
    Engine::Transform* icon = first->GetTransform().Find("Root/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->Owner().ActiveSelf());
    toast->SetData("Level up", "Coin");
    EXPECT_TRUE(icon->Owner().ActiveSelf());
    // The same toast showed an icon just before, so this checks that reusing it does not leave the
    // earlier icon visible.
    toast->SetData("Saved", "");
    EXPECT_FALSE(icon->Owner().ActiveSelf()) << "no sprite, no icon";
    item.SetActivation(false);
    EXPECT_FALSE(item.Activation());
}

} // namespace
