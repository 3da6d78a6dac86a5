/*
 * Checks the pointer each frame and announces the tile that was tapped. Update drops the frame
 * early unless there is a new press that the interface doesn't block, then casts a ray from the
 * main camera and broadcasts the tile it finds. Initialize has to supply the event service, and
 * SetTileLayer the layers to hit, before taps can be announced.
 */
#include "game/managements/gameplay/board/TileRaycast.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

void TileRaycast::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _event = Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
            serviceProvider);
    }
}

bool TileRaycast::IsPointerOverBlockingUI()
{
    if (Engine::EventSystem::Current() == nullptr) {
        return false;
    }
    const auto hits = Engine::EventSystem::RaycastAll(Engine::Input::PointerPosition());
    // All hits are searched before blocking is decided, so a tutorial item lets the tap through
    // even when other elements lie above it.
    for (const auto& hit : hits) {
        if (hit.object != nullptr && hit.object->CompareTag(TUTORIAL_ITEM_TAG)) {
            return false;
        }
    }
    return !hits.empty();
}

void TileRaycast::Update()
{
    // The press is tested first, so the interface raycast runs only in frames with a new press.
    if (!Engine::Input::PointerDown() || IsPointerOverBlockingUI()) {
        return;
    }
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::PointerPosition()),
                                              MAX_DISTANCE, _tileLayer);
    if (!hit || hit->object == nullptr) {
        return;
    }
    if (TileBase* tile = hit->object->GetComponentInParent<TileBase>()) {
        EventExtension::BroadcastEvent<EEventType::OnTileClicked>(*_event, tile);
    }
}

} // namespace Managements::Gameplay
