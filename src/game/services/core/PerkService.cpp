/*
 * Works out which ability cards can be offered and what they are worth, and keeps the state of the
 * perks the hero owns. SetCatalogue copies the unlocked cards, the value methods reckon from hero
 * and wave figures, and ApplyPerk records a perk and starts its effect. Ownership sits in
 * _ownedPerks, while counters and flags beside it hold the uses, turns or charges left. Turn,
 * death and level events, together with the consuming methods, then wear the effects down or end
 * them.
 */
#include "game/services/core/PerkService.h"

#include "engine/log/Log.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/audio/EGameplayAudio.h"

#include <algorithm>
#include <string>

namespace Services::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

namespace {

// A card's Value as a divisor: 0 (or a negative, which no row may hold) is the smallest step, 1.
std::int32_t Divisor(std::int32_t cardValue)
{
    return cardValue > 0 ? cardValue : 1;
}

// Returns a pointer into the vector, or null when no entry matches, so the result is good until
// the vector changes. With several entries of one type the first in list order wins.
template <class Entry, class Type, class Member>
const Entry* FirstOfType(const std::vector<Entry>& entries, Type type, Member member)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.*member == type; });
    return found != entries.end() ? &*found : nullptr;
}

template <class Entry>
std::vector<Entry> Unlocked(const std::vector<Entry>& entries, std::int32_t passedStage)
{
    std::vector<Entry> unlocked;
    // A card with MinStage 3 is in at passed stage 3 and out at 2.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(unlocked),
                 [passedStage](const Entry& entry) { return entry.data.MinStage <= passedStage; });
    return unlocked;
}

} // namespace

PerkService::PerkService(Abstraction::IWaveService* waveService, IEvent* eventController,
                         Abstraction::IHeroService* heroService, System::Audio::IAudioEffect* audioEffect,
                         Voskari::StorageSystem::Abstraction::IStorage* storage)
    : _waveService(waveService), _event(eventController), _heroService(heroService), _audioEffect(audioEffect)
{
    if (storage != nullptr) {
        // The model comes through a callback, so _perkDataModel may still be empty when the
        // constructor returns.
        storage->LoadingModelAsync<Data::PerkDataModel>(
            std::string(Data::PerkDataModel::FILE_NAME), false,
            [this](std::shared_ptr<Data::PerkDataModel> model) { _perkDataModel = std::move(model); });
    }
    IEvent& bus = *_event;
    _connections.push_back(
        EventExtension::Connect<EEventType::OnCloseLevel, &PerkService::ResetStagePerks>(bus, this));
    _connections.push_back(
        EventExtension::Connect<EEventType::FreezeTurnConsumed, &PerkService::FreezeTurnConsumed>(bus, this));
    _connections.push_back(
        EventExtension::Connect<EEventType::OnEnemyDie, &PerkService::OnEnemyDie>(bus, this));
    // The player's death ends the two health perks, MaxHp and HpRegen; the other perks do not
    // react to it here.
    _connections.push_back(
        EventExtension::Connect<EEventType::OnPlayerDied, &PerkService::CheckAndResetMaxHpBoost>(bus, this));
    _connections.push_back(
        EventExtension::Connect<EEventType::OnPlayerTurnStart, &PerkService::OnPlayerTurnStart>(bus, this));
    _connections.push_back(
        EventExtension::Connect<EEventType::OnEnemyTurnStart, &PerkService::OnEnemyTurnStart>(bus, this));
    _connections.push_back(
        EventExtension::Connect<EEventType::EnemyAttackCompleted, &PerkService::EnemyAttackCompleted>(bus,
                                                                                                      this));
}

void PerkService::Initialization(IVariableDatabase* variableDatabase)
{
    const Data::AbilityDataCollection* catalogue = nullptr;
    if (variableDatabase != nullptr) {
        catalogue = variableDatabase->GetDataObject<Data::AbilityDataCollection>(
            std::string(Data::AbilityDataCollection::ASSET_NAME));
    }
    if (catalogue == nullptr) {
        Engine::Log::Warning("AbilityDataCollection not found: no cards are offered");
    }
    SetCatalogue(catalogue);
}

void PerkService::SetCatalogue(const Data::AbilityDataCollection* catalogue)
{
    _abilityDataCollection = catalogue;
    // Emptied before the null test, so no cards of a former catalogue stay on offer.
    _availibleTilesData.clear();
    _availiblePerkDatas.clear();
    _availibleStatDatas.clear();
    if (catalogue == nullptr) {
        return;
    }
    // The passed stage is read once here: cards reached later join the lists at the next
    // SetCatalogue call. Without a wave service it counts as 0.
    const std::int32_t passed = _waveService != nullptr ? _waveService->PassedStage() : 0;
    _availibleTilesData = Unlocked(catalogue->TileDatas, passed);
    _availiblePerkDatas = Unlocked(catalogue->PerkDatas, passed);
    _availibleStatDatas = Unlocked(catalogue->StatDatas, passed);
}

// Adds the wave, counted from 1, to the random part and rounds to tenths: 0.73 in wave 0 gives
// 1.73, then 1.7. The saturating addition keeps the highest wave number from overflowing.
float PerkService::DesignFactor(float uniform, std::int32_t currentWave)
{
    const float wave = static_cast<float>(Common::Numeric::AddSaturating(currentWave, 1));
    return Common::Numeric::RoundHalfEvenToTenth(uniform + wave);
}

// The card's value divides, so a higher one means a smaller gain: factor 1.7, base 100 and card
// value 20 give 170 / 20 = 8.5, cut to 8. Divisor rules out a division by zero.
std::int32_t PerkService::StatValue(float factor, std::int32_t base, std::int32_t cardValue)
{
    const float product = factor * static_cast<float>(base);
    return Common::Numeric::TruncateToInt(product / static_cast<float>(Divisor(cardValue)));
}

// Attack tiles ignore base and keep one decimal: factor 3.4 with card value 2 gives 1.7, raised to
// MIN_ATTACK_TILE_VALUE if that is higher. Coin and health tiles follow StatValue and hold whole
// numbers; other types are worth 0.
float PerkService::TileValue(ETileType type, float factor, std::int32_t base, std::int32_t cardValue)
{
    switch (type) {
    case ETileType::Attack:
        return std::max(MIN_ATTACK_TILE_VALUE,
                        Common::Numeric::RoundHalfEvenToTenth(factor / static_cast<float>(Divisor(cardValue))));
    case ETileType::Coin:
    case ETileType::Health:
        return static_cast<float>(StatValue(factor, base, cardValue));
    default:
        return 0.0f;
    }
}

// Draws a new random number at each call, so asking twice for the same card can give two values. A
// caller that shows a value and later grants it has to keep the first result. In wave 0 the factor
// lies between 1.0 and 3.0.
float PerkService::GetDesignFactor()
{
    const std::int32_t wave = _waveService != nullptr ? _waveService->CurrentWave() : 0;
    return DesignFactor(_random->Range(0.0f, 2.0f), wave);
}

// An owned perk is offered again only if it is repeatable. One erased from _ownedPerks, such as
// HaloArmor after its last charge, comes back on offer.
std::vector<Data::PerkAbilityData> PerkService::GetAllowedPerkAbility() const
{
    std::vector<Data::PerkAbilityData> allowed;
    std::copy_if(_availiblePerkDatas.begin(), _availiblePerkDatas.end(), std::back_inserter(allowed),
                 [this](const Data::PerkAbilityData& perk) { return !Owns(perk.PerkType) || perk.IsRepeatable; });
    return allowed;
}

std::int32_t PerkService::GetTasRewardHealAmount() const
{
    // A twentieth in whole numbers: base health 119 gives 5.
    return _heroService != nullptr ? _heroService->BaseHealth() / 20 : 0;
}

std::int32_t PerkService::GetStatValue(EStatType type)
{
    const Data::StatAbilityData* card = FirstOfType(_availibleStatDatas, type, &Data::StatAbilityData::StatType);
    // Drawn before the card is checked, so a missing card uses up a random number as well and
    // later draws do not depend on which cards are unlocked.
    const float factor = GetDesignFactor();
    if (card == nullptr) {
        return 0;
    }
    std::int32_t base = 0;
    switch (type) {
    case EStatType::attack:
        base = _heroService != nullptr ? _heroService->BaseAttack() : 0;
        break;
    case EStatType::health:
        base = _heroService != nullptr ? _heroService->BaseHealth() : 0;
        break;
    case EStatType::coin:
        base = _waveService != nullptr ? _waveService->GetCurrentStageReward() : 0;
        break;
    default:
        return 0;
    }
    return StatValue(factor, base, card->data.Value);
}

float PerkService::GetTileValue(ETileType type)
{
    const Data::TileAbilityData* card = FirstOfType(_availibleTilesData, type, &Data::TileAbilityData::TileType);
    const float factor = GetDesignFactor();
    if (card == nullptr) {
        return 0.0f;
    }
    // Attack leaves base at 0, since TileValue does not use it for that type.
    std::int32_t base = 0;
    if (type == ETileType::Coin) {
        base = _waveService != nullptr ? _waveService->GetCurrentStageReward() : 0;
    } else if (type == ETileType::Health) {
        base = _heroService != nullptr ? _heroService->BaseHealth() : 0;
    }
    return TileValue(type, factor, base, card->data.Value);
}

// The amount the next HpRegen card will set, worked out without changing anything. The first is 5%
// of base health and later ones add a fifth, cut to a whole number: base health 100 gives 5, then
// 6, then 7. GetPerkValue reports the same figure that ApplyPerk stores.
std::int32_t PerkService::NextHpRegenAmount() const
{
    if (_hpRegenEnabledFirstTime) {
        const std::int32_t base = _heroService != nullptr ? _heroService->BaseHealth() : 0;
        return Common::Numeric::TruncateToInt(0.05f * static_cast<float>(base));
    }
    return Common::Numeric::AddSaturating(
        _hpRegenAmount, Common::Numeric::TruncateToInt(0.2f * static_cast<float>(_hpRegenAmount)));
}

// Reckons from the hero's figures at the time of the call. The arrow damage follows the current
// attack: with 50, UnseenArrow gives 100 and the poison 10. MaxHp follows base health: 200 gives
// 20.
std::int32_t PerkService::GetPerkValue(EPerkType type) const
{
    const std::int32_t attack = _heroService != nullptr ? _heroService->CurrentAttack() : 0;
    const std::int32_t baseHealth = _heroService != nullptr ? _heroService->BaseHealth() : 0;
    switch (type) {
    case EPerkType::UnseenArrow:
        return Common::Numeric::TruncateToInt(2.0 * static_cast<double>(attack));
    case EPerkType::UnseenArrowStage:
    case EPerkType::PoisonousArrowWave:
        return Common::Numeric::TruncateToInt(0.2f * static_cast<float>(attack));
    case EPerkType::FreezerArrow:
    case EPerkType::HaloArmor:
        return 1;
    case EPerkType::MaxHp:
        return Common::Numeric::TruncateToInt(0.1f * static_cast<float>(baseHealth));
    case EPerkType::HpRegen:
        return NextHpRegenAmount();
    case EPerkType::ExtraDiceOneTime:
    case EPerkType::ExtraDiceStage:
    case EPerkType::DoubleShootStage:
        return 3;
    }
    return 0;
}

void PerkService::ApplyPerk(EPerkType type)
{
    Engine::Log::InfoF("Applied ExtraDiceOneTime perk: {0}", PerkTypeName(type));
    // Recorded before the switch, so the perk is already owned when the events below go out.
    // ExtraDiceStage needs nothing more, since GetDiceCount asks Owns.
    _ownedPerks.insert(type);
    switch (type) {
    case EPerkType::ExtraDiceOneTime:
        Engine::Log::Info("Applied ExtraDiceOneTime perk");
        // Uses add up when the card is taken again before the earlier ones are spent.
        _extraDiceRemainingUses = Common::Numeric::AddSaturating(_extraDiceRemainingUses, EXTRA_DICE_USES);
        break;
    case EPerkType::ExtraDiceStage:
    case EPerkType::UnseenArrowStage:
    case EPerkType::FreezerArrow:
        break;
    case EPerkType::UnseenArrow: {
        const std::int32_t value = GetPerkValue(EPerkType::UnseenArrow);
        _damageUnseenArrowPerk = static_cast<float>(value);
        EventExtension::BroadcastEvent<EEventType::PerkShootArrow>(*_event, value);
        break;
    }
    case EPerkType::DoubleShootStage:
        _doubleShootRemainingTurns = Common::Numeric::AddSaturating(_doubleShootRemainingTurns, DOUBLE_SHOOT_TURNS);
        break;
    case EPerkType::PoisonousArrowWave:
        _poisonousArrowWaveActive = true;
        // The damage is fixed from the attack at this moment; a later change of attack does not
        // alter it until the perk is applied again.
        _poisonDamage = GetPerkValue(EPerkType::PoisonousArrowWave);
        break;
    case EPerkType::HaloArmor:
        // Set and not added: taking the perk again refills the charges instead of stacking them.
        _haloArmorCharges = HALO_ARMOR_CHARGES;
        EventExtension::BroadcastEvent<EEventType::ActivateHaloArmor>(*_event, _haloArmorCharges);
        break;
    case EPerkType::MaxHp:
        _maxHpBoostAmount = Common::Numeric::AddSaturating(_maxHpBoostAmount, GetPerkValue(EPerkType::MaxHp));
        EventExtension::BroadcastEvent<EEventType::ShowHealthEffect>(*_event);
        _audioEffect->PlaySound(
            std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::Heal});
        if (_heroService != nullptr) {
            // The hero service is given the running total and not the step: with base health 100,
            // that is 10 after the first card and 20 after the second.
            _heroService->ApplyTemporaryMaxHealthBoost(_maxHpBoostAmount);
        }
        break;
    case EPerkType::HpRegen:
        // Must come before the flag is cleared: the other way round, a first card would take the
        // growth branch and raise an amount of 0 by a fifth, which is still 0.
        _hpRegenAmount = NextHpRegenAmount();
        _hpRegenEnabledFirstTime = false;
        break;
    }
    BroadcastPerkChosen();
}

// The fixed count replaces defaultCount and is not added to it; owning the stage perk and having
// uses left do not stack.
std::int32_t PerkService::GetDiceCount(std::int32_t defaultCount) const
{
    return Owns(EPerkType::ExtraDiceStage) || _extraDiceRemainingUses > 0 ? EXTRA_DICE_USES : defaultCount;
}

void PerkService::OnDiceRolled()
{
    if (_extraDiceRemainingUses <= 0) {
        return;
    }
    --_extraDiceRemainingUses;
    BroadcastPerkChosen();
}

// Tells the caller whether a charge took the hit. With 2 charges, the first hit sends
// HaloArmorAbsorbedHit with 1 left; the second sends DeactivateHaloArmor instead and drops the
// perk.
bool PerkService::TryConsumeHaloArmorCharge()
{
    if (_haloArmorCharges <= 0) {
        return false;
    }
    --_haloArmorCharges;
    if (_haloArmorCharges == 0) {
        _ownedPerks.erase(EPerkType::HaloArmor);
        EventExtension::BroadcastEvent<EEventType::DeactivateHaloArmor>(*_event);
    } else {
        EventExtension::BroadcastEvent<EEventType::HaloArmorAbsorbedHit>(*_event, _haloArmorCharges);
    }
    return true;
}

// The perk goes with its last turn. With no turns left nothing is erased, yet OnPerkChosen is
// still sent.
void PerkService::ConsumeDoubleShootTurn()
{
    if (_doubleShootRemainingTurns > 0) {
        --_doubleShootRemainingTurns;
        if (_doubleShootRemainingTurns == 0) {
            _ownedPerks.erase(EPerkType::DoubleShootStage);
        }
    }
    BroadcastPerkChosen();
}

// Searches the whole catalogue and not the unlocked lists, so a card still locked has its sprite
// too. The pointer leads into the catalogue's own entry and must not be kept longer than the
// catalogue.
const std::string* PerkService::GetPerkSprite(EPerkType type) const
{
    if (_abilityDataCollection == nullptr) {
        return nullptr;
    }
    const Data::PerkAbilityData* entry =
        FirstOfType(_abilityDataCollection->PerkDatas, type, &Data::PerkAbilityData::PerkType);
    return entry != nullptr ? &entry->data.Sprite : nullptr;
}

const std::string* PerkService::GetStatSprite(EStatType type) const
{
    if (_abilityDataCollection == nullptr) {
        return nullptr;
    }
    const Data::StatAbilityData* entry =
        FirstOfType(_abilityDataCollection->StatDatas, type, &Data::StatAbilityData::StatType);
    return entry != nullptr ? &entry->data.Sprite : nullptr;
}

void PerkService::ResetStagePerks()
{
    _ownedPerks.clear();
    _poisonousArrowWaveActive = false;
    _enemyDealtDamageThisAttack = false;
    _haloArmorCharges = 0;
    _doubleShootRemainingTurns = 0;
    _extraDiceRemainingUses = 0;
    // Tested before the amount is zeroed, because a positive amount is the record that a boost was
    // applied and has to be taken back.
    if (_maxHpBoostAmount > 0 && _heroService != nullptr) {
        _heroService->RemoveTemporaryMaxHealthBoost();
    }
    _maxHpBoostAmount = 0;
    BroadcastPerkChosen();
}

void PerkService::OnPlayerTurnStart()
{
    if (Owns(EPerkType::HpRegen) && _heroService != nullptr) {
        _heroService->RegenerateHealth(_hpRegenAmount);
    }
}

void PerkService::OnEnemyTurnStart()
{
    ConsumePoisonousArrow();
    // Cleared at the start of an enemy turn, so EnemyAttackCompleted does not count damage from an
    // earlier attack.
    _enemyDealtDamageThisAttack = false;
}

void PerkService::EnemyAttackCompleted()
{
    // The amount can be 0 even with the perk active: an attack of 4 times 0.2 is 0.8, cut to 0,
    // and then no poison is sent.
    if (_poisonousArrowWaveActive && _enemyDealtDamageThisAttack && _poisonDamage > 0) {
        EventExtension::BroadcastEvent<EEventType::ApplyPoisonToEnemy>(*_event, _poisonDamage);
    }
}

void PerkService::FreezeTurnConsumed()
{
    _ownedPerks.erase(EPerkType::FreezerArrow);
}

void PerkService::OnEnemyDie()
{
    _ownedPerks.erase(EPerkType::PoisonousArrowWave);
    _ownedPerks.erase(EPerkType::FreezerArrow);
    // The flag has to go together with the ownership, because EnemyAttackCompleted looks at the
    // flag and not at _ownedPerks.
    _poisonousArrowWaveActive = false;
    _enemyDealtDamageThisAttack = false;
}

void PerkService::CheckAndResetMaxHpBoost()
{
    if (Owns(EPerkType::MaxHp)) {
        _ownedPerks.erase(EPerkType::MaxHp);
        if (_maxHpBoostAmount > 0) {
            if (_heroService != nullptr) {
                _heroService->RemoveTemporaryMaxHealthBoost();
            }
            _maxHpBoostAmount = 0;
        }
    }
    if (Owns(EPerkType::HpRegen)) {
        _ownedPerks.erase(EPerkType::HpRegen);
        _hpRegenAmount = 0;
        // Sends the next card back to the first step of 5% of base health. With the amount at 0
        // and this flag still false, NextHpRegenAmount would stay at 0.
        _hpRegenEnabledFirstTime = true;
    }
}

void PerkService::BroadcastPerkChosen()
{
    EventExtension::BroadcastEvent<EEventType::OnPerkChosen>(*_event);
}

// Without a default case a compiler can warn when a new perk type is not listed; a value outside
// the enum gives an empty text.
std::string_view PerkService::PerkTypeName(EPerkType type)
{
    switch (type) {
    case EPerkType::ExtraDiceOneTime: return "ExtraDiceOneTime";
    case EPerkType::ExtraDiceStage: return "ExtraDiceStage";
    case EPerkType::UnseenArrow: return "UnseenArrow";
    case EPerkType::DoubleShootStage: return "DoubleShootStage";
    case EPerkType::UnseenArrowStage: return "UnseenArrowStage";
    case EPerkType::FreezerArrow: return "FreezerArrow";
    case EPerkType::PoisonousArrowWave: return "PoisonousArrowWave";
    case EPerkType::HaloArmor: return "HaloArmor";
    case EPerkType::MaxHp: return "MaxHp";
    case EPerkType::HpRegen: return "HpRegen";
    }
    return "";
}

} // namespace Services::Core
