// ResourceInfo: where movers of one resource type fly and what they look like: the type, the target
// (its object, kept by handle) and the name of the mover template (a registered template whose root
// carries a MoverItemUI).
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/enums/ECurrencyType.h"

#include <string>

namespace UI::Screen::HUD {

struct ResourceInfo
{
    Common::Enums::ECurrencyType ResourceType = Common::Enums::ECurrencyType::None;
    Engine::Ref<Engine::SceneObject> TargetPosition;
    std::string MoverTemplate;
};

} // namespace UI::Screen::HUD
