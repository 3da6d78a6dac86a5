/*
 * Checks how HeroService derives health and attack from the upgrade sheet, the saved run state and
 * temporary boosts, using fakes for storage, waves and coins. Make fills the sheet, builds a real
 * upgrade service from it and hands that to the hero service, which then either starts afresh or
 * resumes a saved run. Saved state, passed waves and stages therefore have to be set before Make.
 * The fakes belong to the fixture and outlive the services that point to them.
 */
#include "game/services/core/HeroService.h"
#include "game/services/core/HeroUpgradeService.h"

#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/IHero.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataCollection.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::Hero::HeroDataModel;
using Tabulor::Generated::EquipmentlevelupdataCollection;
using Tabulor::Generated::EquipmentlevelupdataRow;

// Builds a sheet row with only the fields these tests need; a minStage of 0 means the row waits
// for no stage.
EquipmentlevelupdataRow Row(std::string item, std::string type, int level, int value, int minStage = 0)
{
    EquipmentlevelupdataRow row;
    row.itemid = std::move(item);
    row.upgradetype = std::move(type);
    row.level = level;
    row.value = value;
    row.minstage = minStage;
    return row;
}

class HeroServiceTest : public ::testing::Test
{
protected:
    HeroServiceTest()
    {
        // Factories for blank models, from which a service starts when the test has preset no
        // saved one.
        storage.makeFresh = [] { return std::make_shared<HeroDataModel>(); };
        upgradeStorage.makeFresh = [] {
            return std::make_shared<Services::Data::HeroUpgrade::HeroUpgradeDataModel>();
        };
    }

    // A service as start-up makes it, over an upgrade service built from the given sheet (nothing bought).
    std::unique_ptr<HeroService> Make(std::vector<EquipmentlevelupdataRow> rows)
    {
        // The sheet and the upgrade service are members shared by every call. A second Make
        // refills the one and replaces the other, so finish with an earlier hero service before
        // calling it again.
        sheet.SetItems(std::move(rows));
        database.Put<EquipmentlevelupdataCollection>(std::string(EquipmentlevelupdataCollection::ASSET_NAME),
                                                     &sheet);
        upgrades = std::make_unique<Services::Core::HeroUpgradeService>(&upgradeStorage, &coins, &waves);
        upgrades->Initialization(&database);
        auto service = std::make_unique<HeroService>(&storage, &operations, &bus, &waves);
        service->Initialization(upgrades.get());
        return service;
    }
    const HeroDataModel& Saved()
    {
        // Reads the model held by the fake storage; at() throws if no service has asked for it and
        // none was preset.
        return static_cast<const HeroDataModel&>(*storage.models.at(std::string(HeroDataModel::FILE_NAME)));
    }
    // Puts a run state in storage as if it had been read from a file: marked as saved, with no
    // change pending. Call it before Make.
    void PresetSaved(int health, int attack)
    {
        auto model = std::make_shared<HeroDataModel>();
        model->SaveHealth(health, attack);
        model->SetAsSaved();
        storage.Preset(std::string(HeroDataModel::FILE_NAME), model);
    }

    BattleTest::FakeStorage storage;
    BattleTest::FakeStorageOperation operations;
    BattleTest::FakeWaveService waves;
    BattleTest::FakeVariableDatabase database;
    Voskari::EventDomain::Core::EventSystem bus;
    EquipmentlevelupdataCollection sheet;
    BattleTest::FakeStorage upgradeStorage;
    BattleTest::FakeCurrencyService coins;
    std::unique_ptr<Services::Core::HeroUpgradeService> upgrades;
};

TEST_F(HeroServiceTest, BaseValuesComeFromTheLevelZeroRowsAndAreSavedWhileNoWaveIsCleared)
{
    const auto bare = Make({});
    // With no rows the base is 100 health and 0 attack.
    EXPECT_EQ(bare->BaseHealth(), 100);
    EXPECT_EQ(bare->BaseAttack(), 0);
    EXPECT_EQ(bare->CurrentAttack(), 0);
    EXPECT_EQ(Saved().Health(), 100);
    EXPECT_EQ(Saved().AttackInRun(), 0);
    // Starting with no wave cleared forces the fresh values out once.
    EXPECT_EQ(operations.forcedSaves, 1);

    // Level 0 counts (the first level-0 row of each item, typed by the item's first row); other levels,
    // and level-0 rows whose stage is not reached, do not.
    const auto upgraded =
        Make({Row("bow", "ATTACK", 1, 50), Row("bow", "Attack", 0, 12), Row("armor", "HP", 0, 40),
              Row("armor", "HP", 0, 99), Row("ring", "Damage", 0, 7, 3)});
    // Attack is the bow's level-0 value 12, without the 50 of level 1 and without the ring's 7,
    // which waits for stage 3. Health is 100 + 40; the second level-0 armor row, 99, is ignored.
    EXPECT_EQ(upgraded->BaseAttack(), 12);
    EXPECT_EQ(upgraded->BaseHealth(), 140);
    EXPECT_EQ(upgraded->CurrentAttack(), 12);
    EXPECT_EQ(Saved().Health(), 140);
    EXPECT_EQ(Saved().AttackInRun(), 12);

    // The boost raises the current maximum only, 140 + 10 = 150; refreshing the hero's values must
    // not fold it into the base.
    upgraded->ApplyTemporaryMaxHealthBoost(10);
    upgraded->UpdateHeroInfo();
    EXPECT_EQ(upgraded->BaseHealth(), 140);
    EXPECT_EQ(upgraded->CurrentMaxHealth(), 150);
}

TEST_F(HeroServiceTest, TheBoostReplacesTheOldOneAndEveryChangeIsAnnounced)
{
    const auto service = Make({});
    std::vector<int> announced;
    EventExtension::ListenToEvent<EEventType::UpdateMaxHealth>(
        bus, EventExtension::Handler<EEventType::UpdateMaxHealth>(
                 [&announced](int max) { announced.push_back(max); }));
    // Each boost is counted from the base of 100, so 15 after 10 gives 115 and not 125; removing
    // it announces 100 again.
    service->ApplyTemporaryMaxHealthBoost(10);
    service->ApplyTemporaryMaxHealthBoost(15);
    service->EnsureTemporaryMaxHealthBoost(15); // unchanged: nothing
    service->RemoveTemporaryMaxHealthBoost();
    EXPECT_EQ(announced, (std::vector<int>{110, 115, 100}));
}

TEST_F(HeroServiceTest, ShotTotalsRoundTheSinglePrecisionProductHalfToEven)
{
    const auto service = Make({});
    struct Case
    {
        int attack;
        std::vector<float> multipliers;
        int total;
    };
    // Ties go to the even neighbour: 5 * 1.5 = 7.5 becomes 8, while 3 * 1.5 = 4.5 becomes 4. An
    // empty list leaves the attack as it is.
    const Case cases[] = {{10, {1.0f, 2.5f}, 25}, {5, {1.0f, 1.5f}, 8}, {3, {1.0f, 1.5f}, 4}, {7, {}, 7}};
    int current = 0;
    for (const Case& c : cases) {
        // IncreaseAttack adds to what is there, so each case passes the difference: 10, then -5,
        // -2 and 4.
        service->IncreaseAttack(c.attack - current);
        current = c.attack;
        EXPECT_EQ(service->GetCurrentAttack(c.multipliers), c.total) << "attack " << c.attack;
    }
}

TEST_F(HeroServiceTest, AResumedStageTakesTheSavedRunStateAndNeverAnEmptyOne)
{
    struct Case
    {
        const char* what;
        bool preset;
        int savedHealth;
        int savedAttack;
        int attack; // CurrentAttack after start-up
        int health; // HealthInRun after start-up
        int saves;  // forced saves
    };
    // The sheet gives 10 attack and the base gives 100 health. A saved health of 0 discards the
    // whole run state, including its attack of 14, and the fresh values are then saved once.
    const Case cases[] = {
        {"a sound run state", true, 80, 14, 14, 80, 0},
        {"a missing or damaged file", false, 0, 0, 10, 100, 1},
        {"a file holding no health", true, 0, 14, 10, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the model of the previous case, so the missing-file case finds nothing.
        storage.models.clear();
        operations.forcedSaves = 0;
        // Cleared waves make start-up look for a saved run; with none cleared it would write the
        // base values instead.
        waves.passedWaves = 2;
        if (c.preset) {
            PresetSaved(c.savedHealth, c.savedAttack);
        }
        const auto service = Make({Row("bow", "Attack", 0, 10)});
        EXPECT_EQ(service->CurrentAttack(), c.attack);
        EXPECT_EQ(service->HealthInRun(), c.health);
        EXPECT_EQ(operations.forcedSaves, c.saves);
    }
}

// A hero that is also a scene component, so it can be destroyed with its object. Its health is a
// fixed 73, a value that can only have come from asking it.
class StubHero final : public Engine::Component, public Managements::Gameplay::IHero
{
public:
    void Initialize(IServiceProvider*) override {}
    void Setup() override {}
    bool IsMoving() const override { return false; }
    std::int32_t CurrentTileIndex() const override { return 0; }
    void SetCurrentTileIndex(std::int32_t) override {}
    Engine::Transform& Location() override { return GetTransform(); }
    Engine::Transform& DamagePoint() override { return GetTransform(); }
    std::int32_t Health() const override { return 73; }
    void Heal(std::int32_t) override {}
    void MoveTo(const std::vector<Managements::Gameplay::TileBase*>&, MoveDone) override {}
    void TakeDamage(std::int32_t) override {}
    void DoDestroy() override {}
    void SetData(Engine::Vector3, std::int32_t, Died) override {}
    void Attack(Engine::Transform&, AttackDone) override {}
    void Damage(std::int32_t) override {}
    void ResetRotation(Managements::Gameplay::TileBase&) override {}
    void ShowTrapParticle() override {}
};

TEST_F(HeroServiceTest, ADestroyedHeroIsNoLongerAsked)
{
    // The world is made first, since the hero is created as a scene object.
    Engine::Testing::CoreTestWorld world;
    const auto service = Make({});
    auto& hero = Engine::SceneObject::Create("Hero").AddComponent<StubHero>();
    service->RegisterHero(&hero);
    EXPECT_EQ(service->CurrentHealth(), 73);
    Engine::Destroy(&hero.Owner());
    // Between Destroy and the next step the service already answers 0 instead of asking the hero;
    // after the step the registered pointer reads as null as well.
    EXPECT_EQ(service->CurrentHealth(), 0);
    world.Step();
    EXPECT_EQ(service->CurrentHealth(), 0);
    EXPECT_EQ(service->Hero(), nullptr);
}

} // namespace
