// ITutorialService: the tutorial chain's front door. It runs the chain of tutorial steps one at a time,
// keeps which are done, holds the features that tutorials unlock ("UpgradeKey" for the upgrade tab), and
// fronts the tutorial overlay for every caller: texts, hints, holes over world objects and focus on
// interface objects. Every overlay operation first marks a tutorial as playing; completing the current step
// and HideTutorial clear the mark. Without an overlay the overlay operations only set the mark.
//
// It also holds what the steps point at: the battle's roll button (set by the battle HUD), the main menu's
// Play button and the menu's hooks (set by the menu). Each is kept by handle: a destroyed one reads as null.
// The members keep the order of the interface's slots.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Math.h"
#include "game/tutorials/ETextPanelPosition.h"

#include <string>

namespace Engine {
class Renderer;
class SceneObject;
class Transform;
} // namespace Engine

namespace UI::Tutorial {
class TutorialUi;
class TutorialIndicator;
} // namespace UI::Tutorial

namespace UI::Screen::MainMenu {
class IMainMenuScreen;
} // namespace UI::Screen::MainMenu

namespace Tutorials {
class BaseTutorialData;
} // namespace Tutorials

namespace Services::Abstraction {

class ITutorialService
{
public:
    using Action = Engine::Delegate<void()>;
    using ETextPanelPosition = ::Tutorials::ETextPanelPosition;

    virtual ~ITutorialService() = default;

    // A hint text; onTap is the hint's done callback.
    virtual void ShowHintText(const std::string& context, Action onTap, ETextPanelPosition position,
                              bool waitForHintAction, bool tapToSkip) = 0;
    virtual bool IsTutorialPlaying() const = 0;
    // Whether the feature id (e.g. "UpgradeKey") has been unlocked by a completed tutorial.
    virtual bool GetUnlockedItem(const std::string& id) const = 0;
    virtual void SaveUnlockedItem(const std::string& id) = 0;
    virtual void ShowText(const std::string& text, Action onTutorialDone,
                          ETextPanelPosition textPanelPosition) = 0;
    virtual void ShowText(const std::string& text, ETextPanelPosition textPanelPosition,
                          bool blackScreen) = 0;

    // The overlay; null while none is set.
    virtual UI::Tutorial::TutorialUi* TutorialUI() const = 0;
    virtual void SetTutorialUI(UI::Tutorial::TutorialUi* tutorialUi) = 0;
    // Held only.
    virtual UI::Tutorial::TutorialIndicator* TutorialIndicator() const = 0;
    virtual void SetTutorialIndicator(UI::Tutorial::TutorialIndicator* indicator) = 0;
    // The battle's roll button; kept as set (null clears it).
    virtual Engine::Transform* RollButton() const = 0;
    virtual void SetRollButton(Engine::Transform* rollButton) = 0;
    // The main menu's Play button; kept as set (null clears it).
    virtual Engine::Transform* PlayButton() const = 0;
    virtual void SetPlayButton(Engine::Transform* playButton) = 0;
    // The main menu's tutorial hooks; kept as set (null clears it).
    virtual UI::Screen::MainMenu::IMainMenuScreen* MainMenuScreen() const = 0;
    virtual void SetMainMenuScreen(UI::Screen::MainMenu::IMainMenuScreen* mainMenuScreen) = 0;

    // Completes the current step when tutorialId is its id; otherwise logs and changes nothing.
    virtual void CompleteCurrentTutorial(const std::string& tutorialId) = 0;
    virtual bool IsTutorialDone(const std::string& tutorialId) const = 0;
    // The current step, or null.
    virtual ::Tutorials::BaseTutorialData* GetCurrentTutorial() const = 0;
    // Forgets every completed step and starts the chain over (the unlocked features stay).
    virtual void ResetAllTutorials() = 0;
    // True once any tutorial step has been completed (the splash's first-launch test).
    virtual bool IsAnyTutorialShowed() const = 0;
    // The step's first text.
    virtual void ShowText(::Tutorials::BaseTutorialData& tutorialData, Action onTutorialDone,
                          ETextPanelPosition textPanelPosition, bool tapToSkip) = 0;
    // A hole sized by the renderer's world bounds (their x and z half sizes).
    virtual void AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                              const Engine::Renderer& renderer, Action onTutorialDone) = 0;
    virtual void AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                              Engine::Vector2 size, Action onTutorialDone) = 0;
    // Lifts target above the overlay (clickable when an arrow is given) and points the hand at the arrow.
    virtual void ShowUiObject(Engine::SceneObject& target, Engine::Transform* arrow, bool isTapToSkip,
                              bool follow, bool showText) = 0;
    virtual void HideTutorial() = 0;
    virtual void StartTutorial() = 0;

    // The unlock id the upgrade tab waits for.
    static constexpr const char* UPGRADE_KEY = "UpgradeKey";
};

} // namespace Services::Abstraction
