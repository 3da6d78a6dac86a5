// IMainMenuScreen: the main menu's hooks for the upgrade tutorial: whether the menu is showing, and the
// three focus steps (the upgrade tab, the weapon's arrow, the popup's upgrade button).
#pragma once

namespace UI::Screen::MainMenu {

class IMainMenuScreen
{
public:
    virtual ~IMainMenuScreen() = default;

    // The menu's object is active in the hierarchy.
    virtual bool isEnabled() const = 0;
    virtual void ShowArrowIcon() = 0;
    virtual void ShowTabButton() = 0;
    virtual void ShowUpgradeButton() = 0;
};

} // namespace UI::Screen::MainMenu
