// TopBarTemplates: the top bar and what it needs.
//   AddTopBar(parent)           builds the bar "TopBar" along the top of parent (a stretched interface
//                               object at the 1080 x 1920 reference): the coin counter "CoinHUD" (icon,
//                               amount, landing sparkle) at the top right, the settings button
//                               "HUDSettingButton" left of it, the daily-reward button "DailyRewardButton"
//                               left of that, and the resource movers with their targets
//                               (PeripheryTemplates::AddResourceMovers). Returns its HUD, which the holder
//                               initialises.
//   AddRewardEffect(parent, hud) adds the coin flight "HUDRewardEffect" under parent, flying to hud's coin
//                               counter. Returns it; the holder initialises it and gives it its canvas.
//   Register(world)             the pooled coin "HUDCoinItem" and the toast view "ToastPrefab".
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace UI::Screen::TopBar {
class HUD;
class HUDRewardEffect;
} // namespace UI::Screen::TopBar

namespace Templates {

class TopBarTemplates
{
public:
    static constexpr std::string_view TOP_BAR = "TopBar";
    static constexpr std::string_view SETTING_BUTTON = "HUDSettingButton";
    static constexpr std::string_view DAILY_REWARD_BUTTON = "DailyRewardButton";
    static constexpr std::string_view COIN_HUD = "CoinHUD";
    static constexpr std::string_view HUD_COIN_ITEM = "HUDCoinItem";
    static constexpr std::string_view TOAST_PREFAB = "ToastPrefab";

    static UI::Screen::TopBar::HUD& AddTopBar(Engine::SceneObject& parent);
    static UI::Screen::TopBar::HUDRewardEffect& AddRewardEffect(Engine::SceneObject& parent,
                                                                UI::Screen::TopBar::HUD& hud);
    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
