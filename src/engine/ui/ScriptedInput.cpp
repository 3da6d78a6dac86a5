/*
 * Turns scripted actions into taps queued on a world's input, and answers whether a widget can be
 * pressed. Attach binds a runner's handlers to one world, and both Press and TapWorld end in
 * TapScreen, which does the queuing. Press and IsReady share FindWidget to choose the object and
 * ScreenPointOf to place it, then raycast there to see what lies on top. TapWorld, Press and
 * IsReady make the given world current while they work, then put back the previous one if there
 * was one.
 */
#include "engine/ui/ScriptedInput.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Presentation.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

// The handlers come back as interface pointers, so each is cast across to Component to ask whether
// it is enabled. A disabled handler, or one that is not a component, does not count.
bool TakesClicks(const SceneObject& object)
{
    for (PointerClickHandler* handler : object.GetComponents<PointerClickHandler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

} // namespace

void ScriptedInput::Attach(HeadlessBackend& backend, World& world)
{
    Attach(backend.Script(), world);
}

void ScriptedInput::Attach(ScriptRunner& runner, World& world)
{
    Presentation::Install(world);
    // The handlers keep this bare pointer, so the world must stay alive for as long as the runner
    // may call them.
    World* target = &world;
    runner.SetTapHandler([target](Vector2 screen) { TapScreen(*target, screen); });
    runner.SetPressHandler([target](std::string_view widget) { return Press(*target, widget); });
    runner.SetWorldTapHandler([target](Vector3 point) { return TapWorld(*target, point); });
    runner.SetReadyHandler([target](std::string_view widget) { return IsReady(*target, widget); });
}

void ScriptedInput::TapScreen(World& world, Vector2 screen)
{
    // TapScreen can be called without Attach, so the install is not left to Attach alone.
    Presentation::Install(world);
    world.Subsystem<InputState>().QueueTap(screen);
}

bool ScriptedInput::TapWorld(World& world, Vector3 point)
{
    // Camera::Main takes no world argument, so the given world is made current before asking for
    // it.
    World* previous = World::CurrentOrNull();
    world.MakeCurrent();
    const Camera* camera = Camera::Main();
    bool tapped = false;
    if (camera != nullptr) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // Only a point in front of the camera has a usable screen position; a depth of zero is
        // refused too.
        if (screen.z > 0.0f) {
            TapScreen(world, Vector2(screen));
            tapped = true;
        }
    }
    if (previous != nullptr) {
        previous->MakeCurrent();
    }
    return tapped;
}

SceneObject* ScriptedInput::FindWidget(World& world, std::string_view widget)
{
    if (widget.empty()) {
        return nullptr;
    }
    // "Menu/Panel/Play" splits into "Menu" and "Panel/Play". Without a slash, or with nothing
    // after it, the search is by bare name.
    const std::size_t slash = widget.find('/');
    const std::string_view first = widget.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : widget.substr(slash + 1);
    SceneObject* found = nullptr;
    SceneObject* fallback = nullptr;
    // An object with the right name that is inactive, or lacks the rest of the path, does not end
    // the search; a later namesake can still match.
    world.VisitObjects(
        [&](SceneObject& object) {
            if (object.Name() != first) {
                return false;
            }
            SceneObject* candidate = &object;
            if (!rest.empty()) {
                Transform* below = object.GetTransform().Find(rest);
                candidate = below != nullptr ? &below->Owner() : nullptr;
            }
            if (candidate == nullptr || !candidate->ActiveInHierarchy()) {
                return false;
            }
            // A full path is taken as it is, whereas a bare name has to take clicks to win at
            // once. If a label "Play" is visited before a button "Play", the label is only kept as
            // the fallback and the button is chosen.
            if (!rest.empty() || TakesClicks(*candidate)) {
                found = candidate;
                return true;
            }
            if (fallback == nullptr) {
                fallback = candidate;
            }
            return false;
        },
        false);
    return found != nullptr ? found : fallback;
}

// A rect without a canvas above it is treated like a world object and placed by the main camera.
// The result is empty when that camera is absent or the object is not in front of it.
std::optional<Vector2> ScriptedInput::ScreenPointOf(const SceneObject& object)
{
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        if (Canvas* canvas = object.GetComponentInParent<Canvas>()) {
            return RectPoints::WorldToScreenPoint(canvas->EventCamera(), rect->WorldCenter());
        }
    }
    if (const Camera* camera = Camera::Main()) {
        const Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
        if (screen.z > 0.0f) {
            return Vector2(screen);
        }
    }
    return std::nullopt;
}

bool ScriptedInput::Press(World& world, std::string_view widget)
{
    World* previous = World::CurrentOrNull();
    world.MakeCurrent();
    bool pressed = false;
    SceneObject* object = FindWidget(world, widget);
    if (object == nullptr) {
        Log::WarningF("Scripted press: there is no active widget \"{0}\"", widget);
    } else if (const auto point = ScreenPointOf(*object)) {
        // Canvases are placed each frame; make sure this frame's rects are the ones looked at.
        Canvas::ForceUpdateCanvases();
        // Measured again because the canvas update may have moved the rect; the earlier point
        // serves if the second measurement gives none.
        const Vector2 screen = ScreenPointOf(*object).value_or(*point);
        const auto hits = EventSystem::RaycastAll(screen);
        // A hit on the widget's own descendants, such as a label inside a button, is not a cover.
        // The check only decides whether to log, and the tap is queued either way.
        if (!hits.empty() && hits.front().object != nullptr &&
            !hits.front().object->GetTransform().IsChildOf(object->GetTransform())) {
            Log::InfoF("Scripted press: \"{0}\" is covered by \"{1}\", which takes the tap", widget,
                       hits.front().object->Name());
        }
        TapScreen(world, screen);
        pressed = true;
    } else {
        Log::WarningF("Scripted press: \"{0}\" is not on screen", widget);
    }
    if (previous != nullptr) {
        previous->MakeCurrent();
    }
    return pressed;
}

bool ScriptedInput::IsReady(World& world, std::string_view widget)
{
    World* previous = World::CurrentOrNull();
    world.MakeCurrent();
    bool ready = false;
    if (SceneObject* object = FindWidget(world, widget)) {
        ready = true;
        // One selectable that refuses interaction is enough to fail; an object with none passes
        // this step.
        for (const Selectable* selectable : object->GetComponents<Selectable>()) {
            ready = ready && selectable->IsInteractable();
        }
        // Objects outside the interface skip the canvas group and cover tests and need only a
        // screen point.
        const bool isWidget = object->GetComponent<RectTransform>() != nullptr;
        if (ready && isWidget) {
            ready = CanvasGroup::EffectiveInteractable(*object);
        }
        // The canvas update and raycast run only once the flag checks have passed. The update
        // comes first so that the point and the hits use the same layout.
        if (ready) {
            Canvas::ForceUpdateCanvases();
            const auto point = ScreenPointOf(*object);
            ready = point.has_value();
            if (ready && isWidget) {
                const auto hits = EventSystem::RaycastAll(*point);
                // No hit at all counts as uncovered, so a widget that is not a raycast target
                // itself can still be ready.
                ready = hits.empty() || hits.front().object == nullptr ||
                        hits.front().object->GetTransform().IsChildOf(object->GetTransform());
            }
        }
    }
    if (previous != nullptr) {
        previous->MakeCurrent();
    }
    return ready;
}

} // namespace Engine
