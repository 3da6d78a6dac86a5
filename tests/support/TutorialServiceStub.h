// TutorialServiceStub: an ITutorialService that does nothing and holds nothing, for test doubles that
// override only what their test reads.
#pragma once

#include "game/services/abstraction/ITutorialService.h"

#include <string>

namespace GameTest {

// Answers every query with false or nullptr and drops whatever a setter or command is given, so a
// value that was set never comes back from its getter. Callbacks passed as Action are dropped
// without being run, so code that continues only from such a callback stops there under this stub.
// A double derives from it and overrides the few answers its test depends on.
class TutorialServiceStub : public Services::Abstraction::ITutorialService
{
public:
    void ShowHintText(const std::string&, Action, ETextPanelPosition, bool, bool) override {}
    bool IsTutorialPlaying() const override { return false; }
    // Stays false for a key that was just passed to SaveUnlockedItem.
    bool GetUnlockedItem(const std::string&) const override { return false; }
    void SaveUnlockedItem(const std::string&) override {}
    void ShowText(const std::string&, Action, ETextPanelPosition) override {}
    // A derived double that overrides one ShowText hides the other overloads for calls made
    // through its own type; calls through the interface still reach them all.
    void ShowText(const std::string&, ETextPanelPosition, bool) override {}
    UI::Tutorial::TutorialUi* TutorialUI() const override { return nullptr; }
    void SetTutorialUI(UI::Tutorial::TutorialUi*) override {}
    UI::Tutorial::TutorialIndicator* TutorialIndicator() const override { return nullptr; }
    void SetTutorialIndicator(UI::Tutorial::TutorialIndicator*) override {}
    Engine::Transform* RollButton() const override { return nullptr; }
    void SetRollButton(Engine::Transform*) override {}
    Engine::Transform* PlayButton() const override { return nullptr; }
    void SetPlayButton(Engine::Transform*) override {}
    UI::Screen::MainMenu::IMainMenuScreen* MainMenuScreen() const override { return nullptr; }
    void SetMainMenuScreen(UI::Screen::MainMenu::IMainMenuScreen*) override {}
    void CompleteCurrentTutorial(const std::string&) override {}
    // Completing a tutorial through CompleteCurrentTutorial does not change this answer.
    bool IsTutorialDone(const std::string&) const override { return false; }
    ::Tutorials::BaseTutorialData* GetCurrentTutorial() const override { return nullptr; }
    void ResetAllTutorials() override {}
    bool IsAnyTutorialShowed() const override { return false; }
    void ShowText(::Tutorials::BaseTutorialData&, Action, ETextPanelPosition, bool) override {}
    void AddWorldHole(Engine::Vector3, Engine::Vector3, const Engine::Renderer&, Action) override {}
    void AddWorldHole(Engine::Vector3, Engine::Vector3, Engine::Vector2, Action) override {}
    void ShowUiObject(Engine::SceneObject&, Engine::Transform*, bool, bool, bool) override {}
    void HideTutorial() override {}
    void StartTutorial() override {}
};

} // namespace GameTest
