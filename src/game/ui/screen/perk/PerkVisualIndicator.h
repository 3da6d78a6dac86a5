// PerkVisualIndicator: the row of icons in the battle HUD that shows which perks are active. It reads the
// perk service each time the perks change (OnPerkChosen, UpdateMaxHealth, RegeneratePlayerHealth):
//   unseen arrow = HasUnseenArrowStage, double shoot = HasDoubleShootStage (with its remaining turns in the
//   counter, empty at 0), extra dice = GetDiceCount(2) above 2, halo = GetHaloArmorCharges above 0,
//   max health = HasMaxHpBoost, regeneration = HasHpRegen.
// ActivateHaloArmor shows the halo icon and DeactivateHaloArmor hides it at once. At Setup and when the
// level closes every icon hides and the counter empties.
//
// Initialize resolves the bus and the perk service and listens, once: a later Initialize (a level started
// again) only takes the services anew. The listeners end with the indicator. Without a perk service every
// icon stays hidden.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/common/enums/EPerkType.h"
#include "game/managements/core/ISetuppable.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <memory>
#include <optional>

namespace Engine {
class Label;
class RectTransform;
class SceneObject;
} // namespace Engine

namespace UI::Screen {

class PerkVisualIndicator final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    struct Parts
    {
        Engine::SceneObject* unseenArrowStage = nullptr;
        Engine::SceneObject* doubleShootStage = nullptr;
        Engine::SceneObject* extraDiceOneTime = nullptr;
        Engine::SceneObject* haloArmor = nullptr;
        Engine::SceneObject* maxHp = nullptr;
        Engine::SceneObject* hpRegen = nullptr;
        Engine::Label* doubleShotCounter = nullptr; // optional
    };
    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

    void UpdatePerkVisuals();
    // The icon's rectangle for ExtraDiceOneTime, DoubleShootStage, UnseenArrowStage, HaloArmor, MaxHp and
    // HpRegen; null for the other perks (and for an icon without a rectangle).
    Engine::RectTransform* GetPerkCardTransform(Common::Enums::EPerkType perk) const;
    // The icon object of that perk, or null.
    Engine::SceneObject* Icon(Common::Enums::EPerkType perk) const;
    Engine::Label* DoubleShotCounter() const { return _doubleShotCounter.Get(); }

private:
    void HideAll();
    void OnActivateHaloArmor(std::int32_t charges);
    void OnDeactivateHaloArmor();
    void OnHealthChanged(std::int32_t value);

    Engine::Ref<Engine::SceneObject> _unseenArrowStage;
    Engine::Ref<Engine::SceneObject> _doubleShootStage;
    Engine::Ref<Engine::SceneObject> _extraDiceOneTime;
    Engine::Ref<Engine::SceneObject> _haloArmor;
    Engine::Ref<Engine::SceneObject> _maxHp;
    Engine::Ref<Engine::SceneObject> _hpRegen;
    Engine::Ref<Engine::Label> _doubleShotCounter;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::IPerkService* _perkService = nullptr;
};

} // namespace UI::Screen
