/*
 * Pairs button i with page i by position and keeps the shown pair in _currentTabIndex. SetParts
 * has to run before Initialize, which resolves the services, hooks the taps, lets
 * InitializeTabScreens look for the upgrade page, and then goes through SelectTab like a later tap
 * does. The upgrade extras hinge on _upgradeTabIndex, which is -1 until that page is found, and on
 * the lock object's active state, which ShowUpgradeButton writes and the badge methods read back.
 */
#include "game/ui/screen/mainmenu/TabController.h"

#include "engine/log/Log.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

namespace UI::Screen::MainMenu {

using Voskari::DependencyInjection::Extensions::GetService;
using Voskari::UIDomain::Core::BaseScreenItem;

// Null entries are kept rather than skipped, since dropping one would shift the later buttons or
// pages and break the pairing by index.
void TabController::SetParts(const Parts& parts)
{
    _tabButtons.clear();
    for (TabButton* button : parts.tabButtons) {
        _tabButtons.emplace_back(button);
    }
    _tabScreens.clear();
    for (Engine::SceneObject* page : parts.tabScreens) {
        _tabScreens.emplace_back(page);
    }
    _heightIncreasePercentage = parts.heightIncreasePercentage;
    _upgradeLock = Engine::Ref<Engine::SceneObject>(parts.upgradeLock);
    _upgradeIcon = Engine::Ref<Engine::SceneObject>(parts.upgradeIcon);
    _upgradeArrowAnimation = Engine::Ref<Engine::ClipAnimation>(parts.upgradeArrowAnimation);
}

void TabController::Initialize(IServiceProvider* serviceProvider, TabChanged onTabChanged,
                               std::int32_t defaultTabIndex)
{
    _serviceProvider = serviceProvider;
    _onTabChanged = std::move(onTabChanged);
    if (serviceProvider != nullptr) {
        _tutorialService = GetService<Services::Abstraction::ITutorialService>(serviceProvider);
        _heroUpgradeService = GetService<Services::Abstraction::IHeroUpgradeService>(serviceProvider);
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    }
    // The handlers hold a Ref instead of this, so a tap that arrives after the controller is gone
    // finds null and does nothing.
    const Engine::Ref<TabController> self(this);
    for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
        TabButton* button = _tabButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        // Captured by value, so each handler keeps its own position. The handler drops taps on the
        // current tab because SelectTab itself does not: it would hide and show the page again.
        const auto index = static_cast<std::int32_t>(i);
        button->Initialize(
            [self, index](TabButton&) {
                TabController* controller = self.Get();
                if (controller != nullptr && index != controller->_currentTabIndex) {
                    controller->SelectTab(index);
                }
            },
            _heightIncreasePercentage);
    }
    // Has to come before the first SelectTab, which calls OnShow on a screen that needs its
    // OnInitialized first and compares the index with _upgradeTabIndex.
    InitializeTabScreens();
    if (!_tabButtons.empty()) {
        SelectTab(defaultTabIndex);
    }
}

// A page that is null or has no screen is skipped and the rest still get their turn. Without a
// service provider no screen is initialised and the upgrade tab stays unknown, so the closing
// ShowUpgradeButton call returns early.
void TabController::InitializeTabScreens()
{
    for (std::size_t i = 0; i < _tabScreens.size(); ++i) {
        Engine::SceneObject* page = _tabScreens[i].Get();
        if (page == nullptr) {
            Engine::Log::Warning("[TabController] Screen in list is null!");
            continue;
        }
        auto* screen = page->GetComponentInChildren<BaseScreenItem>(true);
        if (screen == nullptr) {
            Engine::Log::WarningF("[TabController] No BaseScreenItem found on {0} or its children", page->Name());
            continue;
        }
        if (_serviceProvider == nullptr) {
            Engine::Log::Error("[TabController] ServiceProvider is null!");
            continue;
        }
        // Screens are named after their classes.
        Engine::Log::InfoF("[TabController] Initializing {0}", screen->ScreenName());
        screen->OnInitialized();
        if (screen->ScreenName() == UPGRADE_SCREEN_NAME) {
            // The page's position doubles as its button's position, so this index is later used on
            // _tabButtons too.
            _upgradeTabIndex = static_cast<std::int32_t>(i);
            _upgradeScreen = Engine::Ref<BaseScreenItem>(screen);
        }
    }
    // Without a tutorial service nothing can unlock the tab, so it is open from the start.
    ShowUpgradeButton(_tutorialService == nullptr ||
                      _tutorialService->GetUnlockedItem(Services::Abstraction::ITutorialService::UPGRADE_KEY));
}

// Gives null both for an index out of range and for a button that is gone, so callers need a
// single test. The sign is checked before the cast because -1 would turn into a huge unsigned
// value.
TabButton* TabController::ButtonAt(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _tabButtons.size()) {
        return nullptr;
    }
    return _tabButtons[static_cast<std::size_t>(index)].Get();
}

// Bounded by the page list, not the button list: with four buttons and three pages, index 3 is a
// valid tab that simply has no page.
Engine::SceneObject* TabController::PageAt(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _tabScreens.size()) {
        return nullptr;
    }
    return _tabScreens[static_cast<std::size_t>(index)].Get();
}

// An index without a button slot changes nothing, so the current tab stays. Going from 2 to 0
// clears button and page 2 first, then sets up 0. _currentTabIndex starts at 0, so the first call
// clears tab 0 even when another tab is the default.
void TabController::SelectTab(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _tabButtons.size()) {
        return;
    }
    if (TabButton* current = ButtonAt(_currentTabIndex)) {
        current->SetSelected(false);
    }
    if (Engine::SceneObject* page = PageAt(_currentTabIndex)) {
        page->SetActive(false);
    }
    // Stored before OnShow and the callback run, so code they reach already reads the new tab from
    // CurrentTabIndex.
    _currentTabIndex = index;
    if (TabButton* button = ButtonAt(index)) {
        button->SetSelected(true);
    }
    if (Engine::SceneObject* page = PageAt(index)) {
        page->SetActive(true);
        if (auto* screen = page->GetComponentInChildren<BaseScreenItem>(true)) {
            screen->OnShow({}, false);
        }
    }
    if (index == _upgradeTabIndex) {
        RefreshUpgradeIcon();
    }
    if (_onTabChanged) {
        _onTabChanged(index);
    }
}

void TabController::OnTabClicked(std::int32_t index)
{
    if (index != _currentTabIndex) {
        SelectTab(index);
    }
}

// Does nothing while the upgrade tab is unknown or when its page index has no matching button.
void TabController::ShowUpgradeButton(bool unlocked)
{
    if (_upgradeTabIndex < 0 || static_cast<std::size_t>(_upgradeTabIndex) >= _tabButtons.size()) {
        return;
    }
    if (TabButton* button = ButtonAt(_upgradeTabIndex)) {
        button->EnableButton(unlocked);
    }
    // The lock has to change before RefreshUpgradeIcon runs, because that method reads the lock's
    // active state and would keep the badge hidden behind a stale lock.
    if (Engine::SceneObject* lock = _upgradeLock.Get()) {
        lock->SetActive(!unlocked);
    }
    if (unlocked) {
        RefreshUpgradeIcon();
    } else if (Engine::SceneObject* icon = _upgradeIcon.Get()) {
        icon->SetActive(false);
    }
}

// The lock object itself is the record of the locked state, and a missing lock counts as unlocked.
// While locked, the badge is hidden here directly, so the arrow animation is not restarted.
void TabController::RequestUpgradeIconRefresh()
{
    if (_upgradeTabIndex < 0) {
        return;
    }
    Engine::SceneObject* lock = _upgradeLock.Get();
    if (lock == nullptr || !lock->ActiveSelf()) {
        RefreshUpgradeIcon();
    } else if (Engine::SceneObject* icon = _upgradeIcon.Get()) {
        icon->SetActive(false);
    }
}

// Rewinds and plays the arrow animation before looking at the badge, so it restarts even when the
// icon is missing or the tab is locked.
void TabController::RefreshUpgradeIcon()
{
    if (Engine::ClipAnimation* animation = _upgradeArrowAnimation.Get()) {
        animation->SetTime(UPGRADE_ANIMATION_MENU, 0.0f);
        animation->Play();
    }
    Engine::SceneObject* icon = _upgradeIcon.Get();
    if (icon == nullptr) {
        return;
    }
    if (Engine::SceneObject* lock = _upgradeLock.Get(); lock != nullptr && lock->ActiveSelf()) {
        icon->SetActive(false);
        return;
    }
    icon->SetActive(HasAnyUpgradableItem());
}

// Stops at the first item that qualifies, since the badge only needs a yes or no.
bool TabController::HasAnyUpgradableItem() const
{
    if (_heroUpgradeService == nullptr || _currencyService == nullptr || _waveService == nullptr) {
        return false;
    }
    const std::int32_t passed = _waveService->PassedStage();
    for (const auto& item : _heroUpgradeService->GetUpgradeItems()) {
        const std::int32_t current = _heroUpgradeService->GetCurrentLevel(item.ItemID);
        bool locked = false;
        for (const auto& level : item.Levels) {
            // The entry for the current level carries its own stage requirement. At level 3 with
            // MinStage 5 and 4 stages passed, 5 > 4 locks the item; with 5 passed it is open. An
            // item with no entry for its level is not locked by this loop.
            if (level.Level == current) {
                locked = level.MinStage > passed;
                break;
            }
        }
        if (locked || Services::Data::HeroUpgrade::NextLevelStageLock(item, current, passed)) {
            continue; // the shop refuses the next level until its stage is passed
        }
        const auto next = _heroUpgradeService->GetNextLevelInfo(item.ItemID);
        // The top-level test comes first, so the price is only looked at when there is a next
        // level to buy.
        if (!next.IsMaxLevel && _currencyService->HaveCurrency(Common::Enums::ECurrencyType::Coin, next.Price)) {
            return true;
        }
    }
    return false;
}

// Keeps a null in place of a button that is gone, so positions in the result still match tab
// indexes.
std::vector<TabButton*> TabController::TabButtons() const
{
    std::vector<TabButton*> buttons;
    buttons.reserve(_tabButtons.size());
    for (const auto& button : _tabButtons) {
        buttons.push_back(button.Get());
    }
    return buttons;
}

} // namespace UI::Screen::MainMenu
