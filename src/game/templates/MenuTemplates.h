// MenuTemplates: the main menu's templates, laid out on the 1080 x 1920 reference canvas:
//   "MainMenuScreen"  the menu screen (named by "UIMainConfig"): a drifting background, two pages over the
//                     bottom tab bar (page 0 the hero upgrade page, page 1 the stage list with "PlayButton"
//                     and "UpgradeHeroButton", the hidden "CheatCoinButton" over the title), the tab bar ("TabButton0" the upgrade tab with its lock and
//                     badge, "TabButton1" the stages) and the top bar above everything.
//   "AreaItemUI"      one stage card (pooled, "PoolConfig"): name, picture, tick, lock, enemy count and the
//                     reward list.
// AddEventSystem gives the first scene the event system that turns the pointer into taps on its canvases
// (the gameplay scene brings its own; the first enabled one serves).
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Templates {

class MenuTemplates
{
public:
    static constexpr std::string_view MAIN_MENU_SCREEN = "MainMenuScreen";
    static constexpr std::string_view AREA_ITEM = "AreaItemUI";
    static constexpr std::string_view EVENT_SYSTEM_OBJECT = "MenuEventSystem";
    static constexpr std::string_view PLAY_BUTTON = "PlayButton";
    static constexpr std::string_view UPGRADE_HERO_BUTTON = "UpgradeHeroButton";
    // The hidden developer button over the title (six quick taps grant coins).
    static constexpr std::string_view CHEAT_COIN_BUTTON = "CheatCoinButton";
    static constexpr std::string_view TAB_BUTTON_PREFIX = "TabButton";
    static constexpr float TAB_BAR_HEIGHT = 220.0f;

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
    static Engine::SceneObject& AddEventSystem(Engine::World& world);
};

} // namespace Templates
