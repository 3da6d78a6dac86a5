// Test doubles for the battle's services: a provider over a fixed set of services, and recording stand-ins
// for the wave, currency, analytics, hero, perk, level, storage and variable services. Each keeps what it
// was told so a test can check it; none of them saves anything.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "game/common/Numeric.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/managements/gameplay/DamageText.h"
#include "game/managements/gameplay/enemy/EnemyAnimationController.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/IWaveService.h"
#include "support/GivenServices.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace BattleTest {

// The battle tests' provider is the shared one.
using FakeProvider = GameTest::GivenServices;

// Serves waves from a table the test fills. The chosen stage, the passed stage and the passed
// waves are plain fields that a test may also set directly.
class FakeWaveService final : public Services::Abstraction::IWaveService
{
public:
    // One row per wave of the given stage: (enemy id, hp, damage, coin reward).
    void SetStage(std::int32_t stage, const std::vector<Tabulor::Generated::StagedataRow>& rows)
    {
        table[stage] = rows;
    }
    static Tabulor::Generated::StagedataRow Row(std::string enemy, std::int32_t hp, std::int32_t damage,
                                                std::int32_t coins)
    {
        // Fields without a parameter here keep the defaults of the generated row.
        Tabulor::Generated::StagedataRow row;
        row.enemyid = std::move(enemy);
        row.hp = hp;
        row.damage = damage;
        row.coinreward = coins;
        return row;
    }

    void ResetWaves() override { passedWaves = 0; }
    std::int32_t GetCurrentStageReward() override { return stageReward; }
    std::optional<std::string> GetEnemyId(std::int32_t) override { return std::nullopt; }
    std::optional<BoardSize> GetSizeOfBoard() override { return boardSize; }
    const StageTable& StageData() const override { return table; }
    std::int32_t ChoosedStage() const override { return chosenStage; }
    void SetChoosedStage(std::int32_t stage) override { chosenStage = stage; }
    std::int32_t PassedStage() const override { return passedStage; }
    std::int32_t PassedWavesCount() const override { return passedWaves; }
    // Waves are numbered from 1 while passedWaves starts at 0: after two AddWave calls the current
    // wave is 3.
    std::int32_t CurrentWave() const override { return passedWaves + 1; }
    std::int32_t LastDefeatedWave() const override { return 0; }
    void AddWave() override { ++passedWaves; }
    bool IsLastWave() const override
    {
        // With three rows, waves 1 and 2 are not the last and wave 3 is. A stage with no table
        // entry counts as being on its last wave, so a battle without data does not wait for more.
        const auto found = table.find(chosenStage);
        return found == table.end() || CurrentWave() >= static_cast<std::int32_t>(found->second.size());
    }
    void AddPassedStages() override
    {
        ++passedStageCalls;
        // Progress only moves forward. Passing stage 2 with passedStage at 0 makes it 3; passing
        // stage 1 again afterwards leaves it at 3, though the call is still counted.
        if (chosenStage >= passedStage) {
            passedStage = chosenStage + 1;
        }
    }
    const Engine::Sprite* GetStageSprite(std::int32_t) const override { return nullptr; }
    std::optional<Morvessa::Environment::EEnvironmentType> GetStageEnvironmentType(std::int32_t) const override
    {
        return environment;
    }
    std::optional<std::string> GetStageName(std::int32_t) const override { return std::nullopt; }

    StageTable table;
    std::optional<BoardSize> boardSize; // none: no board can be made for the stage
    std::int32_t chosenStage = 0;
    std::int32_t passedStage = 0;
    std::int32_t passedWaves = 0;
    std::int32_t stageReward = 0;
    std::optional<Morvessa::Environment::EEnvironmentType> environment; // every stage's
    int passedStageCalls = 0;
};

// Keeps balances in memory. Additions count, but TryRemoveCurrency refuses each request and leaves
// the balance alone, so nothing can be bought through this double.
class FakeCurrencyService final : public Services::Abstraction::Economy::ICurrencyService
{
public:
    void AddCurrency(Common::Enums::ECurrencyType type, std::int32_t amount) override { balances[type] += amount; }
    std::int32_t GetCurrency(Common::Enums::ECurrencyType type) const override
    {
        // Uses find and not the index operator, which would insert an entry and cannot be used in
        // a const method. A currency that was not added reads as 0.
        const auto found = balances.find(type);
        return found != balances.end() ? found->second : 0;
    }
    bool HaveCurrency(Common::Enums::ECurrencyType type, std::int32_t amount) const override
    {
        // An exact balance is enough: 10 held covers a price of 10.
        return GetCurrency(type) >= amount;
    }
    bool TryRemoveCurrency(Common::Enums::ECurrencyType, std::int32_t) override { return false; }

    std::map<Common::Enums::ECurrencyType, std::int32_t> balances;
};

// Records progression events in the order they arrive; custom events of any form are dropped.
class FakeAnalytics final : public IGameAnalyticService
{
public:
    struct Progression
    {
        Engine::Clients::ProgressionStatus status;
        int stage;
        int wave;
    };
    void CustomEvent(std::string_view) override {}
    void CustomEvent(std::string_view, std::string_view) override {}
    void CustomEvent(std::string_view, std::string_view, std::string_view) override {}
    void CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void CustomEvent(std::string_view, float) override {}
    void CustomEvent(std::string_view, std::string_view, float) override {}
    void CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view, float) override {}
    void CustomEvent(std::string_view, std::string_view, std::string_view, float) override {}
    void NewProgressionEvent(Engine::Clients::ProgressionStatus type, int stage, int wave) override
    {
        progressions.push_back({type, stage, wave});
    }

    std::vector<Progression> progressions;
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
    // Reads maxHealth, while BaseHealth reads baseHealth. The two fields are independent, so a
    // test that changes one has to change the other as well if they should agree.
    std::int32_t CurrentMaxHealth() const override { return maxHealth; }
    void Save(std::int32_t, std::int32_t) override {}
    std::int32_t HealthInRun() const override { return 100; }
    std::int32_t CurrentHealth() const override { return 0; }
    // CurrentAttack, BaseAttack and GetCurrentAttack all start from the same field, so
    // IncreaseAttack shows in each of them.
    std::int32_t CurrentAttack() const override { return attack; }
    std::int32_t ConstHealth() const override { return 100; }
    std::int32_t ConstAttack() const override { return 0; }
    void UpdateHeroInfo() override {}
    std::int32_t GetCurrentAttack(std::span<const float> multipliers) const override
    {
        // Leaves the product and its rounding to the shared helper, so the double has no rounding
        // of its own that could drift from it.
        return Common::Numeric::RoundedProduct(attack, multipliers);
    }
    std::int32_t BaseHealth() const override { return baseHealth; }
    std::int32_t BaseAttack() const override { return attack; }

    std::int32_t baseHealth = 100;
    std::int32_t attack = 10;
    std::int32_t maxHealth = 100;
    // The hero registered last, or null before that. It is a plain pointer, so the hero stays
    // owned elsewhere.
    Managements::Gameplay::IHero* registered = nullptr;
};

// Perks as a test sets them; spending is counted.
class FakePerkService final : public Services::Abstraction::IPerkService
{
public:
    // Empty even when perkCards is filled; AvailiblePerkDatas is the method that returns those.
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
    // The same number for whichever perk is asked about. It does not depend on the knife flag, so
    // a test that wants the knife to be reported has to set that too.
    std::int32_t GetPerkValue(Common::Enums::EPerkType) const override { return knifeDamage; }
    bool HasDoubleShootStage() const override { return doubleShot; }
    // Derived from the flag: one turn while doubleShot is set, none otherwise.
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
    // Only counts. The doubleShot flag stays set, so the remaining turns still read 1 after a turn
    // is spent, until the test clears the flag.
    void ConsumeDoubleShootTurn() override { ++doubleShotsSpent; }

    bool doubleShot = false;
    bool knife = false;
    std::int32_t knifeDamage = 0;
    bool preventBreakIce = false;
    // A factor, so 1 leaves the attack unchanged. The battle can overwrite it through
    // SetCurrentBonusAttackMultiplier.
    float bonus = 1.0f;
    int doubleShotsSpent = 0;
    int enemyHitsReported = 0;
    std::vector<Services::Data::TileAbilityData> tiles;
    std::vector<Services::Data::PerkAbilityData> perkCards;
    std::vector<Services::Data::StatAbilityData> stats;
};

// Reports the gameplay scene as the current one and counts requests to return to the menu without
// changing any scene.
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

class FakeStorageOperation final : public Voskari::StorageSystem::Abstraction::IStorageOperation
{
public:
    void AddLogErrorListener(ErrorListener) override {}
    void RemoveLogErrorListener(const ErrorListener&) override {}
    void DeletePersistStorage(const std::string&) override {}
    // Finishes without calling the callback it was given.
    Engine::Task<void> ReloadStorage(std::function<void()>) override { co_return; }
    bool ChangePersistStorage(bool) override { return false; }
    void StorageUpdate(float) override {}
    // Inside a save group a forced save waits for the group's end, as in the storage.
    void ForceSave() override
    {
        // The count goes up before the callback runs, so the callback already sees the current
        // save included. Inside a group neither happens.
        if (groupDepth == 0) {
            ++forcedSaves;
            if (onForcedSave) {
                onForcedSave();
            }
        }
    }
    void BeginSaveGroup() override { ++groupDepth; }
    void EndSaveGroup() override
    {
        // The depth is lowered first, because ForceSave does nothing unless it is 0. With two
        // nested groups the first end brings it from 2 to 1 and saves nothing; the second brings
        // it to 0 and saves once. That save happens even if none was asked for inside the group.
        if (--groupDepth == 0) {
            ForceSave();
        }
    }

    int forcedSaves = 0;
    // Open groups at the moment. Each BeginSaveGroup needs its EndSaveGroup, or forced saves stay
    // held back.
    int groupDepth = 0;
    // Called at each forced save that reaches the disk (a test looks at what it would write).
    std::function<void()> onForcedSave;
};

// Hands out one model per file name: the one given with Preset (as if read from a sound file), else a
// fresh one with its Initialization called (as for a missing or damaged file). Calls back at once.
class FakeStorage final : public Voskari::StorageSystem::Abstraction::IStorage
{
public:
    using IStorageItem = Voskari::StorageSystem::Abstraction::IStorageItem;
    using SerializedType = Voskari::StorageSystem::Abstraction::SerializedType;

    void Preset(const std::string& name, std::shared_ptr<IStorageItem> model) { models[name] = std::move(model); }

    std::string StorageRoot() const override { return "/"; }
    void LoadModel(const std::string& dataName, bool, const SerializedType& type, ModelCallback onLoad) override
    {
        // The index operator adds an empty entry for an unknown name, and the reference lets the
        // fresh model be stored straight into it. A second load of that name therefore gets the
        // same object, and Initialization is not run on it again.
        auto& model = models[dataName];
        if (model == nullptr && makeFresh) {
            model = makeFresh();
            model->Initialization();
        }
        (void)type;
        // Runs before LoadModel returns. The model is null when nothing was preset for the name
        // and makeFresh is not set.
        onLoad(model);
    }
    // This form loads nothing: it returns a default-made operation and does not look at the
    // models.
    ModelOperation LoadModel(const std::string&, bool, const SerializedType&) override { return {}; }
    Voskari::StorageSystem::Abstraction::DatabaseValue
    GetDatabaseValue(std::string_view, Voskari::StorageSystem::Abstraction::DatabaseValue value) override
    {
        // Hands back the value passed in, and SetDatabaseValue discards what it is given, so a
        // written value cannot be read again.
        return value;
    }
    void SetDatabaseValue(std::string_view, Voskari::StorageSystem::Abstraction::DatabaseValue) override {}
    void DeleteDatabaseValue(std::string_view, Voskari::StorageSystem::Abstraction::EDatabaseType) override {}

    std::map<std::string, std::shared_ptr<IStorageItem>> models;
    // Makes the fresh model of a name nothing was preset for.
    std::function<std::shared_ptr<IStorageItem>()> makeFresh;
};

// Data objects by key, each of one type.
class FakeVariableDatabase final : public Voskari::ResourceDomain::Abstraction::IVariableDatabase
{
public:
    // Keeps only the address, so the object must outlive its use through the database. The type
    // noted is the pointer's static type; for an object passed through a base pointer, that is the
    // base.
    template <class T>
    void Put(const std::string& key, const T* object)
    {
        // Replaces an earlier object under the same key. The index operator would not compile
        // here, since type_index has no default constructor.
        _objects.insert_or_assign(key, std::pair<const void*, std::type_index>(object, typeid(T)));
    }
    const void* GetDataObject(const std::string& key,
                              const Voskari::ResourceDomain::Data::DataObjectType& type) override
    {
        // The types must match exactly, because the stored pointer is untyped and the caller will
        // cast it. Asking for a base of the stored type gives null, as an unknown key does.
        const auto found = _objects.find(key);
        return found != _objects.end() && found->second.second == type.type ? found->second.first : nullptr;
    }
    std::optional<Voskari::ResourceDomain::Data::VariableValue> GetVariableValue(const std::string&) const override
    {
        return std::nullopt;
    }

private:
    std::map<std::string, std::pair<const void*, std::type_index>> _objects;
};

// Behaviours made fresh from their template on every take (enemy models, floating numbers); giving back
// destroys them. Counts what was taken.
class FakePool final : public Voskari::PoolDomain::Abstraction::IPool
{
public:
    void SetupBehaviorInitialization() override {}
    Engine::Component* GetGameComponent(const std::string&) override { return nullptr; }
    Engine::SceneObject* GetGameObject(const std::string&) override { return nullptr; }
    // Makes a new object from the template on each call and returns the component the battle works
    // with. An unknown key gives null and is not counted.
    Engine::Component* GetGameBehavior(const std::string& key) override
    {
        Engine::SceneObject* instance = Engine::Resources::Instantiate(key);
        if (instance == nullptr) {
            return nullptr;
        }
        ++taken[key];
        // The enemy controller is looked for first, then the floating text, so an object carrying
        // both would be handed out as the controller.
        if (auto* model = instance->GetComponent<Managements::Gameplay::Enemy::EnemyAnimationController>()) {
            return model;
        }
        return instance->GetComponent<Managements::Gameplay::DamageText>();
    }
    void AddGameObject(Engine::SceneObject& item, const std::string&) override { Engine::Destroy(&item); }
    // Destroys the whole object that owns the component, since GetGameBehavior made a whole object
    // to hand it out.
    void AddGameBehavior(Engine::Component& item, const std::string&) override { Engine::Destroy(&item.Owner()); }
    void AddGameBehavior(Voskari::PoolDomain::Abstraction::IPoolable& poolable) override
    {
        // IPoolable gives no way here to reach the scene object, so the cast goes across to the
        // component side of the same instance. A poolable that is not a component is left alone.
        if (auto* component = dynamic_cast<Engine::Component*>(&poolable)) {
            Engine::Destroy(&component->Owner());
        }
    }
    void AddGameComponent(Engine::Component& item, const std::string&) override { Engine::Destroy(&item.Owner()); }

    // Takes per key over the whole test. Giving an object back does not lower the number, so it is
    // not a count of live objects.
    std::map<std::string, int> taken;
};

} // namespace BattleTest
