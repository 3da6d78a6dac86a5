// A headless battle without board or hero: the enemy manager from its template over recording services,
// with the battle templates registered. Stage 0's rows are given by each test.
#pragma once

#include "engine/assets/Resources.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/templates/BattleTemplates.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BattleTest {

class EnemyTestScene : public ::testing::Test
{
protected:
    using EEventType = Common::Extensions::EEventType;
    using EventExtension = Common::Extensions::EventExtension;
    using EnemyController = Managements::Gameplay::Enemy::EnemyController;
    using EnemyManager = Managements::Gameplay::Enemy::EnemyManager;

    EnemyTestScene()
    {
        Templates::BattleTemplates::Register(world.GetWorld());
        provider.Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider.Add<Services::Abstraction::IWaveService>(&waves);
        provider.Add<Services::Abstraction::Economy::ICurrencyService>(&currency);
        provider.Add<IGameAnalyticService>(&analytics);
        provider.Add<Voskari::StorageSystem::Abstraction::IStorageOperation>(&operations);
        Count<EEventType::OnEnemySpawned>(spawned);
        Count<EEventType::OnEnemyDie>(died);
        EventExtension::ListenToEvent<EEventType::OnGetResource>(
            bus, EventExtension::Handler<EEventType::OnGetResource>(
                     [this](Common::Enums::ECurrencyType, std::int32_t amount, Engine::Transform*) {
                         flights.push_back(amount);
                     }));
    }

    template <EEventType Id>
    void Count(int& counter)
    {
        EventExtension::ListenToEvent<Id>(bus, EventExtension::Handler<Id>([&counter] { ++counter; }));
    }

    EnemyManager& StartStage(const std::vector<Tabulor::Generated::StagedataRow>& rows)
    {
        waves.SetStage(0, rows);
        manager = Engine::Resources::Instantiate<EnemyManager>(Templates::BattleTemplates::ENEMY_MANAGER);
        manager->Initialize(&provider);
        manager->Setup();
        return *manager;
    }

    // Steps until the current enemy's death has been handled and the next step (cards or win) is due.
    void StepSeconds(float seconds) { world.Step(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }

    Voskari::EventDomain::Core::EventSystem bus;
    FakeProvider provider;
    FakeWaveService waves;
    FakeCurrencyService currency;
    FakeAnalytics analytics;
    FakeStorageOperation operations;
    // Last, so that it goes first: its objects unsubscribe from the services above.
    Engine::Testing::CoreTestWorld world;
    EnemyManager* manager = nullptr;
    int spawned = 0;
    int died = 0;
    std::vector<int> flights;
};

} // namespace BattleTest
