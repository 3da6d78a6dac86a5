// GameplayScreen: the stacked screen "GameplayScreen" (main canvas, no backdrop) that the level root shows
// when a battle starts. It holds the top bar (coins, settings) and the coin flights to it. On initialisation
// it initialises both with the screen locator's provider and gives the flight effect the canvas of the
// screen's parent. Apart from the bar's buttons it takes no taps, so the battle interface under it works.
#pragma once

#include "engine/scene/Ref.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>

namespace UI::Screen::TopBar {
class HUD;
class HUDRewardEffect;
} // namespace UI::Screen::TopBar

namespace UI::Screen {

class GameplayScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "GameplayScreen";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return false; }
    bool CanCloseByBack() const override { return false; }
    void OnInitialized() override;

    // Scene set-up; either may be null.
    void SetParts(TopBar::HUD* hud, TopBar::HUDRewardEffect* hudRewardEffect);
    // Null when the screen has no top bar (or it is gone).
    TopBar::HUD* HUD() const { return _hud.Get(); }
    TopBar::HUDRewardEffect* RewardEffect() const { return _hudRewardEffect.Get(); }

private:
    Engine::Ref<TopBar::HUD> _hud;
    Engine::Ref<TopBar::HUDRewardEffect> _hudRewardEffect;
};

} // namespace UI::Screen
