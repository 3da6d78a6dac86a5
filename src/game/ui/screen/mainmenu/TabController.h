// TabController: the main menu's bottom tab bar. It pairs each tab button with a page object, shows one page
// at a time, initialises the pages' screens itself (they live in the menu's scene, never in the screen
// stack), keeps the hero-upgrade tab locked until the upgrade tutorial has unlocked it, and shows a badge on
// that tab while some upgrade can be bought (an unlocked item whose next level is affordable and whose
// stage requirement the passed stages meet).
//
//   Initialize        resolves its services (a missing one stays null), initialises the buttons, then the
//                     pages (InitializeTabScreens), then selects the default tab when there is any button.
//   SelectTab         deselects the current button and hides its page, selects the new one, activates its
//                     page and calls its screen's OnShow without a close callback and without the open clip;
//                     refreshes the badge for the upgrade tab; tells the tab-changed callback.
//   ShowUpgradeButton the upgrade tab's button is interactable and its lock hidden exactly when unlocked.
//   RequestUpgradeIconRefresh  after a purchase: recomputes the badge unless the tab is locked.
//
// The upgrade page is the page whose screen is named "UpgradeHeroScreen"; without one the lock and the badge
// do nothing. The lock is read once per initialisation from the tutorial service's "UpgradeKey", which the
// upgrade tutorial saves when it completes; without a tutorial service nothing could unlock the tab, so it
// then counts as unlocked. Pages are only activated and deactivated: the controller never closes a page's
// screen.
#pragma once

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Fwd.h"
#include "game/ui/screen/mainmenu/TabButton.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace UI::Screen::MainMenu {

class TabController final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using TabChanged = std::function<void(std::int32_t)>;

    static constexpr std::string_view UPGRADE_ANIMATION_MENU = "UpgradeAnimationMenu";
    static constexpr std::string_view UPGRADE_SCREEN_NAME = "UpgradeHeroScreen";

    struct Parts
    {
        std::vector<TabButton*> tabButtons;
        // Same index as its button; null for a tab without a page.
        std::vector<Engine::SceneObject*> tabScreens;
        float heightIncreasePercentage = 0.2f;
        Engine::SceneObject* upgradeLock = nullptr;
        Engine::SceneObject* upgradeIcon = nullptr;
        Engine::ClipAnimation* upgradeArrowAnimation = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(IServiceProvider* serviceProvider, TabChanged onTabChanged, std::int32_t defaultTabIndex);
    void ShowUpgradeButton(bool unlocked);
    void RequestUpgradeIconRefresh();
    void SelectTab(std::int32_t index);
    void OnTabClicked(std::int32_t index);

    // The tab buttons, left to right (live ones; a destroyed button reads as null).
    std::vector<TabButton*> TabButtons() const;
    // The upgrade page's screen (named "UpgradeHeroScreen"), or null while none is known.
    Voskari::UIDomain::Core::BaseScreenItem* UpgradeHeroScreen() const { return _upgradeScreen.Get(); }
    std::int32_t UpgradeTabIndex() const { return _upgradeTabIndex; }
    std::int32_t CurrentTabIndex() const { return _currentTabIndex; }
    Engine::SceneObject* UpgradeLock() const { return _upgradeLock.Get(); }
    Engine::SceneObject* UpgradeIcon() const { return _upgradeIcon.Get(); }

    // Whether some catalogue item can be bought now (unlocked by the passed stages, not at its top level,
    // and its price within the coins). False when a service is missing.
    bool HasAnyUpgradableItem() const;

private:
    void InitializeTabScreens();
    void RefreshUpgradeIcon();
    TabButton* ButtonAt(std::int32_t index) const;
    Engine::SceneObject* PageAt(std::int32_t index) const;

    std::vector<Engine::Ref<TabButton>> _tabButtons;
    std::vector<Engine::Ref<Engine::SceneObject>> _tabScreens;
    float _heightIncreasePercentage = 0.2f;
    Engine::Ref<Engine::SceneObject> _upgradeLock;
    Engine::Ref<Engine::SceneObject> _upgradeIcon;
    Engine::Ref<Engine::ClipAnimation> _upgradeArrowAnimation;

    std::int32_t _upgradeTabIndex = -1;
    Engine::Ref<Voskari::UIDomain::Core::BaseScreenItem> _upgradeScreen;
    std::int32_t _currentTabIndex = 0;
    TabChanged _onTabChanged;
    IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::ITutorialService* _tutorialService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
};

} // namespace UI::Screen::MainMenu
