/*
 * Tracks one pointer press from down to release and delivers the matching handler calls to scene
 * objects. Process reads the world's InputState, picks the targets at the moment of the press by
 * walking up from the topmost hit, and keeps them as Refs until Release or Reset. RaycastAll
 * supplies the hits for both press and release, filtering the canvas draw order. Enabled systems
 * register per world in a shared list whose front entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace Engine {

namespace {

struct EventSystemRegistry
{
    // Kept in the order of enabling. The pointers are raw, so OnDisable has to take a system out
    // again.
    std::vector<EventSystem*> systems;
};

// The nearest object from `from` upwards with an enabled H; its handlers, or none.
template <class H>
SceneObject* FindHandlerObject(SceneObject* from)
{
    // The walk starts at the object itself, and a disabled handler does not stop it: the search
    // goes on to the parent.
    for (Transform* at = from != nullptr ? &from->GetTransform() : nullptr; at != nullptr;
         at = at->Parent()) {
        SceneObject& object = at->Owner();
        for (H* handler : object.GetComponents<H>()) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (component != nullptr && component->IsActiveAndEnabled()) {
                return &object;
            }
        }
    }
    return nullptr;
}

// Calls every enabled H on the object (a snapshot: handlers may change the object while they run).
template <class H, class Call>
void Deliver(SceneObject* object, Call call)
{
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    // Targets are held as Refs because an earlier handler may destroy a later one; the second loop
    // therefore tests for null and for being enabled again before it calls.
    std::vector<Ref<Component>> targets;
    for (H* handler : object->GetComponents<H>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled()) {
            targets.emplace_back(component);
        }
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            call(*dynamic_cast<H*>(component));
        }
    }
}

} // namespace

EventSystem* EventSystem::Current()
{
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return nullptr;
    }
    auto& systems = world->Subsystem<EventSystemRegistry>().systems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable()
{
    Presentation::Install(GetWorld());
    auto& systems = GetWorld().Subsystem<EventSystemRegistry>().systems;
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) {
        systems.push_back(this);
    }
}

void EventSystem::OnDisable()
{
    // Once this entry is gone, the next system in the list becomes the current one.
    std::erase(GetWorld().Subsystem<EventSystemRegistry>().systems, this);
    Reset();
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 screen)
{
    std::vector<UiRaycastHit> hits;
    const std::vector<Graphic*> order = Canvas::DrawOrder();
    // The index is unsigned, so it is tested before the decrement; the loop visits size - 1 down
    // to 0 and does nothing for an empty list.
    for (std::size_t i = order.size(); i-- > 0;) {
        Graphic* graphic = order[i];
        if (!graphic->RaycastTarget()) {
            continue;
        }
        Canvas* canvas = graphic->GetCanvas();
        // A graphic without a canvas also gets a null raycaster and is skipped, so canvas can be
        // dereferenced further down.
        const auto* raycaster = canvas != nullptr ? canvas->GetComponent<UiRaycaster>() : nullptr;
        if (raycaster == nullptr || !raycaster->IsEnabled()) {
            continue;
        }
        if (!CanvasGroup::EffectiveBlocksRaycasts(graphic->Owner()) || !graphic->HitsScreenPoint(screen)) {
            continue;
        }
        UiRaycastHit hit;
        hit.graphic = graphic;
        hit.object = &graphic->Owner();
        hit.canvas = canvas;
        hit.screenPosition = screen;
        Vector3 world(0.0f);
        if (RectPoints::ScreenPointToWorldPointInRectangle(graphic->Rect(), screen, canvas->EventCamera(),
                                                           world)) {
            hit.worldPosition = world;
        }
        // Depth is the index in draw order, so a larger depth lies nearer the top and the returned
        // hits have falling depths.
        hit.depth = static_cast<int>(i);
        hits.push_back(hit);
    }
    return hits;
}

bool EventSystem::IsPointerOverUi() const
{
    return !RaycastAll(Input::PointerPosition()).empty();
}

// Forgets the press without delivering anything: when the system is disabled in mid-press, the
// targets hear neither an up nor an end of drag. _lastPosition may stay, as the next press
// overwrites it.
void EventSystem::Reset()
{
    _pressed = false;
    _event = PointerEvent{};
    _pressHit.Reset();
    _pressTarget.Reset();
    _clickTarget.Reset();
    _dragTarget.Reset();
}

void EventSystem::Process()
{
    const InputState& input = GetWorld().Subsystem<InputState>();
    const Vector2 position = input.PointerPosition();

    if (input.PointerDown()) {
        // The old press is finished before its state is overwritten, so its targets still get
        // their closing events, at the last position recorded for them.
        if (_pressed) {
            Release(_event); // a press we never saw released
        }
        const auto hits = RaycastAll(position);
        _event = PointerEvent{};
        _event.position = position;
        _event.pressPosition = position;
        if (!hits.empty()) {
            _event.pressHit = hits.front();
            _event.currentHit = hits.front();
        }
        SceneObject* hit = _event.pressHit.object;
        _pressHit = hit;
        SceneObject* down = FindHandlerObject<PointerDownHandler>(hit);
        SceneObject* click = FindHandlerObject<PointerClickHandler>(hit);
        // An object that only handles clicks still becomes the press target, so PressTarget
        // reports it although no down event is delivered to it.
        _pressTarget = down != nullptr ? down : click;
        _clickTarget = click;
        _dragTarget = FindHandlerObject<DragHandler>(hit);
        _pressed = true;
        _lastPosition = position;
        Deliver<PointerDownHandler>(down, [this](PointerDownHandler& h) { h.OnPointerDown(_event); });
    } else if (_pressed && input.Pointer()) {
        DropDeadPressHit();
        _event.position = position;
        _event.delta = position - _lastPosition;
        _lastPosition = position;
        // The distance is measured from where the press began, not from the last frame, so slow
        // movement adds up. With the default threshold of 10, an offset of (6, 8) has length 10
        // and starts the drag.
        if (!_event.dragging && _dragTarget &&
            glm::length(position - _event.pressPosition) >= _dragThreshold) {
            _event.dragging = true;
            // When another object takes the drag, such as a scrolling parent of a pressed button,
            // the pressed one hears its up event now and loses the click. Resetting the target
            // keeps Release from sending a second up. If both are the same object, the press
            // target stays and the click remains possible.
            if (_pressTarget.Get() != _dragTarget.Get()) {
                Deliver<PointerUpHandler>(_pressTarget.Get(),
                                          [this](PointerUpHandler& h) { h.OnPointerUp(_event); });
                _event.eligibleForClick = false;
                _pressTarget.Reset();
            }
            Deliver<BeginDragHandler>(_dragTarget.Get(),
                                      [this](BeginDragHandler& h) { h.OnBeginDrag(_event); });
        }
        // This also runs in the frame that starts the drag, so OnDrag can follow OnBeginDrag at
        // once with that frame's delta. A pointer held still sends no drag events.
        if (_event.dragging && _event.delta != Vector2(0.0f)) {
            Deliver<DragHandler>(_dragTarget.Get(), [this](DragHandler& h) { h.OnDrag(_event); });
        }
    }
    // A separate test rather than another else branch, so a press and release reported in the same
    // frame are both handled.
    if (_pressed && input.PointerUp()) {
        _event.delta = position - _lastPosition;
        _event.position = position;
        Release(_event);
    }
}

void EventSystem::DropDeadPressHit()
{
    // The stored hit carries plain pointers, so it is blanked before handlers can read it once the
    // Ref shows that the object is gone.
    if (!_pressHit) {
        _event.pressHit = UiRaycastHit{};
    }
}

void EventSystem::Release(PointerEvent& event)
{
    // Handlers run in the order up, click, end of drag.
    DropDeadPressHit();
    const auto hits = RaycastAll(event.position);
    event.currentHit = hits.empty() ? UiRaycastHit{} : hits.front();
    Deliver<PointerUpHandler>(_pressTarget.Get(), [&event](PointerUpHandler& h) { h.OnPointerUp(event); });
    SceneObject* clickUnder = FindHandlerObject<PointerClickHandler>(event.currentHit.object);
    // A click needs the same click handler object under the pointer at release as at the press.
    // Sliding from a button's caption to its background still clicks, since both lead up to the
    // button; releasing elsewhere does not.
    if (event.eligibleForClick && _clickTarget && clickUnder == _clickTarget.Get()) {
        Deliver<PointerClickHandler>(clickUnder,
                                     [&event](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (event.dragging) {
        Deliver<EndDragHandler>(_dragTarget.Get(), [&event](EndDragHandler& h) { h.OnEndDrag(event); });
    }
    // Must stay last: event refers to _event, which Reset blanks together with the targets used
    // above.
    Reset();
}

} // namespace Engine
