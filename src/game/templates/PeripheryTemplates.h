// PeripheryTemplates: the screens no path of the game opens and the developer's tools:
//   "DoubleScreen"       the pair-dice rewards: a title and two cards side by side, the heal (health) and
//                        the next attack's multiplier (attack); not dimmed, it opens over the battle.
//   "UpgradeItemScreen"  the tile items by tile type in a column of groups, with a close button (top right).
//   "UpgradeItemGroup"   one group: its title over a row of items.
//   "UpgradeItem"        one item: picture, name, five star slots with their stars, the usage bar with its
//                        count, and the upgrade button.
//   "AreaMenuScreen"     one stage's waves as a column of gate rows, with a back button (top left).
//   "GateItemUI"         one gate row (pooled, "PoolConfig"): the three looks (done, active, unreached) and
//                        the coin reward.
//   "CoinMover", "CrystalMover"  the resource movers' views: the resource's picture and the amount.
//   "UiTestPanel"        the developer panel on a canvas of its own above the screens, in the lower half
//                        of the screen (toasts appear above it): two columns of buttons and a close button.
//   "VirtualJoystick"    a stretched touch area on a canvas of its own, with the joystick's ring and knob.
// AddResourceMovers puts the resource movers (UIFXManager) on a top bar: coins fly to its coin counter,
// crystals to the point "CrystalTarget" at the bar's left end, under a stretched "ResourceMovers" object
// drawn above the bar; the bar's HUD initialises them with itself.
// Texts are plain English; the layouts are at the portrait 1080 x 1920 reference.
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace UI::Screen::HUD {
class UIFXManager;
} // namespace UI::Screen::HUD

namespace UI::Screen::TopBar {
class HUD;
} // namespace UI::Screen::TopBar

namespace Templates {

class PeripheryTemplates
{
public:
    static constexpr std::string_view DOUBLE_SCREEN = "DoubleScreen";
    static constexpr std::string_view UPGRADE_ITEM_SCREEN = "UpgradeItemScreen";
    static constexpr std::string_view UPGRADE_ITEM_GROUP = "UpgradeItemGroup";
    static constexpr std::string_view UPGRADE_ITEM = "UpgradeItem";
    static constexpr std::string_view AREA_MENU_SCREEN = "AreaMenuScreen";
    static constexpr std::string_view GATE_ITEM = "GateItemUI";
    static constexpr std::string_view COIN_MOVER = "CoinMover";
    static constexpr std::string_view CRYSTAL_MOVER = "CrystalMover";
    static constexpr std::string_view UI_TEST_PANEL = "UiTestPanel";
    static constexpr std::string_view VIRTUAL_JOYSTICK = "VirtualJoystick";
    static constexpr std::string_view CRYSTAL_TARGET = "CrystalTarget";
    static constexpr std::string_view RESOURCE_MOVERS = "ResourceMovers";
    // The developer panel's canvas sorts above the screen canvas.
    static constexpr int UI_TEST_CANVAS_ORDER = 30;

    static UI::Screen::HUD::UIFXManager& AddResourceMovers(Engine::SceneObject& parent,
                                                           UI::Screen::TopBar::HUD& hud);
    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
