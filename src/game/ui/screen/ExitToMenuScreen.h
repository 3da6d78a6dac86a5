// ExitToMenuScreen: the exit confirmation ("ExitToMenuScreen", dimmed, on the screen canvas), opened by the
// settings screen's home button. Stay plays Close and closes it; Exit plays Close and asks the level
// service to go back to the menu, which loads the first scene anew (and with it a new container).
// Services come from the screen base's locator when the screen is first initialised.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>

namespace UI::Screen {

class ExitToMenuScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "ExitToMenuScreen";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return true; }

    // Scene set-up.
    void SetParts(Engine::Button* stayButton, Engine::Button* exitButton);

    void OnInitialized() override;

    Engine::Button* StayButton() const { return _stayButton.Get(); }
    Engine::Button* ExitButton() const { return _exitButton.Get(); }

private:
    void OnStay();
    void OnExit();
    void PlayClose();

    Engine::Ref<Engine::Button> _stayButton;
    Engine::Ref<Engine::Button> _exitButton;

    System::Audio::IAudioEffect* _audioEffect = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::UIDomain::Abstraction::IScreenStack* _screenStack = nullptr;
};

} // namespace UI::Screen
