// The resource movers on the real top bar: what spawns nothing, where a mover starts, its amount label,
// the one-second glide that lands wherever the mover is, and the landing that counts once on the counter
// with the type's sound. The manager never credits, and never flies coins the coin flight already flies.
#include "game/ui/screen/hud/UIFXManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/common/extensions/EventExtension.h"
#include "game/templates/PeripheryTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/ui/screen/hud/MoverItemUI.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/TopBarTestDoubles.h"
#include "voskari/event_system/core/EventSystem.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EUIAudio;
using UI::Screen::HUD::MoverItemUI;
using UI::Screen::HUD::UIFXManager;

// The fixture puts a real top bar over a test wallet, recorded sounds and an event bus. Earn
// broadcasts a gain on that bus, the manager answers by spawning movers, and Movers finds those
// alive in the world. A landing comes back as a second event, which the fixture stores in landed
// as type and amount. Time passes only through world steps, so a test can look at a mover before,
// during and after its flight.
class UIFXManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::PeripheryTemplates::Register(world.GetWorld());
        Templates::TopBarTemplates::Register(world.GetWorld());
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        provider->Add<System::Audio::IAudioEffect>(&sounds);
        // A known balance that has to be unchanged after the flights.
        wallet.coins = 40;
        Engine::SceneObject& root = world.GetWorld().CreateObject("Screen");
        root.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenOverlay);
        screen = &root;
        hud = &Templates::TopBarTemplates::AddTopBar(root);
        // The services must be in the provider by now, because the top bar receives them through
        // this call.
        hud->Initialize(provider.get());
        movers = hud->Owner().GetComponent<UIFXManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use movers
        // without a check of their own.
        ASSERT_NE(movers, nullptr);
        EventExtension::ListenToEvent<EEventType::OnUIItemReachedToTarget>(
            bus, EventExtension::Handler<EEventType::OnUIItemReachedToTarget>(
                     [this](ECurrencyType type, std::int32_t n) {
                         // Crystal is 1 and Coin is 2, so three crystals are stored as "1 3" and
                         // one coin as "2 1".
                         landed.push_back(fmt::format("{0} {1}", static_cast<int>(type), n));
                     }));
        source = &world.GetWorld().CreateObject("Source");
        source->GetTransform().SetPosition(Engine::Vector3(100.0f, 200.0f, 0.0f));
    }

    void Earn(ECurrencyType type, std::int32_t amount)
    {
        EventExtension::BroadcastEvent<EEventType::OnGetResource>(bus, type, amount, &source->GetTransform());
    }

    // Searches the world anew on each call. The pointers are good only until a mover is destroyed,
    // so fetch them again after stepping past a landing.
    std::vector<MoverItemUI*> Movers() { return world.GetWorld().FindObjectsOfType<MoverItemUI>(); }

    Voskari::EventDomain::Core::EventSystem bus;
    MenuTest::Wallet wallet;
    TopBarDoubles::FakeSounds sounds;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    // Declared after the bus, wallet, sounds and provider, so it is destroyed before them and its
    // objects never outlive the services they were given.
    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject* screen = nullptr;
    Engine::SceneObject* source = nullptr;
    UI::Screen::TopBar::HUD* hud = nullptr;
    UIFXManager* movers = nullptr;
    std::vector<std::string> landed;
};

TEST_F(UIFXManagerTest, NothingFliesForNoTypeNoWeightNoEntryOrCoinsTheCoinFlightFlies)
{
    Earn(ECurrencyType::None, 5);
    Earn(ECurrencyType::Crystal, 0);
    // A value the manager has no entry for must be ignored, not looked up blindly.
    Earn(static_cast<ECurrencyType>(7), 5);
    EXPECT_TRUE(Movers().empty());

    // With the coin flight listening, coins are its own; crystals still fly.
    auto& effect = Templates::TopBarTemplates::AddRewardEffect(*screen, *hud);
    effect.OnInitialized(provider.get());
    ASSERT_TRUE(effect.IsListening());
    // The same call returns null for coins and a mover for crystals, so the refusal depends on the
    // type and not on the source or amount.
    EXPECT_EQ(movers->SpawnMoverItem(ECurrencyType::Coin, 5, &source->GetTransform()), nullptr);
    EXPECT_NE(movers->SpawnMoverItem(ECurrencyType::Crystal, 5, &source->GetTransform()), nullptr);
    // A hidden top bar flies nothing.
    hud->Owner().SetActive(false);
    Earn(ECurrencyType::Crystal, 5);
    // The one mover is the crystal spawned above. No frame has been stepped since, so it cannot
    // have landed, and a second one would have come from the hidden bar.
    EXPECT_EQ(Movers().size(), 1u);
    EXPECT_EQ(wallet.coins, 40) << "the manager never credits";
}

TEST_F(UIFXManagerTest, AMoverStartsByTypeGlidesForOneSecondAndLandsOnceWithItsSound)
{
    Earn(ECurrencyType::Crystal, 3);
    Earn(ECurrencyType::Coin, 1);
    auto flying = Movers();
    ASSERT_EQ(flying.size(), 2u);
    // The two are told apart by type, so the test does not rely on the order in which the search
    // returns them.
    MoverItemUI& crystal = *(flying[0]->ResourceType() == ECurrencyType::Crystal ? flying[0] : flying[1]);
    MoverItemUI& coin = *(flying[0]->ResourceType() == ECurrencyType::Coin ? flying[0] : flying[1]);
    // A crystal starts at the movers' parent whatever the source; a coin at its source.
    EXPECT_EQ(crystal.GetTransform().Position(), movers->ParticleParent()->GetTransform().Position());
    EXPECT_EQ(coin.GetTransform().Position(), source->GetTransform().Position());
    EXPECT_TRUE(crystal.WightText()->Owner().ActiveSelf());
    EXPECT_EQ(crystal.WightText()->Text(), "3");
    // An amount of 1 shows no label, whereas 3 does.
    EXPECT_FALSE(coin.WightText()->Owner().ActiveSelf());

    // Each frame closes the distance by 1 - min(1, 5 x 0.02).
    const Engine::Vector3 target = crystal.Data().TargetPosition->GetTransform().Position();
    const float before = glm::length(target - crystal.GetTransform().Position());
    world.Step();
    // The tolerance is a share of the starting distance, so it does not depend on how far apart
    // the layout puts the two points.
    EXPECT_NEAR(glm::length(target - crystal.GetTransform().Position()), before * 0.9f, before * 1e-4f);

    const float coinsShown = hud->CoinHud()->CurrentValue();
    // With the single step above this makes 48 frames, or 0.96 s; the four steps further down
    // reach 52, or 1.04 s. The landing is thus caught between the two checks without naming its
    // exact frame.
    world.Step(47);
    EXPECT_TRUE(landed.empty()) << "still on the way before a second has passed";
    // A second of 0.02 s frames, summed in single precision, ends within a frame or two of the 50th.
    world.Step(4);
    EXPECT_EQ(landed, (std::vector<std::string>{"1 3", "2 1"}));
    // The sounds come in landing order, the crystal's first and then the coin's.
    EXPECT_EQ(sounds.ui, (std::vector<EUIAudio>{EUIAudio::DnaReachHUD, EUIAudio::MeatReachedHUD}));
    // The counter on the bar rises by the coin that landed although the wallet stays at 40: the
    // display moves without the balance.
    EXPECT_FLOAT_EQ(hud->CoinHud()->CurrentValue(), coinsShown + 1.0f);
    // One more frame lets the landed movers be removed before they are counted.
    world.Step();
    EXPECT_TRUE(Movers().empty());
    EXPECT_EQ(wallet.coins, 40) << "the manager never credits";
}

TEST_F(UIFXManagerTest, AMoverGoneWithItsScreenNeverLands)
{
    Earn(ECurrencyType::Crystal, 4);
    world.Step(10);
    world.GetWorld().Destroy(*screen);
    // Together with the first 10 frames this is 1.4 s, well past the second a flight takes, so a
    // surviving mover would have landed by now.
    world.Step(60);
    EXPECT_TRUE(landed.empty());
    EXPECT_TRUE(sounds.ui.empty());
}

} // namespace
