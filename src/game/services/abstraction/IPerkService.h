// IPerkService: the perks the hero owns during a level, as the battle reads and spends them: the bonus
// attack multiplier, the arrow effects, the halo-armour charges, the double shot and the unseen-arrow
// knife. The card catalogue and the applying of a picked card belong to the same service and join this
// interface with the card screen.
//
// The battle works without a perk service: whoever finds none in the provider plays with no perks
// (multiplier 1, no charges, no extra arrows, ice always breaks).
#pragma once

#include "game/common/enums/EPerkType.h"

#include <cstdint>

namespace Services::Abstraction {

class IPerkService
{
public:
    virtual ~IPerkService() = default;

    virtual std::int32_t GetTasRewardHealAmount() const = 0;
    // The value a perk grants (the knife's damage for UnseenArrowStage); 0 for an unknown type.
    virtual std::int32_t GetPerkValue(Common::Enums::EPerkType type) const = 0;
    virtual bool HasDoubleShootStage() const = 0;
    virtual std::int32_t DoubleShootRemainingTurns() const = 0;
    virtual bool HasUnseenArrowStage() const = 0;
    virtual bool PreventBreakIce() const = 0;
    virtual void SetPreventBreakIce(bool value) = 0;
    virtual bool HasPoisonousArrow() const = 0;
    virtual bool HasFreezeArrow() const = 0;
    virtual float CurrentBonusAttackMultiplier() const = 0;
    virtual void SetCurrentBonusAttackMultiplier(float value) = 0;
    virtual float TargetPairedTasAttackMultiplier() const = 0;
    // Spends one halo charge when there is one (true); false without a charge.
    virtual bool TryConsumeHaloArmorCharge() = 0;
    virtual std::int32_t GetHaloArmorCharges() const = 0;
    virtual void NotifyEnemyDealtDamageToHero() = 0;
    virtual void ConsumeDoubleShootTurn() = 0;

protected:
    IPerkService() = default;
    IPerkService(const IPerkService&) = delete;
    IPerkService& operator=(const IPerkService&) = delete;
};

} // namespace Services::Abstraction
