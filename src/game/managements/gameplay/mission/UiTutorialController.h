// UiTutorialController: focuses one interface item for a guide. FocusObject with a black background
// shows the block screen (its canvas sorted at 98 on the item's canvas layer, "MainCanvas" or
// "ScreenCanvas") and lifts the item above it with a canvas of its own that overrides sorting at 100 and
// a raycaster, so that only the item takes taps; a canvas or raycaster the item already has is reused
// (and its sorting put back afterwards). The next step is hooked to the item's button, and the arrow
// shows on the item. DisableFocus undoes all of it, removing only what FocusObject added. Main thread.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"
#include "game/managements/gameplay/mission/UiTutorialArrow.h"
#include "game/managements/gameplay/mission/UiTutorialDataItem.h"

#include <optional>
#include <string>

namespace Managements::Gameplay::Mission {

class UiTutorialController final : public Engine::Component
{
public:
    static constexpr int BLOCK_SCREEN_ORDER = 98;
    static constexpr int FOCUS_ORDER = 100;

    // Scene set-up; each kept by handle.
    void SetParts(Engine::SceneObject* blockScreen, Engine::Canvas* blockScreenCanvas,
                  UiTutorialArrow* arrow);

    void FocusObject(const UiTutorialDataItem& uiTutorialDataItem, bool haveBlackBackground,
                     Engine::Delegate<void()> nextStep);
    void DisableFocus();

    bool IsFocusing() const { return _focused.has_value(); }

private:
    static std::string LayerName(Voskari::UIDomain::Abstraction::ECanvasType type);

    Engine::Ref<Engine::SceneObject> _blockScreen;
    Engine::Ref<Engine::Canvas> _blockScreenCanvas;
    Engine::Ref<UiTutorialArrow> _tutorialArrow;

    std::optional<UiTutorialDataItem> _focused;
    Engine::Delegate<void()> _nextStep;
    Engine::Ref<Engine::Canvas> _itemCanvas;
    Engine::Ref<Engine::UiRaycaster> _itemRaycaster;
    bool _addedCanvas = false;
    bool _addedRaycaster = false;
    bool _previousOverride = false;
    int _previousOrder = 0;
    std::string _previousLayer;
};

} // namespace Managements::Gameplay::Mission
