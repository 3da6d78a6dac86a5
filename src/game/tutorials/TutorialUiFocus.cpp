/*
 * Raises one target's canvas to a fixed sorting order and undoes that on release. The focus call
 * handles the canvas and then hands the click choice to the raycaster step, which can also be
 * called alone while a target is held. Two "added" flags record what belongs to the focus, so the
 * release destroys only that and writes remembered sorting values back to a canvas the target
 * already had.
 */
#include "game/tutorials/TutorialUiFocus.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace UI::Tutorial {

void TutorialUiFocus::FocusObject(Engine::SceneObject& target, bool canClick)
{
    // Focusing the same target again skips this block; otherwise a canvas once at order 5 would
    // have 31 remembered as its previous order.
    if (_target.Get() != &target) {
        DisableFocus();
        _target = Engine::Ref<Engine::SceneObject>(&target);
        Engine::Canvas* canvas = target.GetComponent<Engine::Canvas>();
        if (canvas != nullptr && canvas->IsDestroyed()) {
            canvas = nullptr; // an added canvas of an earlier focus, going at the end of this frame
        }
        _canvasAdded = canvas == nullptr;
        if (canvas == nullptr) {
            canvas = &target.AddComponent<Engine::Canvas>();
        } else {
            _previousOverrideSorting = canvas->OverrideSorting();
            _previousSortingOrder = canvas->SortingOrder();
        }
        _canvas = Engine::Ref<Engine::Canvas>(canvas);
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(FOCUS_SORTING_ORDER);
    }
    UpdateRaycasterLogic(canClick);
}

void TutorialUiFocus::UpdateRaycasterLogic(bool canClick)
{
    Engine::SceneObject* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    if (canClick) {
        const Engine::UiRaycaster* present = target->GetComponent<Engine::UiRaycaster>();
        // A raycaster already marked destroyed counts as missing, as it would vanish under the new
        // focus.
        if (present == nullptr || present->IsDestroyed()) {
            _raycaster = Engine::Ref<Engine::UiRaycaster>(&target->AddComponent<Engine::UiRaycaster>());
            _raycasterAdded = true;
        }
    } else if (_raycasterAdded) {
        Engine::Destroy(_raycaster.Get());
        _raycaster = nullptr;
        _raycasterAdded = false;
    }
}

void TutorialUiFocus::DisableFocus()
{
    if (_raycasterAdded) {
        Engine::Destroy(_raycaster.Get());
    }
    if (Engine::Canvas* canvas = _canvas.Get()) {
        if (_canvasAdded) {
            Engine::Destroy(canvas);
        } else {
            canvas->SetOverrideSorting(_previousOverrideSorting);
            canvas->SetSortingOrder(_previousSortingOrder);
        }
    }
    // With handles and flags cleared, a second release finds nothing to undo.
    _target = nullptr;
    _canvas = nullptr;
    _raycaster = nullptr;
    _canvasAdded = false;
    _raycasterAdded = false;
}

} // namespace UI::Tutorial
