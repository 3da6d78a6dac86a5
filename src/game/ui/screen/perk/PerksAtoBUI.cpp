/*
 * Sends an item flying from the screen centre to the HUD element that a chosen perk or raised stat
 * belongs to. Perk events take the icon from PerkVisualIndicator as target, while stat events ask
 * _getStatTransform. Coins start no flight here and are passed on as an OnGetResource event. A
 * stat's new number is broadcast only when its item lands. _activeFlights counts the items under
 * way: it rises before each Animate call and falls in the completion.
 */
#include "game/ui/screen/perk/PerksAtoBUI.h"

#include "engine/anim/InstancePool.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/ui/screen/perk/AtoBItemUI.h"
#include "game/ui/screen/perk/PerkVisualIndicator.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace UI::Screen {

using Common::Enums::ECurrencyType;
using Common::Enums::EPerkType;
using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

// The centre may be null. Items then start at this object's own position.
void PerksAtoBUI::SetParts(std::string atoBItemTemplate, Engine::Transform* screenCentre)
{
    _atoBItemTemplate = std::move(atoBItemTemplate);
    _screenCentre = Engine::Ref<Engine::SceneObject>(screenCentre != nullptr ? &screenCentre->Owner() : nullptr);
}

void PerksAtoBUI::Initialize(IServiceProvider* serviceProvider, PerkVisualIndicator* perkVisualIndicator)
{
    // A null provider leaves the flag unset, so a later call can still initialise. After a
    // successful call further ones are ignored, because listening twice would start two flights
    // for each event.
    if (_isInitilized || serviceProvider == nullptr) {
        return;
    }
    _isInitilized = true;
    _perkVisualIndicator = Engine::Ref<PerkVisualIndicator>(perkVisualIndicator);
    _perkService = GetService<Services::Abstraction::IPerkService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _heroService = GetService<Services::Abstraction::IHeroService>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnPerkAbilityChoosed>(*_event, this,
                                                                    &PerksAtoBUI::OnPerkAbilityChoosed);
    EventExtension::ListenToEvent<EEventType::OnStatIncreased>(*_event, this, &PerksAtoBUI::OnStatIncreased);
    EventExtension::ListenToEvent<EEventType::OnDoubleRewardGained>(*_event, this,
                                                                    &PerksAtoBUI::OnDoubleRewardGained);
}

// Gives the target's position in screen coordinates, whatever kind of canvas it is on. On an
// overlay canvas the transform's position is already in screen space and is returned as it is. For
// other canvases it is projected through the canvas's camera, or through the main camera if it has
// none. Without a canvas or a camera the position is returned unconverted.
Engine::Vector3 PerksAtoBUI::ScreenPosition(Engine::RectTransform& target)
{
    const Engine::Vector3 world = target.GetTransform().Position();
    Engine::Canvas* canvas = target.Owner().GetComponentInParent<Engine::Canvas>();
    if (canvas == nullptr || canvas->EffectiveRenderMode() == Engine::RenderMode::ScreenOverlay) {
        return world;
    }
    Engine::Camera* camera = canvas->WorldCamera();
    if (camera == nullptr) {
        camera = Engine::Camera::Main();
    }
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

// Takes an item from the pool as a child of this object. Null means there is no template or the
// pool gave nothing, and callers then drop the flight.
AtoBItemUI* PerksAtoBUI::SpawnItem()
{
    if (_atoBItemTemplate.empty()) {
        return nullptr;
    }
    const Engine::Vector3 start =
        _screenCentre.Get() != nullptr ? _screenCentre->GetTransform().Position() : GetTransform().Position();
    return Engine::InstancePool::Spawn<AtoBItemUI>(_atoBItemTemplate, start, Engine::Math::Identity(),
                                                   &GetTransform());
}

void PerksAtoBUI::OnPerkAbilityChoosed(EPerkType perk)
{
    StartRoutine(FlyPerkNextFrame(perk));
}

Engine::Routine PerksAtoBUI::FlyPerkNextFrame(EPerkType perk)
{
    // PerkItemUI::Action broadcasts this event before it applies the perk and runs its completion.
    // One frame later both are done, and the OnPerkChosen sent by the closing screen has let the
    // indicator update its icons.
    co_await Engine::NextFrame{};
    PerkVisualIndicator* indicator = _perkVisualIndicator.Get();
    Engine::SceneObject* icon = indicator != nullptr ? indicator->Icon(perk) : nullptr;
    if (icon == nullptr) {
        co_return;
    }
    AtoBItemUI* item = SpawnItem();
    if (item == nullptr) {
        co_return;
    }
    if (_perkService != nullptr) {
        // Without a service or a sprite name the item keeps the image it already has.
        if (const std::string* sprite = _perkService->GetPerkSprite(perk)) {
            item->SetSprite(Engine::SpriteLibrary::Shared().Find(*sprite));
        }
    }
    Engine::RectTransform* rect = icon->GetComponent<Engine::RectTransform>();
    // An icon without a rectangle is still a valid target: its plain position is used with the
    // default size.
    const Engine::Vector3 target = rect != nullptr ? ScreenPosition(*rect) : icon->GetTransform().Position();
    const Engine::Vector2 size = rect != nullptr ? rect->SizeDelta() : Engine::Vector2(DEFAULT_TARGET_SIZE);
    // Counted only after the early exits, so a dropped flight leaves no count behind. Raising it
    // before Animate also keeps the count from dropping below zero should the completion run at
    // once.
    ++_activeFlights;
    const Engine::Ref<PerksAtoBUI> self(this);
    item->Animate(target, size, true, [self] {
        if (PerksAtoBUI* flights = self.Get()) {
            --flights->_activeFlights;
        }
    });
}

void PerksAtoBUI::OnStatIncreased(EStatType stat, std::int32_t value)
{
    // Coins return here without touching _activeFlights. This is also the only branch that uses
    // the value; for other stats the number is read from the hero service on arrival.
    if (stat == EStatType::coin) {
        Engine::SceneObject* centre = _screenCentre.Get();
        EventExtension::BroadcastEvent<EEventType::OnGetResource>(
            *_event, ECurrencyType::Coin, value, centre != nullptr ? &centre->GetTransform() : nullptr);
        return;
    }
    // The lookup function may be unset, and it may return null for a stat. Either way no item
    // flies.
    Engine::RectTransform* target = _getStatTransform ? _getStatTransform(stat) : nullptr;
    if (target == nullptr) {
        return;
    }
    AtoBItemUI* item = SpawnItem();
    if (item == nullptr) {
        return;
    }
    if (const auto* image = target->Owner().GetComponent<Engine::Image>()) {
        item->SetSprite(image->GetSprite());
    }
    ++_activeFlights;
    const Engine::Ref<PerksAtoBUI> self(this);
    // The item can outlast this object, so the completion goes through a Ref. The stat is captured
    // by value because the parameter is gone by the time the item lands.
    item->Animate(ScreenPosition(*target), target->SizeDelta(), false, [self, stat] {
        if (PerksAtoBUI* flights = self.Get()) {
            --flights->_activeFlights;
            flights->OnStatArrived(stat);
        }
    });
}

// Reads the hero's value at landing time and not at the start of the flight. If two health boosts
// of 5 on 20 are both applied before the first item lands, that landing already sends 30, and the
// second sends 30 again. Stats other than health and attack send nothing.
void PerksAtoBUI::OnStatArrived(EStatType stat)
{
    if (_heroService == nullptr) {
        return;
    }
    if (stat == EStatType::health) {
        EventExtension::BroadcastEvent<EEventType::UpdatePlayerStat>(*_event, EStatType::health,
                                                                     _heroService->CurrentHealth());
    } else if (stat == EStatType::attack) {
        EventExtension::BroadcastEvent<EEventType::UpdatePlayerStat>(*_event, EStatType::attack,
                                                                     _heroService->CurrentAttack());
    }
}

// Handled as an increase by 1: for coin that broadcasts OnGetResource with 1, while for health or
// attack the 1 is ignored and only the flight and the refresh follow.
void PerksAtoBUI::OnDoubleRewardGained(EStatType stat)
{
    OnStatIncreased(stat, 1);
}

} // namespace UI::Screen
