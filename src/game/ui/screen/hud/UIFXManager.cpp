/*
 * Turns a resource event into a flying item. OnGetResource filters by visibility, SpawnMoverItem
 * finds the entry for the type, instantiates its template and fills a MovementData, and from then
 * on the mover runs by itself. SetParts has to come before the first event, since without entries
 * nothing is spawned. The manager keeps no list of its movers.
 */
#include "game/ui/screen/hud/UIFXManager.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IProgressService.h"
#include "game/ui/screen/hud/MoverItemUI.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <utility>

namespace UI::Screen::HUD {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void UIFXManager::SetParts(Engine::SceneObject* particleParent, std::vector<ResourceInfo> aToBInfo)
{
    _particleParent = Engine::Ref<Engine::SceneObject>(particleParent);
    _aToBInfo = std::move(aToBInfo);
}

void UIFXManager::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        return;
    }
    // Runs while _event still holds the bus of an earlier Initialize. Without it, a second
    // Initialize on the same bus could leave two listeners and spawn two movers per reward.
    EventExtension::RemoveEventListener<EEventType::OnGetResource>(*_event, this,
                                                                   &UIFXManager::OnGetResource);
    _progressService = GetService<Services::Abstraction::IProgressService>(serviceProvider);
    _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    // Kept as a plain pointer and given to every later mover, so the provider has to outlive this
    // manager's use of it.
    _serviceProvider = serviceProvider;
    EventExtension::ListenToEvent<EEventType::OnGetResource>(*_event, this, &UIFXManager::OnGetResource);
}

// The visibility check applies to events only; a direct call of SpawnMoverItem skips it.
void UIFXManager::OnGetResource(ECurrencyType type, std::int32_t weight, Engine::Transform* source)
{
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    SpawnMoverItem(type, weight, source);
}

// Returns a copy, so the result stays valid if SetParts replaces the entries later.
std::optional<ResourceInfo> UIFXManager::GetResourceInfo(ECurrencyType type) const
{
    for (const ResourceInfo& info : _aToBInfo) {
        if (info.ResourceType == type) {
            return info;
        }
    }
    return std::nullopt;
}

MoverItemUI* UIFXManager::SpawnMoverItem(ECurrencyType type, std::int32_t weight, Engine::Transform* source)
{
    if (type == ECurrencyType::None || weight == 0) {
        return nullptr;
    }
    // The top bar's coin flight already flies coins to the counter.
    if (type == ECurrencyType::Coin && TopBar::HUDRewardEffect::AnyListening(GetWorld())) {
        return nullptr;
    }
    const std::optional<ResourceInfo> info = GetResourceInfo(type);
    if (!info) {
        return nullptr;
    }
    Engine::SceneObject* parent = _particleParent.Get();
    Engine::SceneObject* object = GetWorld().Templates().Instantiate(
        info->MoverTemplate, parent != nullptr ? &parent->GetTransform() : nullptr);
    MoverItemUI* mover = object != nullptr ? object->GetComponent<MoverItemUI>() : nullptr;
    // Covers two failures: no object was made, or the object lacks the component. In the second
    // case the copy is destroyed, so it does not stay on screen without anything to move it.
    if (mover == nullptr) {
        if (object != nullptr) {
            GetWorld().Destroy(*object);
        }
        Engine::Log::ErrorF("The mover template \"{0}\" is missing or carries no MoverItemUI; nothing flies",
                            info->MoverTemplate);
        return nullptr;
    }
    const Engine::Vector3 parentPosition =
        parent != nullptr ? parent->GetTransform().Position() : Engine::Vector3(0.0f);
    MovementData data;
    data.Weight = weight;
    data.TargetPosition = info->TargetPosition;
    // The condition groups as (Crystal or no source). A Coin with a source at (2, 1, 0) starts
    // there, while a Crystal with the same source starts at the parent.
    data.StartPosition =
        type == ECurrencyType::Crystal || source == nullptr ? parentPosition : source->Position();
    data.MiddleOfScreen = parentPosition;
    data.Parent = _particleParent;
    // Initialize must come before SetData: it remembers the template's scale before SetData
    // overwrites it, and it resolves the task runner that Move starts on.
    mover->Initialize(_serviceProvider);
    mover->SetData(data);
    // The mover destroys itself on landing, so a caller must not hold this pointer beyond the
    // flight.
    return mover;
}

} // namespace UI::Screen::HUD
