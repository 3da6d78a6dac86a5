// UpgradeTutorial (a menu step). 0.3 s after it starts, while the menu shows:
//   - when the weapon's next level cannot be bought now (not in the catalogue, at its top level, locked by
//     the stages passed, or short of coins) the step completes at once, so the overlay never holds the menu;
//   - else the menu lifts the upgrade tab (ShowTabButton), OnUpgradeScreenOpened points at the weapon
//     (ShowArrowIcon), OnUpgradePanelOpened tops the coins up to the shown price when short (crediting the
//     difference and announcing it to the counter) and lifts the popup's upgrade button (ShowUpgradeButton),
//     and the purchase (OnUpgradeCharacter) completes the step.
// Its end closes the overlay and saves the unlocked id "UpgradeKey", which opens the upgrade tab for good.
#pragma once

#include "game/tutorials/BaseTutorialData.h"

#include <cstdint>
#include <string_view>

namespace Services::Abstraction {
class IHeroUpgradeService;
class IWaveService;
namespace Economy {
class ICurrencyService;
} // namespace Economy
} // namespace Services::Abstraction

namespace Tutorials {

class UpgradeTutorial final : public BaseTutorialData
{
public:
    using BaseTutorialData::BaseTutorialData;
    static constexpr std::string_view KIND = "UpgradeTutorial";
    static constexpr std::string_view WEAPON_ID = "weapon";
    static constexpr float CHECK_DELAY = 0.3f;

    void Initialize(IServiceProvider* serviceProvider) override;
    void StartTutorial(std::string levelName) override;
    void OnTutorialEnd() override;

    // Whether the weapon's next level can be bought now.
    bool CanBuyWeapon() const;

private:
    void Check();
    void OnUpgradeScreenOpened();
    void OnUpgradePanelOpened(std::int32_t price);
    void OnUpgradeCharacter();

    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
};

} // namespace Tutorials
