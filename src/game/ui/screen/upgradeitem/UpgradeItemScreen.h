// UpgradeItemScreen: the board's tile items grouped by tile type ("UpgradeItemScreen", dimmed), each with
// stars, a usage bar and an upgrade button paid in crystals. Nothing in the game opens it (the developer
// panel does), and the tile service keeps no item levels, so no item is ever upgraded.
//   OnInitialized  the base initialisation; the close button closes this screen through the screen stack;
//                  the tile service from the locator; the rows of GetAllTileItemsData grouped by their
//                  `type` text in first-seen order, one UpgradeItemGroup per group made from the group
//                  template under the root, initialised with the provider and given (type text, rows).
//   OnShow         the base show, then every group fills its items again.
// A missing group template or root is logged and leaves the screen without groups.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Services::Abstraction {
class ITileService;
} // namespace Services::Abstraction

namespace UI::Screen::Upgrade {

class UpgradeItemGroup;

class UpgradeItemScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "UpgradeItemScreen";

    struct Parts
    {
        Engine::Button* closeButton = nullptr;
        std::string groupTemplate;
        Engine::SceneObject* root = nullptr;
    };

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }

    // Scene set-up.
    void SetParts(const Parts& parts);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    // The groups that are still there, in the order they were made.
    std::vector<UpgradeItemGroup*> Groups() const;
    Engine::Button* CloseButton() const { return _closeButton.Get(); }

private:
    void OnCloseClicked();

    Engine::Ref<Engine::Button> _closeButton;
    std::string _groupTemplate;
    Engine::Ref<Engine::SceneObject> _root;
    std::vector<Engine::Ref<UpgradeItemGroup>> upgradeItemGroups;
    Services::Abstraction::ITileService* _tileService = nullptr;
};

} // namespace UI::Screen::Upgrade
