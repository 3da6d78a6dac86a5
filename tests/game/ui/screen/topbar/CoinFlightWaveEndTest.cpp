/*
 * Kills an enemy in a running battle and checks that the stage is passed only when its coins have
 * landed in the top bar. The enemy's death sends coins flying to the counter, the reward effect
 * announces on the bus that all have arrived, and the wave's end follows from that. The fixture
 * adds the top bar to the enemy scene and notes the counter's value at each announcement, so a
 * test sees both how often it came and whether it came too early.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/templates/TopBarTemplates.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "support/EnemyTestScene.h"
#include "support/TopBarTestDoubles.h"

#include <vector>

namespace {

using BattleTest::FakeWaveService;
using Common::Enums::ECurrencyType;

// The battle with the gameplay screen's top bar: the wave's end waits for the flight's own announcement.
class CoinFlightWaveEndTest : public BattleTest::EnemyTestScene
{
protected:
    // The reward effect is built on the top bar, so the bar comes first. The pool and the sounds
    // are added to the provider before either of the two is initialised from it.
    CoinFlightWaveEndTest()
    {
        Templates::TopBarTemplates::Register(world.GetWorld());
        provider.Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        provider.Add<System::Audio::IAudioEffect>(&sounds);
        Engine::SceneObject& root = world.GetWorld().CreateObject("GameplayScreen");
        root.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenOverlay);
        hud = &Templates::TopBarTemplates::AddTopBar(root);
        effect = &Templates::TopBarTemplates::AddRewardEffect(root, *hud);
        hud->Initialize(&provider);
        effect->OnInitialized(&provider);
        // Reads the counter at the moment of the announcement; a value below the full sum would
        // mean that coins were still in the air.
        EventExtension::ListenToEvent<EEventType::OnAllCoinsReachedHUD>(
            bus, EventExtension::Handler<EEventType::OnAllCoinsReachedHUD>(
                     [this] { shownWhenAnnounced.push_back(hud->CoinHud()->CurrentValue()); }));
    }

    TopBarDoubles::FakeCoinPool pool;
    TopBarDoubles::FakeSounds sounds;
    UI::Screen::TopBar::HUD* hud = nullptr;
    UI::Screen::TopBar::HUDRewardEffect* effect = nullptr;
    std::vector<float> shownWhenAnnounced;
};

TEST_F(CoinFlightWaveEndTest, TheWinWaitsForTheLandingOfTheTopBarsCoinsAndIsAnnouncedOnce)
{
    // The enemy has 10 health, so one hit of 10 kills it, and it drops 4 coins.
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 10, 5, 4)});
    waveRunner.CurrentEnemy()->TakeDamage(10);
    // Stops at the first passed stage, so the counter is read right when the win comes. The limit
    // of 250 frames ends the loop if it never does.
    for (int frame = 0; frame < 250 && waves.passedStageCalls == 0; ++frame) {
        world.Step(1);
    }
    EXPECT_EQ(waves.passedStageCalls, 1);
    EXPECT_EQ(pool.taken, 4);
    EXPECT_EQ(hud->CoinHud()->CurrentValue(), 4.0f) << "the win comes once the counter has every coin";
    // Three more seconds leave time for a second announcement or a second win to show up.
    StepSeconds(3.0f);
    EXPECT_EQ(shownWhenAnnounced, std::vector<float>{4.0f}) << "only the flight announces, never a timer";
    EXPECT_EQ(waves.passedStageCalls, 1);
}

TEST_F(CoinFlightWaveEndTest, AFlightStartedJustBeforeTheEnemysDoesNotEndTheWaveEarly)
{
    EnemyManager& waveRunner = StartStage({FakeWaveService::Row("Bear", 10, 5, 6)});
    waveRunner.CurrentEnemy()->TakeDamage(10);
    StepSeconds(1.2f); // the death animation; the enemy's coins leave 0.1 s after it
    // A coin tile's flight, leaving a moment before the enemy's.
    EventExtension::BroadcastEvent<EEventType::OnGetResource>(bus, ECurrencyType::Coin, 2, nullptr);
    // Two seconds after the kill the enemy's coins are still flying, so the tile's earlier flight
    // must not have ended the wave.
    StepSeconds(0.8f);
    EXPECT_EQ(waves.passedStageCalls, 0);
    StepSeconds(2.0f);
    EXPECT_EQ(waves.passedStageCalls, 1);
    // 8 is the 2 coins of the tile plus the 6 of the enemy.
    EXPECT_EQ(shownWhenAnnounced, std::vector<float>{8.0f}) << "one announcement, after both flights";
}

} // namespace
