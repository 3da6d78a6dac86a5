/*
 * Connects the top bar's two buttons to screens on the screen stack and starts the coin counter
 * and the resource movers under it. SetParts has to run before Initialize, because the click
 * listeners are added only in the first Initialize that gets a provider. Both click handlers go
 * through Show, which uses the stack resolved there.
 */
#include "game/ui/screen/topbar/HUD.h"

#include "game/ui/screen/hud/UIFXManager.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/ui_system/abstraction/ECanvasType.h"
#include "voskari/ui_system/abstraction/EPreviousScreenAct.h"

#include <string>

namespace UI::Screen::TopBar {

using Voskari::DependencyInjection::Extensions::GetService;

void HUD::SetParts(const Parts& parts)
{
    _setting = Engine::Ref<Engine::Button>(parts.setting);
    _dailyRewardButton = Engine::Ref<Engine::Button>(parts.dailyRewardButton);
    _coinHUD = Engine::Ref<HUDItem>(parts.coinHUD);
}

void HUD::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        return;
    }
    _screenStack = GetService<Voskari::UIDomain::Abstraction::IScreenStack>(serviceProvider);
    // The listeners are bound to this object and not to a provider, so they still hold on a later
    // call, where adding them again could run a handler twice for one click. The stack above and
    // the children below are outside this guard, so they do follow a new provider.
    if (!_initialized) {
        _initialized = true;
        if (Engine::Button* button = _setting.Get()) {
            button->OnClick().AddListener(Engine::Delegate<void()>(this, &HUD::OnSettingClicked));
        }
        if (Engine::Button* button = _dailyRewardButton.Get()) {
            button->OnClick().AddListener(Engine::Delegate<void()>(this, &HUD::OnDailyRewardClicked));
        }
    }
    if (HUDItem* coin = _coinHUD.Get()) {
        coin->Initialize(serviceProvider);
    }
    if (auto* movers = Owner().GetComponent<::UI::Screen::HUD::UIFXManager>()) {
        movers->Initialize(serviceProvider);
    }
}

void HUD::OnSettingClicked()
{
    Show(SETTING_SCREEN);
}

void HUD::OnDailyRewardClicked()
{
    Show(DAILY_REWARD_SCREEN);
}

void HUD::Show(std::string_view screenName)
{
    _screenStack->ShowScreenItem(std::string(screenName),
                                 Voskari::UIDomain::Abstraction::ECanvasType::ScreenCanvas,
                                 Voskari::UIDomain::Abstraction::EPreviousScreenAct::None);
}

} // namespace UI::Screen::TopBar
