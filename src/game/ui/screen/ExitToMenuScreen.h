// ExitToMenuScreen: the exit confirmation ("ExitToMenuScreen", dimmed, on the screen canvas), opened by the
// settings screen's home button. Stay plays Close and closes it; Exit plays Close and asks the level
// service to go back to the menu, which loads the first scene anew (and with it a new container).
// Each show words the question for where it was opened: in a battle (the level service's current level is
// the gameplay scene) leaving gives the stage up; in the menu it only reloads the menu, and nothing is lost.
// Services come from the screen base's locator when the screen is first initialised.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>

namespace UI::Screen {

class ExitToMenuScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "ExitToMenuScreen";
    // Text keys of the language files.
    static constexpr std::string_view BATTLE_QUESTION = "exit.question";
    static constexpr std::string_view BATTLE_HINT = "exit.hint";
    static constexpr std::string_view MENU_QUESTION = "exit.menuQuestion";
    static constexpr std::string_view MENU_HINT = "exit.menuHint";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return true; }

    // Scene set-up; the labels are optional.
    void SetParts(Engine::Button* stayButton, Engine::Button* exitButton, Engine::Label* questionText = nullptr,
                  Engine::Label* hintText = nullptr);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    Engine::Button* StayButton() const { return _stayButton.Get(); }
    Engine::Button* ExitButton() const { return _exitButton.Get(); }
    Engine::Label* QuestionText() const { return _questionText.Get(); }
    Engine::Label* HintText() const { return _hintText.Get(); }

private:
    void OnStay();
    void OnExit();
    void PlayClose();

    Engine::Ref<Engine::Button> _stayButton;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Label> _questionText;
    Engine::Ref<Engine::Label> _hintText;

    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
};

} // namespace UI::Screen
