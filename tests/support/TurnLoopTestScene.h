// A headless battle without dice: the game's gameplay scene, loaded and started by GameplaySceneRun in a
// CoreTestWorld (seed 12345, manual clock), with its dice manager left out, over recording services. The
// stage is stage 0 on the ring board of 3 x 4 (a ring of 10 tiles; no tile service, so no action tiles but
// home) with the waves a test gives. A test lays the action tiles it needs, drives the turn loop's
// callbacks (a throw's sum, a landing) and steps frames; the fixture finds the board, the enemy manager,
// the turn loop, the battle interface and the hero in the scene.
#pragma once

#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/GameManager.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/templates/HeroTemplates.h"
#include "game/ui/gameplay/GameplayCanvas.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/GameplaySceneRun.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace BattleTest {

class TurnLoopTestScene : public ::testing::Test
{
protected:
    using EEventType = Common::Extensions::EEventType;
    using EventExtension = Common::Extensions::EventExtension;
    using EnemyController = Managements::Gameplay::Enemy::EnemyController;
    using EnemyManager = Managements::Gameplay::Enemy::EnemyManager;
    using GameManager = Managements::Gameplay::GameManager;
    using Hero = Managements::Gameplay::Hero;
    using TileBase = Managements::Gameplay::TileBase;
    using ETileType = Managements::Gameplay::ETileType;
    using Row = Tabulor::Generated::StagedataRow;

    TurnLoopTestScene()
    {
        waves.boardSize = Services::Abstraction::IWaveService::BoardSize(3, 4);
        provider.Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider.Add<Services::Abstraction::IWaveService>(&waves);
        provider.Add<Services::Abstraction::Economy::ICurrencyService>(&currency);
        provider.Add<IGameAnalyticService>(&analytics);
        provider.Add<Voskari::StorageSystem::Abstraction::IStorageOperation>(&operations);
        provider.Add<Services::Abstraction::IHeroService>(&heroes);
        provider.Add<Services::Abstraction::IPerkService>(&perks);
        provider.Add<Services::Abstraction::ILevelService>(&levels);
    }

    static Row Wave(std::int32_t hp, std::int32_t damage) { return FakeWaveService::Row("Goblin_Skinny", hp, damage, 0); }

    // Loads the gameplay scene with the given waves, without its dice, and starts the level as the game
    // does; the first enemy stands at once, a later one (a resumed stage) walks in for 2 s. Services a test
    // adds to the provider before this call are handed to the level.
    void StartBattle(const std::vector<Row>& rows, std::int32_t clearedWaves = 0)
    {
        waves.table[0] = rows;
        waves.passedWaves = clearedWaves;
        run.emplace(world.GetWorld(), world.Backend(), provider,
                    GameTest::GameplaySceneRun::Options{GameTest::GameplaySceneRun::TemplateSet::Battle,
                                                        GameTest::GameplaySceneRun::Dice::LeftOut});
        ASSERT_NE(run->Level(), nullptr) << "the gameplay scene built no level root";
        Engine::World& scene = world.GetWorld();
        board = scene.FindObjectOfType<Managements::Gameplay::MainBoard>();
        enemies = scene.FindObjectOfType<EnemyManager>();
        loop = scene.FindObjectOfType<GameManager>();
        canvas = scene.FindObjectOfType<UI::Gameplay::GameplayCanvas>();
        world.Step(2);
        hero = loop != nullptr ? dynamic_cast<Hero*>(loop->GetHero()) : nullptr;
    }

    // The ring tile at an offset from the hero's tile, given an action tile of that kind and value.
    TileBase& TileAhead(std::int32_t steps, ETileType type, float value)
    {
        const std::int32_t index = (hero->CurrentTileIndex() + steps) % loop->TileCount();
        TileBase* tile = board->GetTileBuyIndex(index);
        tile->GenerateActionTile(Managements::Gameplay::TilesData(value, type));
        return *tile;
    }

    template <EEventType Id>
    void Count(int& counter)
    {
        EventExtension::ListenToEvent<Id>(bus, EventExtension::Handler<Id>([&counter] { ++counter; }));
    }

    void StepSeconds(float seconds) { world.Step(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }
    EnemyController& Enemy() { return *enemies->CurrentEnemy(); }

    Voskari::EventDomain::Core::EventSystem bus;
    FakeProvider provider;
    FakeWaveService waves;
    FakeCurrencyService currency;
    FakeAnalytics analytics;
    FakeStorageOperation operations;
    FakeHeroService heroes;
    FakePerkService perks;
    FakeLevelService levels;
    // Last, so that it goes first: its objects unsubscribe from the services above.
    Engine::Testing::CoreTestWorld world;
    std::optional<GameTest::GameplaySceneRun> run;
    Managements::Gameplay::MainBoard* board = nullptr;
    EnemyManager* enemies = nullptr;
    GameManager* loop = nullptr;
    UI::Gameplay::GameplayCanvas* canvas = nullptr;
    Hero* hero = nullptr;
};

} // namespace BattleTest
