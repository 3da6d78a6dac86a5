// TutorialUiFocus: lifts one interface object above the tutorial overlay. The target draws on a canvas of
// its own with override sorting and order 31 (the overlay sorts below): its own canvas when it has one
// (whose sorting values are remembered and put back on release), else one added for the focus. A clickable
// focus gives that canvas a raycaster (added when missing), so the target takes taps while the overlay
// takes every other tap; a focus that may not be clicked removes a raycaster it added.
//
// FocusObject on another target (or after a release) first releases the current one. DisableFocus removes
// what the focus added and restores what it changed. The target is kept by handle: a target destroyed
// meanwhile is simply forgotten.
#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class Canvas;
class SceneObject;
class UiRaycaster;
} // namespace Engine

namespace UI::Tutorial {

class TutorialUiFocus
{
public:
    static constexpr int FOCUS_SORTING_ORDER = 31;

    TutorialUiFocus() = default;
    TutorialUiFocus(const TutorialUiFocus&) = delete;
    TutorialUiFocus& operator=(const TutorialUiFocus&) = delete;
    ~TutorialUiFocus() { DisableFocus(); }

    void FocusObject(Engine::SceneObject& target, bool canClick);
    void UpdateRaycasterLogic(bool canClick);
    void DisableFocus();

    Engine::SceneObject* Target() const { return _target.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::UiRaycaster> _raycaster;
    bool _canvasAdded = false;
    bool _raycasterAdded = false;
    bool _previousOverrideSorting = false;
    int _previousSortingOrder = 0;
};

} // namespace UI::Tutorial
