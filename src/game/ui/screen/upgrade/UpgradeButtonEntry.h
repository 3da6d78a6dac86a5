// UpgradeButtonEntry: one item button of the hero upgrade screen, tied to a catalogue item by ItemID. The
// parts are kept by handle; a missing part is skipped wherever the screen touches the entry.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

namespace UI::Screen::Upgrade {

struct UpgradeButtonEntry
{
    std::string ItemID;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::Label> LevelText;
    Engine::Ref<Engine::SceneObject> LockIcon;
    // The "affordable" badge.
    Engine::Ref<Engine::SceneObject> UpgradeIcon;
    Engine::Ref<Engine::Label> UnlockLevelText;
};

} // namespace UI::Screen::Upgrade
