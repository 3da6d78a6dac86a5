/*
 * Works out the hero's maximum health and attack and carries them through a run. UpdateHeroInfo
 * rebuilds them from the constant health, the upgrade bonuses and the temporary boost, and the
 * count of passed waves decides whether attack starts at its base or comes from the saved run. The
 * increase and boost methods then change the values in memory only; Save is reached from
 * UpdateHeroInfo alone. Initialization must come after the saved model has loaded, since it reads
 * that model.
 */
#include "game/services/core/HeroService.h"

#include "engine/log/Log.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/IHero.h"

#include <algorithm>
#include <string>

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::Hero::HeroDataModel;

HeroService::HeroService(Voskari::StorageSystem::Abstraction::IStorage* storage,
                         Voskari::StorageSystem::Abstraction::IStorageOperation* storageOperation,
                         Voskari::EventDomain::Abstraction::IEvent* eventController,
                         Services::Abstraction::IWaveService* waveService)
    : _storageOperation(storageOperation), _event(eventController), _waveService(waveService)
{
    if (storage != nullptr) {
        storage->LoadingModelAsync<HeroDataModel>(
            std::string(HeroDataModel::FILE_NAME), false,
            [this](std::shared_ptr<HeroDataModel> model) { _heroDataModel = std::move(model); });
    }
}

void HeroService::Initialization(Services::Abstraction::IHeroUpgradeService* heroUpgradeService)
{
    _heroUpgradeService = heroUpgradeService;
    UpdateHeroInfo();
}

HeroService::Bonuses HeroService::UpgradeBonuses() const
{
    Bonuses bonuses;
    if (_heroUpgradeService != nullptr) {
        bonuses.health = _heroUpgradeService->GetTotalHpBonus();
        bonuses.attack = _heroUpgradeService->GetTotalAttackBonus();
    }
    return bonuses;
}

// With a health bonus of 30 and a boost of 20, base health is CONST_HEALTH + 30 and the maximum
// CONST_HEALTH + 50; the base leaves the boost out.
void HeroService::UpdateHeroInfo()
{
    const Bonuses bonuses = UpgradeBonuses();
    const std::int32_t health = Common::Numeric::AddSaturating(CONST_HEALTH, bonuses.health);
    _baseAttack = bonuses.attack;
    _baseHealth = health;
    _currentMaxHealth = Common::Numeric::AddSaturating(health, _temporaryMaxHealthBoost);

    const std::int32_t passedWaves = _waveService != nullptr ? _waveService->PassedWavesCount() : 0;
    // No wave passed means the stage starts afresh: attack gained in an earlier run is dropped,
    // and the starting values overwrite the saved ones at once.
    if (passedWaves <= 0) {
        _currentAttack = _baseAttack;
        Save(_currentMaxHealth, _baseAttack);
        return;
    }
    // The null test must come first, as the other tests read the model. Saved health must be above
    // 0, while a saved attack of 0 is accepted.
    const bool unusable = _heroDataModel == nullptr || _heroDataModel->IsFresh() ||
                          _heroDataModel->Health() <= 0 || _heroDataModel->AttackInRun() < 0;
    if (unusable) {
        Engine::Log::Warning("[HeroService] The saved hero run state is missing or damaged; the stage resumes "
                             "from the base health and attack");
        _currentAttack = _baseAttack;
        Save(_currentMaxHealth, _baseAttack);
        return;
    }
    // Only attack is taken from the save, and nothing is written back. The maximum health was
    // already rebuilt above, and the saved health stays available through HealthInRun.
    _currentAttack = _heroDataModel->AttackInRun();
}

void HeroService::Save(std::int32_t health, std::int32_t attack)
{
    if (_heroDataModel == nullptr) {
        return;
    }
    _heroDataModel->SaveHealth(health, attack);
    if (_storageOperation != nullptr) {
        _storageOperation->ForceSave();
    }
}

void HeroService::RegisterHero(Managements::Gameplay::IHero* hero)
{
    _hero = Engine::Ref<Managements::Gameplay::IHero>(hero);
}

// Raises the run's attack without touching _baseAttack, saving or broadcasting; the next
// UpdateHeroInfo replaces the result.
void HeroService::IncreaseAttack(std::int32_t value)
{
    _currentAttack = Common::Numeric::AddSaturating(_currentAttack, value);
}

void HeroService::IncreaseMaxHealth(std::int32_t value)
{
    _currentMaxHealth = Common::Numeric::AddSaturating(_currentMaxHealth, value);
}

// The old boost is taken off before the new one goes on, so boosts replace each other instead of
// adding up: a maximum of 120 that includes 20 becomes 100, then 150 with a boost of 50.
void HeroService::ApplyTemporaryMaxHealthBoost(std::int32_t value)
{
    const std::int32_t withoutBoost =
        Common::Numeric::SubtractSaturating(_currentMaxHealth, std::max(_temporaryMaxHealthBoost, 0));
    _currentMaxHealth = Common::Numeric::AddSaturating(withoutBoost, value);
    _temporaryMaxHealthBoost = value;
    BroadcastMaxHealth();
}

void HeroService::EnsureTemporaryMaxHealthBoost(std::int32_t value)
{
    // An unchanged boost returns early, so repeated calls do not broadcast the maximum again.
    if (value == _temporaryMaxHealthBoost) {
        return;
    }
    ApplyTemporaryMaxHealthBoost(value);
}

// Clearing the stored boost makes a second call subtract 0; it still broadcasts.
void HeroService::RemoveTemporaryMaxHealthBoost()
{
    _currentMaxHealth = Common::Numeric::SubtractSaturating(_currentMaxHealth, _temporaryMaxHealthBoost);
    _temporaryMaxHealthBoost = 0;
    BroadcastMaxHealth();
}

// Changes no health here; the amount only goes out as an event for listeners to apply.
void HeroService::RegenerateHealth(std::int32_t value)
{
    EventExtension::BroadcastEvent<EEventType::RegeneratePlayerHealth>(*_event, value);
}

void HeroService::BroadcastMaxHealth()
{
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(*_event, _currentMaxHealth);
}

// Health from the saved run, whereas CurrentHealth asks the registered hero; each gives 0 when its
// source is absent.
std::int32_t HeroService::HealthInRun() const
{
    return _heroDataModel != nullptr ? _heroDataModel->Health() : 0;
}

std::int32_t HeroService::CurrentHealth() const
{
    const Managements::Gameplay::IHero* hero = _hero.Get();
    return hero != nullptr ? hero->Health() : 0;
}

// The multipliers shape only the returned number; _currentAttack stays as it is, so they do not
// build up from call to call.
std::int32_t HeroService::GetCurrentAttack(std::span<const float> multipliers) const
{
    return Common::Numeric::RoundedProduct(_currentAttack, multipliers);
}
