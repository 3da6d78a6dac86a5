/*
 * Puts one interface item in focus and later returns it to its earlier state. FocusObject records
 * in member fields what it added or overwrote, and DisableFocus reads that record to undo it, so
 * the two have to change together. The _focused field marks a focus in progress: a new focus ends
 * the old one first, and DisableFocus does nothing when there is none.
 */
#include "game/managements/gameplay/mission/UiTutorialController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Managements::Gameplay::Mission {

using Voskari::UIDomain::Abstraction::ECanvasType;

void UiTutorialController::SetParts(Engine::SceneObject* blockScreen, Engine::Canvas* blockScreenCanvas,
                                    UiTutorialArrow* arrow)
{
    _blockScreen = Engine::Ref<Engine::SceneObject>(blockScreen);
    _blockScreenCanvas = Engine::Ref<Engine::Canvas>(blockScreenCanvas);
    _tutorialArrow = Engine::Ref<UiTutorialArrow>(arrow);
}

std::string UiTutorialController::LayerName(ECanvasType type)
{
    return type == ECanvasType::ScreenCanvas ? "ScreenCanvas" : "MainCanvas";
}

void UiTutorialController::FocusObject(const UiTutorialDataItem& uiTutorialDataItem, bool haveBlackBackground,
                                       Engine::Delegate<void()> nextStep)
{
    // This has to come first: the fields filled below describe a single item, and overwriting them
    // would lose what is needed to restore the previous one.
    DisableFocus();
    _focused = uiTutorialDataItem;
    const std::string layer = LayerName(uiTutorialDataItem.CanvasType);
    Engine::SceneObject* item = uiTutorialDataItem.Item.Get();
    if (haveBlackBackground) {
        if (Engine::SceneObject* block = _blockScreen.Get()) {
            block->SetActive(true);
        }
        if (Engine::Canvas* canvas = _blockScreenCanvas.Get()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingLayerName(layer);
            canvas->SetSortingOrder(BLOCK_SCREEN_ORDER);
        }
        if (item != nullptr) {
            Engine::Canvas* canvas = item->GetComponent<Engine::Canvas>();
            // Decides how the focus is undone: an added canvas is destroyed, a reused one gets its
            // old sorting back.
            _addedCanvas = canvas == nullptr;
            if (canvas == nullptr) {
                canvas = &item->AddComponent<Engine::Canvas>();
            } else {
                // Read before the setters below overwrite them; an item at order 5 goes to 100 and
                // returns to 5.
                _previousOverride = canvas->OverrideSorting();
                _previousOrder = canvas->SortingOrder();
                _previousLayer = canvas->SortingLayerName();
            }
            canvas->SetOverrideSorting(true);
            canvas->SetSortingLayerName(layer);
            canvas->SetSortingOrder(FOCUS_ORDER);
            _itemCanvas = Engine::Ref<Engine::Canvas>(canvas);
            Engine::UiRaycaster* raycaster = item->GetComponent<Engine::UiRaycaster>();
            _addedRaycaster = raycaster == nullptr;
            if (raycaster == nullptr) {
                raycaster = &item->AddComponent<Engine::UiRaycaster>();
            }
            _itemRaycaster = Engine::Ref<Engine::UiRaycaster>(raycaster);
        }
    }
    // Kept as a member because DisableFocus needs the same delegate to remove the listener.
    _nextStep = std::move(nextStep);
    if (Engine::Button* button = uiTutorialDataItem.Button.Get(); button != nullptr && _nextStep) {
        button->OnClick().AddListener(_nextStep);
    }
    if (UiTutorialArrow* arrow = _tutorialArrow.Get()) {
        arrow->Show(uiTutorialDataItem);
    }
}

void UiTutorialController::DisableFocus()
{
    if (!_focused.has_value()) {
        return;
    }
    if (Engine::Button* button = _focused->Button.Get(); button != nullptr && _nextStep) {
        button->OnClick().RemoveListener(_nextStep);
    }
    _nextStep = {};
    // Without a black background both component handles are empty, so this step and the raycaster
    // step are skipped.
    if (Engine::Canvas* canvas = _itemCanvas.Get()) {
        if (_addedCanvas) {
            Engine::Destroy(canvas);
        } else {
            canvas->SetOverrideSorting(_previousOverride);
            canvas->SetSortingOrder(_previousOrder);
            canvas->SetSortingLayerName(_previousLayer);
        }
    }
    if (Engine::UiRaycaster* raycaster = _itemRaycaster.Get(); raycaster != nullptr && _addedRaycaster) {
        Engine::Destroy(raycaster);
    }
    // Cleared because a later focus without a black background does not set these fields and would
    // otherwise act on this item's components.
    _itemCanvas = {};
    _itemRaycaster = {};
    _addedCanvas = false;
    _addedRaycaster = false;
    if (Engine::SceneObject* block = _blockScreen.Get()) {
        block->SetActive(false);
    }
    if (UiTutorialArrow* arrow = _tutorialArrow.Get()) {
        arrow->Hide();
    }
    // Reset last, since the button is reached through _focused above.
    _focused.reset();
}

} // namespace Managements::Gameplay::Mission
