// UIFXManager: the second reward flight of the top bar, beside its coin flight: for each earned resource
// (OnGetResource) one mover, made from the template of the resource's type, flies to that type's target
// and announces its landing (OnUIItemReachedToTarget), which grows the counter of that type.
//   Initialize     resolves the progress service (kept, not used), the currency service and the event bus,
//                  keeps the provider and listens to OnGetResource.
//   SpawnMoverItem nothing for None, a weight of 0, a type without an entry, or a resource the coin
//                  flight flies (Coin while a HUDRewardEffect is listening); otherwise a copy of the
//                  entry's template, placed under the effects parent, starting at the source's world
//                  position (the effects parent's for Crystal, or without a source) and given the
//                  entry's target, initialised with the kept provider.
// The manager never credits: whoever broadcasts OnGetResource has already added the amount, so one reward
// is one credit, flown once and counted once on its counter. A hidden manager (inactive, e.g. the menu's
// under a battle) flies nothing. The listener ends with the component's object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/ui/screen/hud/ResourceInfo.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Services::Abstraction {
class IProgressService;
namespace Economy {
class ICurrencyService;
} // namespace Economy
} // namespace Services::Abstraction

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace UI::Screen::HUD {

class MoverItemUI;

class UIFXManager final : public Engine::Component
{
public:
    // Scene set-up: the movers' parent and the entries, in order (the first entry of a type counts).
    void SetParts(Engine::SceneObject* particleParent, std::vector<ResourceInfo> aToBInfo);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    // The mover that was made, or null.
    MoverItemUI* SpawnMoverItem(Common::Enums::ECurrencyType type, std::int32_t weight,
                                Engine::Transform* source);

    std::optional<ResourceInfo> GetResourceInfo(Common::Enums::ECurrencyType type) const;
    Engine::SceneObject* ParticleParent() const { return _particleParent.Get(); }

private:
    void OnGetResource(Common::Enums::ECurrencyType type, std::int32_t weight, Engine::Transform* source);

    Engine::Ref<Engine::SceneObject> _particleParent;
    std::vector<ResourceInfo> _aToBInfo;
    Voskari::DependencyInjection::Abstraction::IServiceProvider* _serviceProvider = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
};

} // namespace UI::Screen::HUD
