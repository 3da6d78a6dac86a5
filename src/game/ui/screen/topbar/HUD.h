// HUD: the top bar of the gameplay screen and of the main menu. It holds the coin counter and the settings
// and daily-reward buttons.
//   Initialize  resolves the screen stack; the settings button shows "SettingScreen" and the daily button
//               "DailyRewardScreen" (typed, on the screen canvas, the screen under it left as it is);
//               initialises the coin counter and the bar's resource movers (a UIFXManager on its object).
// The parts are kept by Ref; a part that is missing or gone is skipped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <string_view>

namespace UI::Screen::TopBar {

class HUDItem;

class HUD final : public Engine::Component
{
public:
    static constexpr std::string_view SETTING_SCREEN = "SettingScreen";
    static constexpr std::string_view DAILY_REWARD_SCREEN = "DailyRewardScreen";

    struct Parts
    {
        Engine::Button* setting = nullptr;
        Engine::Button* dailyRewardButton = nullptr;
        HUDItem* coinHUD = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);

    // Null when the counter is missing or gone.
    HUDItem* CoinHud() const { return _coinHUD.Get(); }
    Engine::Button* SettingButton() const { return _setting.Get(); }
    Engine::Button* DailyRewardButton() const { return _dailyRewardButton.Get(); }

private:
    void OnSettingClicked();
    void OnDailyRewardClicked();
    void Show(std::string_view screenName);

    Engine::Ref<Engine::Button> _setting;
    Engine::Ref<Engine::Button> _dailyRewardButton;
    Engine::Ref<HUDItem> _coinHUD;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    bool _initialized = false;
};

} // namespace UI::Screen::TopBar
