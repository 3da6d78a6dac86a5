// TileRaycast: turns a tap on the board into OnTileClicked. In each frame in which the pointer went down
// and is not over blocking interface, a ray from the main camera through the pointer (up to 100 units)
// is cast against the tile layer; the TileBase on the hit object or its nearest parent is announced. Only
// outlined tiles have their collider on, so only they can be tapped.
//
// Interface blocks the board when any element is under the pointer, unless one of them is tagged
// "TutorialItem"; without an interface event system nothing blocks.
#pragma once

#include "engine/scene/Component.h"
#include "game/Fwd.h"
#include "game/managements/core/ISetuppable.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>

namespace Managements::Gameplay {

class TileRaycast final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr float MAX_DISTANCE = 100.0f;
    static constexpr const char* TUTORIAL_ITEM_TAG = "TutorialItem";

    void SetTileLayer(std::uint32_t layerMask) { _tileLayer = layerMask; }

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}

    static bool IsPointerOverBlockingUI();

protected:
    void Update() override;

private:
    std::uint32_t _tileLayer = 0;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace Managements::Gameplay
