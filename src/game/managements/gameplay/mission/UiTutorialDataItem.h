// UiTutorialDataItem: one interface item a guide can focus: its id, its object, the point its arrow hangs
// from (the item's own transform when none is given), its button, the arrow's direction and the canvas it
// lives on. Objects are kept by handle.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformRef.h"
#include "engine/ui/Button.h"
#include "voskari/ui_system/abstraction/ECanvasType.h"

#include <cstdint>
#include <string>

namespace Managements::Gameplay::Mission {

enum class EArrowDirection : std::int32_t
{
    Default = 0,
    UpToDown = 1,
    DownToUp = 2,
    LeftToRight = 3,
    RightToLeft = 4,
};

struct UiTutorialDataItem
{
    std::string Id;
    Engine::Ref<Engine::SceneObject> Item;
    Engine::TransformRef ArrowPointOwn; // null: the item's transform
    Engine::Ref<Engine::Button> Button;
    EArrowDirection ArrowDirection = EArrowDirection::Default;
    Voskari::UIDomain::Abstraction::ECanvasType CanvasType =
        Voskari::UIDomain::Abstraction::ECanvasType::MainCanvas;

    // The point the arrow hangs from; null when both it and the item are gone.
    Engine::Transform* ArrowPoint() const
    {
        if (Engine::Transform* own = ArrowPointOwn.Get()) {
            return own;
        }
        Engine::SceneObject* item = Item.Get();
        return item != nullptr ? &item->GetTransform() : nullptr;
    }
};

} // namespace Managements::Gameplay::Mission
