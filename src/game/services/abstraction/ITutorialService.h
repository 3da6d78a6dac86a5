// ITutorialService: the tutorial chain's front door, as far as the main menu, its tab bar and the splash
// screen use it.
//
// This build has no tutorial service: whoever needs one resolves it optionally and treats its absence as
// "no tutorial in this game": the splash takes every launch as a later launch (it hides and the player stays
// in the menu), the upgrade tab is unlocked, and the menu's tutorial hooks (its Play button and itself as
// the upgrade tutorial's target) are not handed over. The members keep the order of the full interface;
// the overlay and the chain's steps join it when the service is built.
#pragma once

#include <string>

namespace Engine {
class Transform;
} // namespace Engine

namespace UI::Tutorial {
class TutorialUi;
} // namespace UI::Tutorial

namespace UI::Screen::MainMenu {
class IMainMenuScreen;
} // namespace UI::Screen::MainMenu

namespace Services::Abstraction {

class ITutorialService
{
public:
    virtual ~ITutorialService() = default;

    // Whether the feature id (e.g. "UpgradeKey") has been unlocked by a completed tutorial.
    virtual bool GetUnlockedItem(const std::string& id) const = 0;

    // The overlay; null while none is set.
    virtual UI::Tutorial::TutorialUi* TutorialUI() const = 0;
    virtual void SetTutorialUI(UI::Tutorial::TutorialUi* tutorialUi) = 0;
    // The main menu's Play button; kept as set (null clears it).
    virtual Engine::Transform* PlayButton() const = 0;
    virtual void SetPlayButton(Engine::Transform* playButton) = 0;
    // The main menu's tutorial hooks; kept as set (null clears it).
    virtual UI::Screen::MainMenu::IMainMenuScreen* MainMenuScreen() const = 0;
    virtual void SetMainMenuScreen(UI::Screen::MainMenu::IMainMenuScreen* mainMenuScreen) = 0;

    // True once any tutorial step has been completed (the splash's first-launch test).
    virtual bool IsAnyTutorialShowed() const = 0;

    // The unlock id the upgrade tab waits for.
    static constexpr const char* UPGRADE_KEY = "UpgradeKey";
};

} // namespace Services::Abstraction
