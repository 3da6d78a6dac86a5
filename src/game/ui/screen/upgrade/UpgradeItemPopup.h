// UpgradeItemPopup: the hero upgrade screen's item popup: the item's name, description, icon, level, its
// current bonus, the next level's bonus and price, and an upgrade button that buys the next level.
//
//  - Every refresh (UpdateUI: on Show and after each purchase) announces OnUpgradePanelOpened with the next
//    level's price (0 at the top level). At the top level the price reads "MAX", the next value, arrow and
//    coin are hidden and the upgrade button is dead; otherwise the button works exactly when the coins
//    cover the price and the passed stages reach the next level's MinStage (the shop refuses it before).
//  - A purchase announces OnUpgradeCharacter, refreshes the popup, asks the menu's tab controller (when the
//    scene has one) to refresh the upgrade tab's badge, plays UpgradeBuyItem and pulses the level and icon.
//    A refused purchase changes nothing.
//  - Closing hides the popup; only when something was bought since the last close does it call the
//    main-screen refresh and then the upgrade-completed callback and play UpgradePlayer, once for any
//    number of purchases. Initialize ends with a close, so the popup starts hidden.
// Services are borrowed from the container the screen was initialised from; tweens end with this object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Fwd.h"
#include "game/services/data/hero_upgrade/HeroUpgradeConfig.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <functional>
#include <optional>
#include <string>

namespace UI::Screen::Upgrade {

class UpgradeItemPopup final : public Engine::Component
{
public:
    static constexpr float PULSE_DELAY = 0.1f;
    static constexpr float PULSE_SECONDS = 0.1f;
    static constexpr float PULSE_SCALE = 1.15f;

    struct Parts
    {
        Engine::SceneObject* popupRoot = nullptr;
        Engine::Button* popupCloseButton = nullptr;
        Engine::Button* upgradeActionButton = nullptr;
        Engine::Label* itemNameText = nullptr;
        Engine::Label* descriptionText = nullptr;
        Engine::Label* statTypeText = nullptr;
        Engine::Label* currentStatValueText = nullptr;
        Engine::Label* nextStatValueText = nullptr;
        Engine::Label* priceText = nullptr;
        Engine::Label* levelText = nullptr;
        Engine::Image* iconImage = nullptr;
        Engine::SceneObject* arrowObject = nullptr;
        Engine::SceneObject* coinObject = nullptr;
        Engine::SceneObject* upgradeObject = nullptr;
        Engine::SceneObject* iconObject = nullptr;
    };

    // Scene set-up.
    void Configure(const Parts& parts);

    void Initialize(
        Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> event,
        Services::Abstraction::IHeroUpgradeService* heroUpgradeService,
        Services::Abstraction::Economy::ICurrencyService* currencyService,
        Voskari::TaskDomain::Abstraction::ITaskRunner* taskRunner,
        Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> audioEffect,
        std::function<void()> onUpdateMainScreen, std::function<void()> onUpgradeCompleted,
        Services::Abstraction::IWaveService* waveService = nullptr);
    void Show(const Services::Data::HeroUpgrade::HeroUpgradeItem& item);
    void ClosePopup();

    // The upgrade button's transform (null without the button).
    Engine::Transform* UpgradeButton() const;
    // Of the current item; HP and empty without one.
    Services::Data::HeroUpgrade::HeroUpgradeType UpgradeType() const;
    std::string ItemId() const;
    bool HasCurrentItem() const { return _currentItem.has_value(); }

    // Read by tests and scripts.
    Engine::SceneObject* PopupRoot() const { return _popupRoot.Get(); }
    Engine::Button* UpgradeActionButton() const { return _upgradeActionButton.Get(); }
    Engine::Button* CloseButton() const { return _popupCloseButton.Get(); }
    Engine::Label* PriceText() const { return _priceText.Get(); }
    Engine::Label* LevelText() const { return _levelText.Get(); }
    Engine::Label* NextStatValueText() const { return _nextStatValueText.Get(); }
    Engine::Label* CurrentStatValueText() const { return _currentStatValueText.Get(); }
    Engine::Label* StatTypeText() const { return _statTypeText.Get(); }
    Engine::Label* ItemNameText() const { return _itemNameText.Get(); }
    Engine::SceneObject* ArrowObject() const { return _arrowObject.Get(); }
    Engine::SceneObject* CoinObject() const { return _coinObject.Get(); }

    void UpdateUI();
    void OnUpgradeClicked();

private:
    void PlayPulses();

    Engine::Ref<Engine::SceneObject> _popupRoot;
    Engine::Ref<Engine::Button> _popupCloseButton;
    Engine::Ref<Engine::Button> _upgradeActionButton;
    Engine::Ref<Engine::Label> _itemNameText;
    Engine::Ref<Engine::Label> _descriptionText;
    Engine::Ref<Engine::Label> _statTypeText;
    Engine::Ref<Engine::Label> _currentStatValueText;
    Engine::Ref<Engine::Label> _nextStatValueText;
    Engine::Ref<Engine::Label> _priceText;
    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::SceneObject> _arrowObject;
    Engine::Ref<Engine::SceneObject> _coinObject;
    Engine::Ref<Engine::SceneObject> _upgradeObject;
    Engine::Ref<Engine::SceneObject> _iconObject;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    std::optional<Services::Data::HeroUpgrade::HeroUpgradeItem> _currentItem;
    std::function<void()> _onUpdateMainScreen;
    std::function<void()> _onUpgradeCompleted;
    bool _upgradeCharacter = false;
};

} // namespace UI::Screen::Upgrade
