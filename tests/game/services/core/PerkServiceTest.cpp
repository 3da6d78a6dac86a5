// The perk service: the card arithmetic, the unlocking, and each perk's life from its pick to its end.
#include "game/services/core/PerkService.h"

#include "engine/json/Json.h"
#include "game/common/extensions/EventExtension.h"
#include "support/BattleTestDoubles.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Common::Enums::EPerkType;
using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::ETileType;
using Services::Core::PerkService;
using Services::Data::AbilityDataCollection;

// Base health and attack a test sets; the boost and regeneration calls are recorded.
class RecordingHeroService final : public Services::Abstraction::IHeroService
{
public:
    void RegisterHero(Managements::Gameplay::IHero*) override {}
    void IncreaseAttack(std::int32_t) override {}
    void IncreaseMaxHealth(std::int32_t) override {}
    // Both this and EnsureTemporaryMaxHealthBoost set the boost and do not add to it, so the field
    // shows the last value passed.
    void ApplyTemporaryMaxHealthBoost(std::int32_t value) override { boost = value; }
    // Removals are counted because a boost of 0 alone cannot tell a removal from a boost that was
    // never given.
    void RemoveTemporaryMaxHealthBoost() override
    {
        boost = 0;
        ++boostRemovals;
    }
    void EnsureTemporaryMaxHealthBoost(std::int32_t value) override { boost = value; }
    void RegenerateHealth(std::int32_t value) override { regenerated.push_back(value); }
    // Health without the boost; CurrentMaxHealth is the one that includes it.
    std::int32_t MaxHealth() const override { return baseHealth; }
    std::int32_t CurrentMaxHealth() const override { return baseHealth + boost; }
    void Save(std::int32_t, std::int32_t) override {}
    std::int32_t HealthInRun() const override { return 0; }
    std::int32_t CurrentHealth() const override { return baseHealth; }
    // The current attack is separate from the base attack. A test that sets attack to 27 leaves
    // the base at 10, so the result shows which of the two the service used.
    std::int32_t CurrentAttack() const override { return attack; }
    std::int32_t ConstHealth() const override { return 100; }
    std::int32_t ConstAttack() const override { return 0; }
    void UpdateHeroInfo() override {}
    std::int32_t GetCurrentAttack(std::span<const float>) const override { return attack; }
    std::int32_t BaseHealth() const override { return baseHealth; }
    std::int32_t BaseAttack() const override { return baseAttack; }

    std::int32_t baseHealth = 100;
    std::int32_t baseAttack = 10;
    std::int32_t attack = 10;
    std::int32_t boost = 0;
    int boostRemovals = 0;
    std::vector<std::int32_t> regenerated;
};

// The sprite name is made from the stage, so a card with a minimum stage of 1 is recognised later
// as "S1".
Services::Data::CommonData Card(std::int32_t minStage, std::int32_t value)
{
    Services::Data::CommonData data;
    data.MinStage = minStage;
    data.Value = value;
    data.Sprite = "S" + std::to_string(minStage);
    return data;
}

class PerkServiceTest : public ::testing::Test
{
protected:
    // Builds a small catalogue in which some cards are open at stage 0 and others are not. The
    // health stat needs stage 1 and the coin tile stage 2, and health stands between two open
    // stats so that skipping it can be seen.
    PerkServiceTest()
    {
        for (int type = 0; type <= 9; ++type) {
            catalogue.PerkDatas.push_back({type == 9, static_cast<EPerkType>(type), Card(0, 1)});
        }
        catalogue.StatDatas = {{EStatType::attack, Card(0, 4)}, {EStatType::health, Card(1, 4)},
                               {EStatType::coin, Card(0, 5)}};
        catalogue.TileDatas = {{ETileType::Attack, Card(0, 2)}, {ETileType::Coin, Card(2, 5)}};
        perks.SetCatalogue(&catalogue);
    }

    // For events without arguments; they go over the same bus the service under test was given.
    template <EEventType Id>
    void Broadcast()
    {
        EventExtension::BroadcastEvent<Id>(bus);
    }

    // Looks through the list the service would offer now, so the answer changes as perks are
    // picked and used up.
    bool Offered(EPerkType type) const
    {
        for (const auto& perk : perks.GetAllowedPerkAbility()) {
            if (perk.PerkType == type) {
                return true;
            }
        }
        return false;
    }

    // The service gets the addresses of the bus, the waves and the hero, so these are declared
    // before it and destroyed after it.
    Voskari::EventDomain::Core::EventSystem bus;
    BattleTest::FakeWaveService waves;
    RecordingHeroService hero;
    AbilityDataCollection catalogue;
    PerkService perks{&waves, &bus, &hero, nullptr};
};

TEST(PerkArithmeticTest, DesignFactorIsTheDrawPlusTheNextWaveToOneDecimalTiesToEven)
{
    struct Case
    {
        float uniform;
        std::int32_t wave;
        float factor;
    } const cases[] = {
        {0.0f, 0, 1.0f}, {2.0f, 0, 3.0f}, {0.25f, 0, 1.2f}, {0.75f, 1, 2.8f}, {1.04f, 3, 5.0f}, {0.96f, 2, 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PerkService::DesignFactor(c.uniform, c.wave), c.factor) << c.uniform << " wave " << c.wave;
    }
}

TEST(PerkArithmeticTest, StatAndTileValuesCutAsTheCardsSayAndAZeroCardValueIsTheSmallestStep)
{
    // A stat is factor x base / value with the fraction dropped, so 2.5 x 10 / 4 = 6.25 gives 6. A
    // card value of 0 is taken as 1, which avoids the division by zero: 3 x 7 / 1 = 21.
    struct StatCase
    {
        float factor;
        std::int32_t base;
        std::int32_t value;
        std::int32_t result;
    } const stats[] = {
        {2.5f, 10, 4, 6},  // 6.25 cut
        {1.1f, 100, 4, 27}, // 110.0000x / 4 = 27.5 cut
        {3.0f, 7, 0, 21},  // value 0 counts as 1
        {1.0f, 0, 5, 0},
    };
    for (const StatCase& c : stats) {
        EXPECT_EQ(PerkService::StatValue(c.factor, c.base, c.value), c.result) << c.factor << " x " << c.base;
    }

    // The tile type chooses the formula. Attack is a multiplier, factor / value kept to one
    // decimal and never below 1.1, and the base plays no part: 3 / 2 = 1.5 with a base of 0. Coin
    // and health are amounts, factor x base / value cut to a whole number, as in 1.9 x 100 / 4 =
    // 47.5 to 47. A trap has no value and gives 0.
    struct TileCase
    {
        ETileType type;
        float factor;
        std::int32_t base;
        std::int32_t value;
        float result;
    } const tiles[] = {
        {ETileType::Attack, 2.0f, 0, 4, 1.1f},  // 0.5 is raised to 1.1
        {ETileType::Attack, 3.0f, 0, 2, 1.5f},
        {ETileType::Attack, 2.5f, 0, 2, 1.2f},  // 1.25 to even
        {ETileType::Attack, 2.0f, 0, 0, 2.0f},  // value 0 counts as 1
        {ETileType::Coin, 2.3f, 40, 5, 18.0f},  // 18.4 cut
        {ETileType::Health, 1.9f, 100, 4, 47.0f},
        {ETileType::Trap, 2.0f, 100, 4, 0.0f},
    };
    for (const TileCase& c : tiles) {
        EXPECT_FLOAT_EQ(PerkService::TileValue(c.type, c.factor, c.base, c.value), c.result)
            << static_cast<int>(c.type) << " f " << c.factor;
    }
}

TEST_F(PerkServiceTest, UnlockingKeepsCatalogueOrderUpToThePassedStageAndValuesDrawTheSeededFactor)
{
    // At stage 0 attack and coin are open and health is not. The size is asserted because index 1
    // is read next, and coin sits there only if the catalogue's order was kept.
    ASSERT_EQ(perks.AvailibleStatDatas().size(), 2u);
    EXPECT_EQ(perks.AvailibleStatDatas()[1].StatType, EStatType::coin);
    EXPECT_EQ(perks.AvailibleTilesData().size(), 1u);
    EXPECT_EQ(perks.GetStatValue(EStatType::health), 0) << "locked at stage 0";

    // The limit is inclusive: with stage 2 passed, the coin tile that needs stage 2 is open as
    // well. The catalogue is set again after the change, before the lists are read.
    waves.passedStage = 2;
    perks.SetCatalogue(&catalogue);
    EXPECT_EQ(perks.AvailibleStatDatas().size(), 3u);
    EXPECT_EQ(perks.AvailibleTilesData().size(), 2u);

    // Two generators with the same seed give the same draws. The test takes from the copy what the
    // service takes from its own, one draw per value and in the same order; an extra draw or a
    // swapped call would make the two drift apart.
    Engine::Random random(7);
    Engine::Random copy(7);
    perks.SetRandom(&random);
    waves.passedWaves = 1; // current wave 2
    const float f = PerkService::DesignFactor(copy.Range(0.0f, 2.0f), 2);
    // 100 is the hero's base health and 4 the health card's value.
    EXPECT_EQ(perks.GetStatValue(EStatType::health), PerkService::StatValue(f, 100, 4));
    const float g = PerkService::DesignFactor(copy.Range(0.0f, 2.0f), 2);
    // Compared with a base of 0, as an attack tile's multiplier does not depend on it.
    EXPECT_FLOAT_EQ(perks.GetTileValue(ETileType::Attack), PerkService::TileValue(ETileType::Attack, g, 0, 2));
    EXPECT_EQ(*perks.GetStatSprite(EStatType::health), "S1");
    EXPECT_EQ(perks.GetPerkSprite(EPerkType::HaloArmor)->substr(0, 1), "S");
}

TEST_F(PerkServiceTest, PerkValuesFollowTheHeroAndAnUnknownTypeGivesNothing)
{
    // Neither number divides evenly, so the cutting shows. A fifth of 13 is 2.6 and gives 2
    // poison, a tenth of 105 is 10.5 and gives 10 health, a twentieth is 5.25 and gives 5
    // regeneration; the unseen arrow doubles the attack to 26.
    hero.attack = 13;
    hero.baseHealth = 105;
    struct Case
    {
        // The last case is cast from 10, one past the types 0 to 9 in the catalogue, and has to
        // give 0.
        EPerkType type;
        std::int32_t value;
    } const cases[] = {
        {EPerkType::UnseenArrow, 26},    {EPerkType::UnseenArrowStage, 2}, {EPerkType::PoisonousArrowWave, 2},
        {EPerkType::FreezerArrow, 1},    {EPerkType::HaloArmor, 1},        {EPerkType::MaxHp, 10},
        {EPerkType::HpRegen, 5},         {EPerkType::ExtraDiceOneTime, 3}, {EPerkType::DoubleShootStage, 3},
        {static_cast<EPerkType>(10), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(perks.GetPerkValue(c.type), c.value) << static_cast<int>(c.type);
    }
    EXPECT_EQ(perks.GetTasRewardHealAmount(), 5);
}

// The charge is a limit of one, not a counter. While it is held the perk is taken off the offer,
// and using it up both announces the end and puts the perk back.
TEST_F(PerkServiceTest, HaloAbsorbsOneHitAndASecondPickDoesNotStack)
{
    int activated = 0;
    int deactivated = 0;
    EventExtension::ListenToEvent<EEventType::ActivateHaloArmor>(
        bus, EventExtension::Handler<EEventType::ActivateHaloArmor>([&activated](std::int32_t) { ++activated; }));
    EventExtension::ListenToEvent<EEventType::DeactivateHaloArmor>(
        bus, EventExtension::Handler<EEventType::DeactivateHaloArmor>([&deactivated] { ++deactivated; }));

    perks.ApplyPerk(EPerkType::HaloArmor);
    // The second pick leaves one charge but still sends the activation event, hence 2 activations
    // below against 1 deactivation.
    perks.ApplyPerk(EPerkType::HaloArmor);
    EXPECT_EQ(perks.GetHaloArmorCharges(), 1);
    EXPECT_FALSE(Offered(EPerkType::HaloArmor)) << "not repeatable while owned";
    EXPECT_TRUE(perks.TryConsumeHaloArmorCharge());
    // With no charge left the call says no and sends no second deactivation.
    EXPECT_FALSE(perks.TryConsumeHaloArmorCharge());
    EXPECT_EQ(activated, 2);
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(Offered(EPerkType::HaloArmor)) << "offered again once spent";
}

// A pick gives three turns, and the perk is owned exactly as long as turns remain.
TEST_F(PerkServiceTest, DoubleShotRunsOutAfterThreeHits)
{
    perks.ApplyPerk(EPerkType::DoubleShootStage);
    for (int hit = 1; hit <= 3; ++hit) {
        ASSERT_TRUE(perks.HasDoubleShootStage()) << "hit " << hit;
        perks.ConsumeDoubleShootTurn();
        EXPECT_EQ(perks.DoubleShootRemainingTurns(), 3 - hit);
    }
    EXPECT_FALSE(perks.HasDoubleShootStage());
    // One use too many must stop at 0 and not go to -1.
    perks.ConsumeDoubleShootTurn();
    EXPECT_EQ(perks.DoubleShootRemainingTurns(), 0);
}

// Either event ends the perk, so it is picked again before the second one is tried.
TEST_F(PerkServiceTest, FreezerArrowDropsAfterItsTurnOrTheEnemysDeath)
{
    perks.ApplyPerk(EPerkType::FreezerArrow);
    EXPECT_TRUE(perks.HasFreezeArrow());
    Broadcast<EEventType::FreezeTurnConsumed>();
    EXPECT_FALSE(perks.HasFreezeArrow());

    perks.ApplyPerk(EPerkType::FreezerArrow);
    Broadcast<EEventType::OnEnemyDie>();
    EXPECT_FALSE(perks.HasFreezeArrow());
}

// The poison has two parts that end at different times: the arrow, which is gone once the enemy's
// turn starts, and the damage per turn, which lasts until the enemy dies.
TEST_F(PerkServiceTest, PoisonIsAFifthOfTheAttackAndTicksOnlyAfterHitsThatGotThrough)
{
    hero.attack = 27;
    std::vector<std::int32_t> poison;
    EventExtension::ListenToEvent<EEventType::ApplyPoisonToEnemy>(
        bus, EventExtension::Handler<EEventType::ApplyPoisonToEnemy>(
                 [&poison](std::int32_t damage) { poison.push_back(damage); }));

    perks.ApplyPerk(EPerkType::PoisonousArrowWave);
    EXPECT_EQ(perks.PoisonDamage(), 5); // 0.2 x 27 = 5.4
    EXPECT_TRUE(perks.HasPoisonousArrow());
    Broadcast<EEventType::OnEnemyTurnStart>();
    EXPECT_FALSE(perks.HasPoisonousArrow()) << "the arrow carries it until the enemy's turn";
    // A completed attack alone does not tick. The hero's side has to report dealt damage first, so
    // the order of notice and event matters below.
    Broadcast<EEventType::EnemyAttackCompleted>(); // absorbed by the halo: no notice from the hero
    EXPECT_TRUE(poison.empty());
    perks.NotifyEnemyDealtDamageToHero();
    Broadcast<EEventType::EnemyAttackCompleted>();
    EXPECT_EQ(poison, std::vector<std::int32_t>{5});
    // Death ends the poison even though the notice and the completed attack follow in the right
    // order, so the next enemy does not inherit it.
    Broadcast<EEventType::OnEnemyDie>();
    perks.NotifyEnemyDealtDamageToHero();
    Broadcast<EEventType::EnemyAttackCompleted>();
    EXPECT_EQ(poison.size(), 1u) << "the wave ends with the enemy";
}

// The boost lives in the hero service and the flag and amount in the perk service; both have to be
// cleared together, or the hero would keep health that no perk accounts for.
TEST_F(PerkServiceTest, MaxHealthBoostIsRemovedAtDeathAndAtTheLevelsEnd)
{
    hero.baseHealth = 105;
    perks.ApplyPerk(EPerkType::MaxHp);
    // A tenth of 105 is 10.5, cut to 10.
    EXPECT_EQ(hero.boost, 10);
    EXPECT_TRUE(perks.HasMaxHpBoost());
    Broadcast<EEventType::OnPlayerDied>();
    EXPECT_EQ(hero.boost, 0);
    EXPECT_FALSE(perks.HasMaxHpBoost());
    EXPECT_EQ(perks.MaxHpBoostAmount(), 0);

    perks.ApplyPerk(EPerkType::MaxHp);
    Broadcast<EEventType::OnCloseLevel>();
    EXPECT_EQ(hero.boost, 0);
    // One removal per ending: the first from the death, the second from closing the level.
    EXPECT_EQ(hero.boostRemovals, 2);
}

TEST_F(PerkServiceTest, RegenerationHealsAtEachTurnStartAndGrowsByAFifthPerPick)
{
    // The first pick heals a twentieth of the base health and the second raises it by a fifth,
    // both cut. 100 gives 5 and then 6; 80 gives 4 and then 4.8, which stays 4; 19 gives 0.95,
    // which is 0, and a fifth more of nothing is still 0.
    struct Case
    {
        std::int32_t baseHealth;
        std::int32_t first;
        std::int32_t second;
    } const cases[] = {{100, 5, 6}, {80, 4, 4}, {19, 0, 0}};
    for (const Case& c : cases) {
        // A new service per case starts without earlier picks. The fixture's own service is on the
        // same bus but has not picked regeneration, so it adds no heal to the record.
        PerkService fresh(&waves, &bus, &hero, nullptr);
        fresh.SetCatalogue(&catalogue);
        hero.baseHealth = c.baseHealth;
        hero.regenerated.clear();
        fresh.ApplyPerk(EPerkType::HpRegen);
        EXPECT_EQ(fresh.HpRegenAmount(), c.first);
        fresh.ApplyPerk(EPerkType::HpRegen);
        EXPECT_EQ(fresh.HpRegenAmount(), c.second);
        EventExtension::BroadcastEvent<EEventType::OnPlayerTurnStart>(bus);
        // The whole list is compared, so a turn start must cause exactly one heal, at the grown
        // amount. For a base of 19 that is one call with 0.
        EXPECT_EQ(hero.regenerated, std::vector<std::int32_t>{c.second}) << c.baseHealth;
        EventExtension::BroadcastEvent<EEventType::OnPlayerDied>(bus);
        EXPECT_FALSE(fresh.HasHpRegen());
        // The death resets the number of picks as well as the perk: for 100 the value is 5 again,
        // not 6.
        EXPECT_EQ(fresh.GetPerkValue(EPerkType::HpRegen), c.first) << "the next pick counts as the first";
    }
}

TEST_F(PerkServiceTest, ExtraDiceLastThreeRollsAndTheLevelsEndClearsEverything)
{
    perks.ApplyPerk(EPerkType::ExtraDiceOneTime);
    // The count is read before each roll: three rolls use 2 + 1 = 3 dice, and the third uses the
    // perk up.
    for (int roll = 0; roll < 3; ++roll) {
        EXPECT_EQ(perks.GetDiceCount(2), 3);
        perks.OnDiceRolled();
    }
    EXPECT_EQ(perks.GetDiceCount(2), 2);
    // Perks of different kinds are held together here, so closing the level has to clear all of
    // them and not just the last one picked.
    perks.ApplyPerk(EPerkType::ExtraDiceStage);
    perks.ApplyPerk(EPerkType::UnseenArrowStage);
    perks.ApplyPerk(EPerkType::HaloArmor);
    EXPECT_EQ(perks.GetDiceCount(2), 3);

    Broadcast<EEventType::OnCloseLevel>();
    EXPECT_EQ(perks.GetDiceCount(2), 2);
    EXPECT_FALSE(perks.HasUnseenArrowStage());
    EXPECT_EQ(perks.GetHaloArmorCharges(), 0);
    // The full size shows that the halo, which is held back while owned, is on offer again.
    EXPECT_EQ(perks.GetAllowedPerkAbility().size(), catalogue.PerkDatas.size());
}

// The saved model "Perkdm.bin", loaded at construction and kept: two whole numbers, marked changed only by a
// new value, kept at 0 by a fresh model and by clearing; read back from its text.
TEST(PerkDataModelTest, TheServiceLoadsAndKeepsItsModelWhoseFieldsChangeOnlyWithANewValue)
{
    BattleTest::FakeStorage storage;
    // Set before the service is built, because its constructor already asks the storage for the
    // model.
    storage.makeFresh = [] { return std::make_shared<Services::Data::PerkDataModel>(); };
    BattleTest::FakeWaveService waves;
    // The bus and the hero are null here, so the constructor has to cope without them.
    PerkService perks(&waves, nullptr, nullptr, nullptr, &storage);
    ASSERT_NE(perks.PerkDataModel(), nullptr);
    EXPECT_TRUE(storage.models.contains("Perkdm.bin"));
    EXPECT_FALSE(perks.PerkDataModel()->IsEncrypt());
    EXPECT_FALSE(perks.PerkDataModel()->IsInvalid());

    // A model of its own, apart from the service's, so that the change mark is moved by the calls
    // below alone.
    Services::Data::PerkDataModel model;
    model.Initialization();
    model.ClearData();
    // Clearing a model that is already at 0 must not mark it as changed, or it would count as
    // needing a save.
    EXPECT_FALSE(model.IsChanged());
    EXPECT_EQ(Engine::Json::Write(model), R"({"_activeStageIndex":0,"_freezerTurnsRemaining":0})");
    model.SetActiveStageIndex(0);
    model.SetFreezerTurnsRemaining(0);
    EXPECT_FALSE(model.IsChanged()) << "the same value changes nothing";
    model.SetActiveStageIndex(3);
    EXPECT_TRUE(model.IsChanged());
    // Without this the mark left by the stage index would answer the next check, and the freezer
    // setter would go untested.
    model.SetAsSaved();
    model.SetFreezerTurnsRemaining(2);
    EXPECT_TRUE(model.IsChanged());

    // 3 and 2 differ from each other and from the fresh 0, so swapped or unread fields would be
    // noticed.
    Services::Data::PerkDataModel read;
    ASSERT_TRUE(Engine::Json::ReadInto(Engine::Json::Write(model), read));
    EXPECT_EQ(read.ActiveStageIndex(), 3);
    EXPECT_EQ(read.FreezerTurnsRemaining(), 2);
}

} // namespace
