/*
 * Walks the player through one weapon upgrade in the main menu, as a chain of event handlers. A
 * delayed check either completes the step or starts the chain, and each handler registers the
 * listener for the next event only once its own has arrived. The services fetched at
 * initialisation are raw pointers that may be null, so they are tested before use. The end handler
 * drops the listeners and records the unlock.
 */
#include "game/tutorials/UpgradeTutorial.h"

#include "game/common/enums/ECurrencyType.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/ui/screen/mainmenu/IMainMenuScreen.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>

namespace Tutorials {

using Common::Enums::ECurrencyType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void UpgradeTutorial::Initialize(IServiceProvider* serviceProvider)
{
    BaseTutorialData::Initialize(serviceProvider);
    if (serviceProvider != nullptr) {
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
        _heroUpgradeService = GetService<Services::Abstraction::IHeroUpgradeService>(serviceProvider);
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
    }
}

void UpgradeTutorial::StartTutorial(std::string /*levelName*/)
{
    // The menu state and the price are read when the delay has run out, not when the tutorial
    // starts.
    Later(CHECK_DELAY, [this] { Check(); });
}

// Combines the catalogue, the stage lock, the level cap and the coin balance. Without the upgrade
// or currency service the answer is no, which makes Check complete the step instead of waiting for
// a purchase.
bool UpgradeTutorial::CanBuyWeapon() const
{
    if (_heroUpgradeService == nullptr || _currencyService == nullptr) {
        return false;
    }
    const std::string id(WEAPON_ID);
    const auto items = _heroUpgradeService->GetUpgradeItems();
    const auto item =
        std::find_if(items.begin(), items.end(), [&id](const auto& entry) { return entry.ItemID == id; });
    if (item == items.end()) {
        return false;
    }
    const std::int32_t level = _heroUpgradeService->GetCurrentLevel(id);
    // Without a wave service no stage counts as passed, so a positive MinStage locks the weapon.
    const std::int32_t passed = _waveService != nullptr ? _waveService->PassedStage() : 0;
    const auto record = std::find_if(item->Levels.begin(), item->Levels.end(),
                                     [level](const auto& entry) { return entry.Level == level; });
    // The lock is read from the record of the current level, not the next one. At level 2 with
    // MinStage 5 and 3 stages passed the weapon is locked; a level without a record has no stage
    // lock.
    if (record != item->Levels.end() && record->MinStage > passed) {
        return false;
    }
    const auto next = _heroUpgradeService->GetNextLevelInfo(id);
    // The level cap is tested first, so the price of a weapon at its top level is never looked at.
    return !next.IsMaxLevel && _currencyService->HaveCurrency(ECurrencyType::Coin, next.Price);
}

void UpgradeTutorial::Check()
{
    UI::Screen::MainMenu::IMainMenuScreen* menu =
        TutorialService != nullptr ? TutorialService->MainMenuScreen() : nullptr;
    if (menu == nullptr || !menu->isEnabled() ||
        (LevelService != nullptr && LevelService->IsGameplayScene())) {
        // Returning without Complete leaves the step unfinished, unlike the case below where the
        // weapon cannot be bought.
        return; // not in the menu (any more): nothing in this run
    }
    if (!CanBuyWeapon()) {
        Complete();
        return;
    }
    menu->ShowTabButton();
    Listen<EEventType::OnUpgradeScreenOpened, &UpgradeTutorial::OnUpgradeScreenOpened>(this);
}

void UpgradeTutorial::OnUpgradeScreenOpened()
{
    if (UI::Screen::MainMenu::IMainMenuScreen* menu =
            TutorialService != nullptr ? TutorialService->MainMenuScreen() : nullptr) {
        menu->ShowArrowIcon();
    }
    Listen<EEventType::OnUpgradePanelOpened, &UpgradeTutorial::OnUpgradePanelOpened>(this);
}

void UpgradeTutorial::OnUpgradePanelOpened(std::int32_t price)
{
    // The balance is measured again against the price the panel reports, since CanBuyWeapon looked
    // at it earlier. With 70 coins and a price of 100, 30 are credited and the same 30 are
    // announced; with 100 or more nothing is added.
    if (_currencyService != nullptr) {
        const std::int32_t coins = _currencyService->GetCurrency(ECurrencyType::Coin);
        if (coins < price) {
            const std::int32_t difference = price - coins;
            _currencyService->AddCurrency(ECurrencyType::Coin, difference);
            EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(*Event, ECurrencyType::Coin,
                                                                                difference);
        }
    }
    if (UI::Screen::MainMenu::IMainMenuScreen* menu =
            TutorialService != nullptr ? TutorialService->MainMenuScreen() : nullptr) {
        menu->ShowUpgradeButton();
    }
    Listen<EEventType::OnUpgradeCharacter, &UpgradeTutorial::OnUpgradeCharacter>(this);
}

void UpgradeTutorial::OnUpgradeCharacter()
{
    Complete();
}

void UpgradeTutorial::OnTutorialEnd()
{
    if (TutorialService != nullptr) {
        TutorialService->HideTutorial();
    }
    // All three listeners are dropped however far the chain got, so a later upgrade cannot call
    // back into a finished step.
    StopListening(EEventType::OnUpgradeScreenOpened);
    StopListening(EEventType::OnUpgradePanelOpened);
    StopListening(EEventType::OnUpgradeCharacter);
    if (TutorialService != nullptr) {
        TutorialService->SaveUnlockedItem(Services::Abstraction::ITutorialService::UPGRADE_KEY);
    }
}

} // namespace Tutorials
