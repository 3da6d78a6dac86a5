// IPerkService: the ability cards of a battle and the perks the hero owns during a level. It answers the
// unlocked cards and their values, applies a chosen perk, and keeps the perks with their charges and turns
// as the battle reads and spends them: the bonus attack multiplier, the arrow effects, the halo-armour
// charges, the double shot, the unseen-arrow knife, the extra dice, the health boost and regeneration.
//
// The battle works without a perk service: whoever finds none in the provider plays with no perks
// (multiplier 1, no charges, no extra arrows, ice always breaks, no card screen content).
#pragma once

#include "game/common/enums/EPerkType.h"
#include "game/common/enums/EStatType.h"
#include "game/managements/gameplay/board/ETileType.h"
#include "game/services/data/AbilityDataCollection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Services::Abstraction {

class IPerkService
{
public:
    virtual ~IPerkService() = default;

    // The unlocked perk cards that can be picked now: not owned, or owned and repeatable (a new list).
    virtual std::vector<Data::PerkAbilityData> GetAllowedPerkAbility() const = 0;
    virtual std::int32_t GetTasRewardHealAmount() const = 0;
    virtual const std::vector<Data::TileAbilityData>& AvailibleTilesData() const = 0;
    // Each call draws a new design factor; 0 for a type with no unlocked card.
    virtual std::int32_t GetStatValue(Common::Enums::EStatType type) = 0;
    virtual float GetTileValue(Managements::Gameplay::ETileType type) = 0;
    // The value a perk grants (the knife's damage for UnseenArrowStage); 0 for an unknown type.
    virtual std::int32_t GetPerkValue(Common::Enums::EPerkType type) const = 0;
    virtual const std::vector<Data::PerkAbilityData>& AvailiblePerkDatas() const = 0;
    virtual const std::vector<Data::StatAbilityData>& AvailibleStatDatas() const = 0;
    virtual void ApplyPerk(Common::Enums::EPerkType type) = 0;
    virtual std::int32_t GetDiceCount(std::int32_t defaultCount) const = 0;
    virtual void ResetStagePerks() = 0;
    virtual void OnDiceRolled() = 0;
    virtual bool HasDoubleShootStage() const = 0;
    virtual std::int32_t DoubleShootRemainingTurns() const = 0;
    virtual bool HasUnseenArrowStage() const = 0;
    virtual bool PreventBreakIce() const = 0;
    virtual void SetPreventBreakIce(bool value) = 0;
    virtual bool HasPoisonousArrow() const = 0;
    virtual bool HasFreezeArrow() const = 0;
    virtual bool HasMaxHpBoost() const = 0;
    virtual bool HasHpRegen() const = 0;
    virtual float CurrentBonusAttackMultiplier() const = 0;
    virtual void SetCurrentBonusAttackMultiplier(float value) = 0;
    virtual float TargetPairedTasAttackMultiplier() const = 0;
    // Spends one halo charge when there is one (true); false without a charge.
    virtual bool TryConsumeHaloArmorCharge() = 0;
    virtual std::int32_t GetHaloArmorCharges() const = 0;
    virtual void NotifyEnemyDealtDamageToHero() = 0;
    virtual void ConsumePoisonousArrow() = 0;
    virtual void ConsumeDoubleShootTurn() = 0;
    // The sprite name of the first catalogue entry of that type (locked or not); null when there is none.
    virtual const std::string* GetPerkSprite(Common::Enums::EPerkType type) const = 0;
    virtual const std::string* GetStatSprite(Common::Enums::EStatType type) const = 0;

protected:
    IPerkService() = default;
    IPerkService(const IPerkService&) = delete;
    IPerkService& operator=(const IPerkService&) = delete;
};

} // namespace Services::Abstraction
