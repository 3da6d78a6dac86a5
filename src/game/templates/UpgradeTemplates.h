// UpgradeTemplates: the hero upgrade page of the main menu's upgrade tab. The page stretches over its
// parent (the tab's content area) on the portrait 1080 x 1920 reference and holds the UpgradeHeroScreen:
// the totals (health and attack) at the top, the hero preview under its spawn point in the middle, one
// button per catalogue item below ("UpgradeItem_<ItemID>", with icon, level, lock, unlock text and the
// affordable badge) and the item popup over all of it ("UpgradeActionButton", "UpgradePopupCloseButton").
// The page is built hidden; the menu's tab controller initialises and shows its screen. It is not a
// screen of the screen stack: the menu's upgrade-hero button selects the tab, so one page is all there is,
// and the page has no close button of its own (the tabs leave it).
// The preview: a root object "UpgradeHeroPreviewRig" (far above the board, on layer "HeroPreview") holds
// the spawn point and a camera that draws only that layer into a render texture the page's raw image shows;
// the rig is active only while the page shows, and the screen destroys it with itself.
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace UI::Screen::Upgrade {
class UpgradeHeroScreen;
}

namespace Templates {

class UpgradeTemplates
{
public:
    static constexpr std::string_view PAGE_NAME = "UpgradeHeroPage";
    static constexpr std::string_view ENTRY_BUTTON_PREFIX = "UpgradeItem_";
    static constexpr std::string_view ACTION_BUTTON = "UpgradeActionButton";
    static constexpr std::string_view POPUP_CLOSE_BUTTON = "UpgradePopupCloseButton";
    static constexpr std::string_view PREVIEW_RIG = "UpgradeHeroPreviewRig";
    static constexpr std::string_view PREVIEW_LAYER_NAME = "HeroPreview";
    static constexpr int PREVIEW_LAYER = 10;
    static constexpr int PREVIEW_TEXTURE_SIZE = 512;

    // Builds the page (inactive) under the parent and returns the page object; its UpgradeHeroScreen is
    // found with Screen().
    static Engine::SceneObject& AddUpgradeHeroPage(Engine::SceneObject& parent);
    // The page's screen; null when the object is not a page.
    static UI::Screen::Upgrade::UpgradeHeroScreen* Screen(Engine::SceneObject& page);
};

} // namespace Templates
