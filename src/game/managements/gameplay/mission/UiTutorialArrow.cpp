/*
 * Reparents one arrow under the focused item's arrow point and turns it by an angle looked up from
 * the item's direction.
 */
#include "game/managements/gameplay/mission/UiTutorialArrow.h"

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace Managements::Gameplay::Mission {

float UiTutorialArrow::AngleOf(EArrowDirection direction)
{
    switch (direction) {
    case EArrowDirection::DownToUp:
        return 180.0f;
    case EArrowDirection::LeftToRight:
        return 90.0f;
    case EArrowDirection::RightToLeft:
        return -90.0f;
    // Default and UpToDown both land here and leave the arrow unrotated.
    default:
        return 0.0f;
    }
}

void UiTutorialArrow::Show(const UiTutorialDataItem& item)
{
    Engine::Transform* point = item.ArrowPoint();
    if (point == nullptr) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetParent(point, false);
    // These local values are relative to the parent set above, so they follow the parenting;
    // nothing carries over from the previous item.
    transform.SetLocalPosition(Engine::Vector3(0.0f));
    transform.SetLocalScale(Engine::Vector3(1.0f));
    transform.SetLocalRotation(
        Engine::Math::FromEuler(Engine::Vector3(0.0f, 0.0f, AngleOf(item.ArrowDirection))));
    Owner().SetActive(true);
}

void UiTutorialArrow::Hide()
{
    Owner().SetActive(false);
}

} // namespace Managements::Gameplay::Mission
