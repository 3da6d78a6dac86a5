// UiTutorialArrow: the arrow that points at a focused interface item. Show hangs it from the item's arrow
// point at unit scale with no offset, turned to the item's arrow direction (180 degrees for DownToUp, 90
// for LeftToRight, -90 for RightToLeft, none otherwise), and activates it; Hide deactivates it.
#pragma once

#include "engine/scene/Component.h"
#include "game/managements/gameplay/mission/UiTutorialDataItem.h"

namespace Managements::Gameplay::Mission {

class UiTutorialArrow final : public Engine::Component
{
public:
    static float AngleOf(EArrowDirection direction);

    void Show(const UiTutorialDataItem& item);
    void Hide();
};

} // namespace Managements::Gameplay::Mission
