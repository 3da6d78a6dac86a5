/*
 * Keeps a row of perk icons in step with the perk service. Apart from the halo events, which
 * switch one icon directly, each change event leads to a full redraw from the service, so no perk
 * state is stored here. SetParts supplies the icons and Initialize connects the events.
 * PerksAtoBUI also asks for the icons, as targets for its flying items. A new icon has to be added
 * to SetParts, UpdatePerkVisuals, Icon and HideAll alike.
 */
#include "game/ui/screen/perk/PerkVisualIndicator.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IPerkService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <string>

namespace UI::Screen {

using Common::Enums::EPerkType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

namespace {

// Accepts a reference to a missing icon and does nothing, so a scene may leave icons out.
void Show(const Engine::Ref<Engine::SceneObject>& icon, bool shown)
{
    if (Engine::SceneObject* object = icon.Get()) {
        object->SetActive(shown);
    }
}

} // namespace

void PerkVisualIndicator::SetParts(const Parts& parts)
{
    _unseenArrowStage = Engine::Ref<Engine::SceneObject>(parts.unseenArrowStage);
    _doubleShootStage = Engine::Ref<Engine::SceneObject>(parts.doubleShootStage);
    _extraDiceOneTime = Engine::Ref<Engine::SceneObject>(parts.extraDiceOneTime);
    _haloArmor = Engine::Ref<Engine::SceneObject>(parts.haloArmor);
    _maxHp = Engine::Ref<Engine::SceneObject>(parts.maxHp);
    _hpRegen = Engine::Ref<Engine::SceneObject>(parts.hpRegen);
    _doubleShotCounter = Engine::Ref<Engine::Label>(parts.doubleShotCounter);
}

void PerkVisualIndicator::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        return;
    }
    // A level the level service starts again is initialised again: listen only the first time.
    const bool listening = _event.IsGiven();
    // This assignment must stay below the IsGiven check. After it the bus would count as given
    // even on the first call, and no listener would ever be added.
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _perkService = GetService<Services::Abstraction::IPerkService>(serviceProvider);
    if (listening) {
        return;
    }
    EventExtension::ListenToEvent<EEventType::OnPerkChosen>(*_event, this, &PerkVisualIndicator::UpdatePerkVisuals);
    EventExtension::ListenToEvent<EEventType::OnCloseLevel>(*_event, this, &PerkVisualIndicator::HideAll);
    EventExtension::ListenToEvent<EEventType::ActivateHaloArmor>(*_event, this,
                                                                  &PerkVisualIndicator::OnActivateHaloArmor);
    EventExtension::ListenToEvent<EEventType::DeactivateHaloArmor>(*_event, this,
                                                                    &PerkVisualIndicator::OnDeactivateHaloArmor);
    EventExtension::ListenToEvent<EEventType::UpdateMaxHealth>(*_event, this, &PerkVisualIndicator::OnHealthChanged);
    EventExtension::ListenToEvent<EEventType::RegeneratePlayerHealth>(*_event, this,
                                                                       &PerkVisualIndicator::OnHealthChanged);
}

// Only clears the row and reads nothing from the service. Perks that are already active appear
// with the next event that calls UpdatePerkVisuals.
void PerkVisualIndicator::Setup()
{
    HideAll();
}

void PerkVisualIndicator::UpdatePerkVisuals()
{
    if (_perkService == nullptr) {
        HideAll();
        return;
    }
    Show(_unseenArrowStage, _perkService->HasUnseenArrowStage());
    Show(_doubleShootStage, _perkService->HasDoubleShootStage());
    if (Engine::Label* counter = _doubleShotCounter.Get()) {
        const std::int32_t turns = _perkService->DoubleShootRemainingTurns();
        // Any turn count other than 0 is written out, so 3 shows "3" and 0 leaves the label empty.
        // The label is set independently of the icon above.
        counter->SetText(turns != 0 ? std::to_string(turns) : std::string());
    }
    // The service is given 2 and the icon shows only if the answer is larger: 3 shows it, 2 hides
    // it. The argument and the comparison must be changed together.
    Show(_extraDiceOneTime, _perkService->GetDiceCount(2) > 2);
    Show(_haloArmor, _perkService->GetHaloArmorCharges() > 0);
    Show(_maxHp, _perkService->HasMaxHpBoost());
    Show(_hpRegen, _perkService->HasHpRegen());
}

// Returns the icon whether or not it is currently shown. For a perk without an icon the result is
// null, and PerksAtoBUI then starts no flight.
Engine::SceneObject* PerkVisualIndicator::Icon(EPerkType perk) const
{
    switch (perk) {
    case EPerkType::ExtraDiceOneTime: return _extraDiceOneTime.Get();
    case EPerkType::DoubleShootStage: return _doubleShootStage.Get();
    case EPerkType::UnseenArrowStage: return _unseenArrowStage.Get();
    case EPerkType::HaloArmor: return _haloArmor.Get();
    case EPerkType::MaxHp: return _maxHp.Get();
    case EPerkType::HpRegen: return _hpRegen.Get();
    default: break;
    }
    return nullptr;
}

Engine::RectTransform* PerkVisualIndicator::GetPerkCardTransform(EPerkType perk) const
{
    Engine::SceneObject* icon = Icon(perk);
    return icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr;
}

void PerkVisualIndicator::HideAll()
{
    // The list holds pointers so that the members themselves are visited without copying the
    // references. An icon left out of it would stay visible after the level closes.
    for (const Engine::Ref<Engine::SceneObject>* icon :
         {&_unseenArrowStage, &_doubleShootStage, &_extraDiceOneTime, &_haloArmor, &_maxHp, &_hpRegen}) {
        Show(*icon, false);
    }
    if (Engine::Label* counter = _doubleShotCounter.Get()) {
        counter->SetText(std::string());
    }
}

// Shows the icon from the event alone and ignores the charge count. The next UpdatePerkVisuals
// decides again from the service's charges.
void PerkVisualIndicator::OnActivateHaloArmor(std::int32_t)
{
    Show(_haloArmor, true);
}

void PerkVisualIndicator::OnDeactivateHaloArmor()
{
    Show(_haloArmor, false);
}

// The new health value is not used. The event serves only as a signal to read the whole row again.
void PerkVisualIndicator::OnHealthChanged(std::int32_t)
{
    UpdatePerkVisuals();
}

} // namespace UI::Screen
