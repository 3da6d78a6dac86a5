// A headless battle without dice: the game's gameplay scene, loaded and started by GameplaySceneRun in a
// CoreTestWorld (seed 12345, manual clock), with its dice manager left out, over recording services. The
// stage is stage 0 on the ring board of 3 x 4 (a ring of 10 tiles; no tile service, so no action tiles but
// home) with the waves a test gives. A test lays the action tiles it needs, drives the turn loop's
// callbacks (a throw's sum, a landing) and steps frames; the fixture finds the board, the enemy manager,
// the turn loop, the battle interface and the hero in the scene.
#pragma once

#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/GameManager.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IPerkService.h"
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

// Stage 0 on a board of the given size; one row per wave.
class RingWaveService final : public Services::Abstraction::IWaveService
{
public:
    void ResetWaves() override { passedWaves = 0; }
    std::int32_t GetCurrentStageReward() override { return 0; }
    std::optional<std::string> GetEnemyId(std::int32_t) override { return std::nullopt; }
    std::optional<BoardSize> GetSizeOfBoard() override { return size; }
    const StageTable& StageData() const override { return table; }
    std::int32_t ChoosedStage() const override { return 0; }
    void SetChoosedStage(std::int32_t) override {}
    std::int32_t PassedStage() const override { return passedStage; }
    std::int32_t PassedWavesCount() const override { return passedWaves; }
    std::int32_t CurrentWave() const override { return passedWaves + 1; }
    std::int32_t LastDefeatedWave() const override { return 0; }
    void AddWave() override { ++passedWaves; }
    bool IsLastWave() const override
    {
        const auto found = table.find(0);
        return found == table.end() || CurrentWave() >= static_cast<std::int32_t>(found->second.size());
    }
    void AddPassedStages() override { ++passedStage; }
    const Engine::Sprite* GetStageSprite(std::int32_t) const override { return nullptr; }
    std::optional<Morvessa::Environment::EEnvironmentType> GetStageEnvironmentType(std::int32_t) const override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetStageName(std::int32_t) const override { return std::nullopt; }

    StageTable table;
    std::optional<BoardSize> size = BoardSize(3, 4);
    std::int32_t passedStage = 0;
    std::int32_t passedWaves = 0;
};

// Base health 100 unless a test sets it, the attack a test sets; shots follow the one numeric rule.
class FakeHeroService final : public Services::Abstraction::IHeroService
{
public:
    void RegisterHero(Managements::Gameplay::IHero* hero) override { registered = hero; }
    void IncreaseAttack(std::int32_t value) override { attack += value; }
    void IncreaseMaxHealth(std::int32_t) override {}
    void ApplyTemporaryMaxHealthBoost(std::int32_t) override {}
    void RemoveTemporaryMaxHealthBoost() override {}
    void EnsureTemporaryMaxHealthBoost(std::int32_t) override {}
    void RegenerateHealth(std::int32_t) override {}
    std::int32_t MaxHealth() const override { return 0; }
    std::int32_t CurrentMaxHealth() const override { return maxHealth; }
    void Save(std::int32_t, std::int32_t) override {}
    std::int32_t HealthInRun() const override { return 100; }
    std::int32_t CurrentHealth() const override { return 0; }
    std::int32_t CurrentAttack() const override { return attack; }
    std::int32_t ConstHealth() const override { return 100; }
    std::int32_t ConstAttack() const override { return 0; }
    void UpdateHeroInfo() override {}
    std::int32_t GetCurrentAttack(std::span<const float> multipliers) const override
    {
        return Common::Numeric::RoundedProduct(attack, multipliers);
    }
    std::int32_t BaseHealth() const override { return baseHealth; }
    std::int32_t BaseAttack() const override { return attack; }

    std::int32_t baseHealth = 100;
    std::int32_t attack = 10;
    std::int32_t maxHealth = 100;
    Managements::Gameplay::IHero* registered = nullptr;
};

// Perks as a test sets them; spending is counted.
class FakePerkService final : public Services::Abstraction::IPerkService
{
public:
    std::vector<Services::Data::PerkAbilityData> GetAllowedPerkAbility() const override { return {}; }
    std::int32_t GetTasRewardHealAmount() const override { return 5; }
    const std::vector<Services::Data::TileAbilityData>& AvailibleTilesData() const override { return tiles; }
    std::int32_t GetStatValue(Common::Enums::EStatType) override { return 0; }
    float GetTileValue(Managements::Gameplay::ETileType) override { return 0.0f; }
    const std::vector<Services::Data::PerkAbilityData>& AvailiblePerkDatas() const override { return perkCards; }
    const std::vector<Services::Data::StatAbilityData>& AvailibleStatDatas() const override { return stats; }
    void ApplyPerk(Common::Enums::EPerkType) override {}
    std::int32_t GetDiceCount(std::int32_t defaultCount) const override { return defaultCount; }
    void ResetStagePerks() override {}
    void OnDiceRolled() override {}
    bool HasMaxHpBoost() const override { return false; }
    bool HasHpRegen() const override { return false; }
    void ConsumePoisonousArrow() override {}
    const std::string* GetPerkSprite(Common::Enums::EPerkType) const override { return nullptr; }
    const std::string* GetStatSprite(Common::Enums::EStatType) const override { return nullptr; }
    std::int32_t GetPerkValue(Common::Enums::EPerkType) const override { return knifeDamage; }
    bool HasDoubleShootStage() const override { return doubleShot; }
    std::int32_t DoubleShootRemainingTurns() const override { return doubleShot ? 1 : 0; }
    bool HasUnseenArrowStage() const override { return knife; }
    bool PreventBreakIce() const override { return preventBreakIce; }
    void SetPreventBreakIce(bool value) override { preventBreakIce = value; }
    bool HasPoisonousArrow() const override { return false; }
    bool HasFreezeArrow() const override { return false; }
    float CurrentBonusAttackMultiplier() const override { return bonus; }
    void SetCurrentBonusAttackMultiplier(float value) override { bonus = value; }
    float TargetPairedTasAttackMultiplier() const override { return 1.5f; }
    bool TryConsumeHaloArmorCharge() override { return false; }
    std::int32_t GetHaloArmorCharges() const override { return 0; }
    void NotifyEnemyDealtDamageToHero() override { ++enemyHitsReported; }
    void ConsumeDoubleShootTurn() override { ++doubleShotsSpent; }

    bool doubleShot = false;
    bool knife = false;
    std::int32_t knifeDamage = 0;
    bool preventBreakIce = false;
    float bonus = 1.0f;
    int doubleShotsSpent = 0;
    int enemyHitsReported = 0;
    std::vector<Services::Data::TileAbilityData> tiles;
    std::vector<Services::Data::PerkAbilityData> perkCards;
    std::vector<Services::Data::StatAbilityData> stats;
};

class FakeLevelService final : public Services::Abstraction::ILevelService
{
public:
    void LoadGamePlayScene() override {}
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override { ++backToMenu; }
    bool IsGameplayScene() const override { return true; }
    bool IsMainMenu() const override { return false; }

    int backToMenu = 0;
};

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
    RingWaveService waves;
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
