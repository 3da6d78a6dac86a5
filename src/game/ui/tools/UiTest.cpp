/*
 * Turns the panel's button presses into calls on services that Awake fetches once. The methods
 * that open screens share one rule: the panel is hidden only after a screen has been asked for,
 * and it stays up when there is no screen stack. CurrentArea is static and works only from the
 * wave service it is handed, so it can be used without a panel.
 */
#include "game/ui/tools/UiTest.h"

#include "engine/log/Log.h"
#include "game/managements/core/MainManager.h"
#include "game/services/abstraction/INotificationService.h"
#include "game/services/abstraction/IVibrationService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/data/meta/AreaData.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/ui/screen/mainmenu/AreaMenuScreen.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"

#include <exception>
#include <fmt/format.h>
#include <iterator>
#include <string>
#include <vector>

namespace UI::Tools {

using Voskari::DependencyInjection::Extensions::GetService;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;

void UiTest::Awake()
{
    // Awake does not ask again: a panel that wakes before there is a provider keeps its empty
    // services.
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    if (provider == nullptr) {
        Engine::Log::Warning("The developer panel found no services; its buttons do nothing");
        return;
    }
    _notificationService = GetService<Services::Abstraction::INotificationService>(provider);
    _vibrationService = GetService<Services::Abstraction::Vibrate::IVibrationService>(provider);
    _audioEffect = GetService<System::Audio::IAudioEffect>(provider);
    _toast = GetService<Voskari::UIDomain::Abstraction::IToast>(provider);
    _screenStack = GetService<Voskari::UIDomain::Abstraction::IScreenStack>(provider);
    _waveService = GetService<Services::Abstraction::IWaveService>(provider);
}

void UiTest::ShowToast()
{
    _toast->ShowToast(std::string(TEST_TOAST), TOAST_LIFE_TIME);
}

void UiTest::Vibrate()
{
    _vibrationService->PlayVibrate();
}

void UiTest::SetTestNotification()
{
    // This service is held as a plain pointer, so it needs its own null test; the toast below is
    // asked for either way.
    if (_notificationService != nullptr) {
        _notificationService->SetTestNotification();
    }
    _toast->ShowToast(std::string(TEST_NOTIFICATION_TOAST), TOAST_LIFE_TIME);
}

void UiTest::AudioClipTest()
{
    _audioEffect->PlaySound(std::vector<System::Audio::EUIAudio>{System::Audio::EUIAudio::OpenPanel});
}

void UiTest::OpenSetting()
{
    OpenScreen("SettingScreen");
}

void UiTest::OpenDoubleScreen()
{
    OpenScreen("DoubleScreen");
}

void UiTest::OpenUpgradeItemScreen()
{
    OpenScreen("UpgradeItemScreen");
}

void UiTest::OpenAreaMenu()
{
    // Without a screen stack the panel stays up and no area is looked for.
    if (!_screenStack.IsGiven()) {
        return;
    }
    // The area is worked out before anything is shown, so no menu opens without a stage to list. A
    // missing wave service and an empty stage list both end up as nullopt.
    const std::optional<Services::Data::Meta::AreaData> area =
        _waveService != nullptr ? CurrentArea(*_waveService) : std::nullopt;
    if (!area) {
        Engine::Log::Warning("The area menu has no stage to list; it is not opened");
        return;
    }
    using UI::Screen::MainMenu::AreaMenuScreen;
    // An exception from opening or filling the screen is logged and ends the method before Hide,
    // so the panel stays up.
    try {
        auto* screen = _screenStack->ShowScreen<AreaMenuScreen>(
            std::string(AreaMenuScreen::SCREEN_NAME), ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        if (screen != nullptr) {
            screen->SetData(*area);
        }
    } catch (const std::exception& error) {
        Engine::Log::ErrorF("The area menu cannot be opened: {0}", error.what());
        return;
    }
    Hide();
}

void UiTest::OpenScreen(std::string_view screenName)
{
    if (!_screenStack.IsGiven()) { // the panel stays up: nothing can open
        return;
    }
    _screenStack->ShowScreen(std::string(screenName), ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    Hide();
}

void UiTest::Hide()
{
    Engine::SceneObject* panel = _panel.Get();
    (panel != nullptr ? *panel : Owner()).SetActive(false);
}

std::optional<Services::Data::Meta::AreaData>
UiTest::CurrentArea(const Services::Abstraction::IWaveService& waves)
{
    const auto& stages = waves.StageData();
    if (stages.empty()) {
        return std::nullopt;
    }
    // PassedStage doubles as the key of the current stage. With stages 0 to 4 and a value of 2,
    // entry 2 is found and marked Current, and its label starts with "3.". With a value of 5
    // nothing matches, so the last entry, 4, is taken and marked Done, and its label starts with
    // "5.". The empty case has to be handled first, since std::prev needs an element to step back
    // to.
    auto found = stages.find(waves.PassedStage());
    if (found == stages.end()) {
        found = std::prev(stages.end());
    }
    Services::Data::Meta::AreaData area;
    area.AreaIndex = found->first;
    // A stage without a name leaves just the number and the dot, such as "3.".
    area.AreaName = fmt::format("{0}.{1}", found->first + 1, waves.GetStageName(found->first).value_or(""));
    area.WaveData = found->second;
    area.State = found->first == waves.PassedStage() ? Services::Data::Meta::EAreaState::Current
                                                     : Services::Data::Meta::EAreaState::Done;
    area.Icon = waves.GetStageSprite(found->first);
    return area;
}

} // namespace UI::Tools
