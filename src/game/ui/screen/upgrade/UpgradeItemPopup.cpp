/*
 * Shows one catalogue item with its level, stat values and price, and buys its next level. Show
 * copies the item and draws it, a successful purchase redraws it in place, and ClosePopup reports
 * to the screen. The flag _upgradeCharacter ties the last two together: a purchase sets it and
 * closing clears it, so several purchases in one visit lead to a single report. Configure must
 * come before Initialize, which attaches the click listeners to the stored parts.
 */
#include "game/ui/screen/upgrade/UpgradeItemPopup.h"

#include "game/services/abstraction/IWaveService.h"

#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/ui/screen/mainmenu/TabController.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <fmt/format.h>

namespace UI::Screen::Upgrade {

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::HeroUpgrade::HeroUpgradeItem;
using Services::Data::HeroUpgrade::HeroUpgradeLevel;
using Services::Data::HeroUpgrade::HeroUpgradeType;

using Services::Data::HeroUpgrade::FindLevel;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// For a scene object handle both overloads match, and the language prefers the plain function over
// the template. Objects are thus switched directly, and components through their owner.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active)
{
    if (T* target = component.Get()) {
        target->Owner().SetActive(active);
    }
}

void SetText(const Engine::Ref<Engine::Label>& label, std::string text)
{
    if (Engine::Label* target = label.Get()) {
        target->SetText(std::move(text));
    }
}

} // namespace

void UpgradeItemPopup::Configure(const Parts& parts)
{
    _popupRoot = Engine::Ref<Engine::SceneObject>(parts.popupRoot);
    _popupCloseButton = Engine::Ref<Engine::Button>(parts.popupCloseButton);
    _upgradeActionButton = Engine::Ref<Engine::Button>(parts.upgradeActionButton);
    _itemNameText = Engine::Ref<Engine::Label>(parts.itemNameText);
    _descriptionText = Engine::Ref<Engine::Label>(parts.descriptionText);
    _statTypeText = Engine::Ref<Engine::Label>(parts.statTypeText);
    _currentStatValueText = Engine::Ref<Engine::Label>(parts.currentStatValueText);
    _nextStatValueText = Engine::Ref<Engine::Label>(parts.nextStatValueText);
    _priceText = Engine::Ref<Engine::Label>(parts.priceText);
    _levelText = Engine::Ref<Engine::Label>(parts.levelText);
    _iconImage = Engine::Ref<Engine::Image>(parts.iconImage);
    _arrowObject = Engine::Ref<Engine::SceneObject>(parts.arrowObject);
    _coinObject = Engine::Ref<Engine::SceneObject>(parts.coinObject);
    _upgradeObject = Engine::Ref<Engine::SceneObject>(parts.upgradeObject);
    _iconObject = Engine::Ref<Engine::SceneObject>(parts.iconObject);
}

void UpgradeItemPopup::Initialize(
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> event,
    Services::Abstraction::IHeroUpgradeService* heroUpgradeService,
    Services::Abstraction::Economy::ICurrencyService* currencyService,
    Voskari::TaskDomain::Abstraction::ITaskRunner* taskRunner,
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> audioEffect,
    std::function<void()> onUpdateMainScreen, std::function<void()> onUpgradeCompleted,
    Services::Abstraction::IWaveService* waveService)
{
    _event = event;
    _waveService = waveService;
    _heroUpgradeService = heroUpgradeService;
    _currencyService = currencyService;
    _taskRunner = taskRunner;
    _audioEffect = audioEffect;
    _onUpdateMainScreen = std::move(onUpdateMainScreen);
    _onUpgradeCompleted = std::move(onUpgradeCompleted);
    if (Engine::Button* button = _popupCloseButton.Get()) {
        // Listeners are added here and not removed in this class's code, so Initialize is meant to
        // run once per popup.
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &UpgradeItemPopup::ClosePopup));
    }
    if (Engine::Button* button = _upgradeActionButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &UpgradeItemPopup::OnUpgradeClicked));
    }
    // Hides the popup from the start. With no purchase pending it stops there, without calling the
    // callbacks stored above.
    ClosePopup();
}

void UpgradeItemPopup::Show(const HeroUpgradeItem& item)
{
    // The copy is needed because the caller's item lives in a list that is gone once the tap has
    // been handled.
    _currentItem = item;
    SetActive(_popupRoot, true);
    UpdateUI();
}

void UpgradeItemPopup::UpdateUI()
{
    if (!_currentItem.has_value() || _heroUpgradeService == nullptr) {
        return;
    }
    const HeroUpgradeItem& item = *_currentItem;
    const std::int32_t current = _heroUpgradeService->GetCurrentLevel(item.ItemID);
    Systems::Localization::LocalizeText::Show(_levelText.Get(), "upgrade.level",
                                              {std::to_string(static_cast<std::int64_t>(current) + 1)});

    // One answer serves the announcement, the next value, the price and the button, so these agree
    // with each other.
    const Services::Abstraction::HeroUpgradeNextLevelInfo next = _heroUpgradeService->GetNextLevelInfo(item.ItemID);
    // Nothing can be bought at the top level, so nothing is asked for (the upgrade tutorial tops the coins
    // up to what is announced).
    EventExtension::BroadcastEvent<EEventType::OnUpgradePanelOpened>(*_event,
                                                                     next.IsMaxLevel ? 0 : next.Price);

    const HeroUpgradeLevel* record = FindLevel(item.Levels, current);
    // A current level without a record borrows the name, description and icon of level 1. If that
    // is missing as well, the texts and icon from the previous item stay.
    const HeroUpgradeLevel* shown = record != nullptr ? record : FindLevel(item.Levels, 1);
    if (shown != nullptr) {
        SetText(_itemNameText, shown->Name);
        SetText(_descriptionText, shown->Description);
        if (Engine::Image* icon = _iconImage.Get()) {
            icon->SetSprite(shown->Icon);
        }
    }
    Systems::Localization::LocalizeText::Show(
        _statTypeText.Get(), item.UpgradeType == HeroUpgradeType::Attack ? "upgrade.attack" : "upgrade.hp");
    // This reads record and not shown: when level 1 is only borrowed for its texts, its value is
    // not yet the hero's, so 0 is displayed.
    SetText(_currentStatValueText, fmt::format("{0}", record != nullptr ? record->Value : 0));

    Engine::Button* action = _upgradeActionButton.Get();
    // At the top level there is no next value or price to show, so those parts are hidden, the
    // button goes dead and the price label carries the "upgrade.max" text instead.
    if (next.IsMaxLevel) {
        SetActive(_nextStatValueText, false);
        SetActive(_arrowObject, false);
        SetActive(_coinObject, false);
        if (action != nullptr) {
            action->SetInteractable(false);
        }
        Systems::Localization::LocalizeText::Show(_priceText.Get(), "upgrade.max");
        return;
    }
    // The popup is reused for different items, so whatever the top-level branch may have hidden
    // has to be switched on again.
    SetActive(_nextStatValueText, true);
    SetText(_nextStatValueText, fmt::format("{0}", next.Value));
    SetActive(_arrowObject, true);
    SetActive(_coinObject, true);
    Systems::Localization::LocalizeText::ShowPlain(_priceText.Get(), fmt::format("{0}", next.Price));
    if (action != nullptr) {
        // Both conditions must hold. With 250 coins, a price of 200, 3 stages passed and a next
        // level that needs stage 4, the item is affordable but not reached, so the button stays
        // dead. Without a currency service nothing is affordable.
        const bool affordable =
            _currencyService != nullptr && _currencyService->GetCurrency(ECurrencyType::Coin) >= next.Price;
        const std::int32_t passed = _waveService != nullptr ? _waveService->PassedStage() : 0;
        const bool reached = !Services::Data::HeroUpgrade::NextLevelStageLock(item, current, passed);
        action->SetInteractable(affordable && reached);
    }
}

void UpgradeItemPopup::OnUpgradeClicked()
{
    // TryUpgrade stands last, so it is attempted only with an item and a service at hand. When it
    // refuses, nothing is announced, redrawn or played.
    if (!_currentItem.has_value() || _heroUpgradeService == nullptr ||
        !_heroUpgradeService->TryUpgrade(_currentItem->ItemID)) {
        return;
    }
    EventExtension::BroadcastEvent<EEventType::OnUpgradeCharacter>(*_event);
    // Redrawn after the level has risen, so the next price appears and the button is judged again
    // against the remaining coins. This also broadcasts OnUpgradePanelOpened once more, now with
    // the new price.
    UpdateUI();
    if (auto* tabs = GetWorld().FindObjectOfType<UI::Screen::MainMenu::TabController>()) {
        tabs->RequestUpgradeIconRefresh();
    }
    // The page behind the popup is not refreshed yet; the flag leaves that to ClosePopup.
    _upgradeCharacter = true;
    _audioEffect->PlaySound(std::vector<System::Audio::EUIAudio>{System::Audio::EUIAudio::UpgradeBuyItem});
    PlayPulses();
}

void UpgradeItemPopup::PlayPulses()
{
    if (Engine::SceneObject* upgrade = _upgradeObject.Get()) {
        Engine::Transform& transform = upgrade->GetTransform();
        // Purchases can follow each other quickly, so a running pulse is ended and the scale reset
        // before a new one starts.
        Engine::Tweens::Kill(transform);
        transform.SetLocalScale(Engine::Vector3(1.0f));
        Engine::Sequence pulse = Engine::Tweens::NewSequence();
        pulse.AppendInterval(PULSE_DELAY);
        // OutBack overshoots PULSE_SCALE slightly before settling on it, which gives the growth a
        // small bounce.
        pulse.Append(Engine::Tweens::Scale(transform, PULSE_SCALE, PULSE_SECONDS).SetEase(Engine::Ease::OutBack));
        pulse.Append(Engine::Tweens::Scale(transform, 1.0f, PULSE_SECONDS));
        pulse.SetLink(*upgrade);
    }
    if (Engine::SceneObject* icon = _iconObject.Get()) {
        Engine::Transform& transform = icon->GetTransform();
        Engine::Tweens::Kill(transform);
        transform.SetLocalScale(Engine::Vector3(1.0f));
        Engine::Sequence pulse = Engine::Tweens::NewSequence();
        pulse.AppendInterval(PULSE_DELAY);
        pulse.Append(Engine::Tweens::Scale(transform, PULSE_SCALE, PULSE_SECONDS).SetEase(Engine::Ease::OutBack));
        // The label is optional: without it the icon still pulses. With it, the text turns green
        // while the icon grows and white again while it shrinks.
        if (Engine::Label* level = _levelText.Get()) {
            pulse.Join(Engine::Tweens::ColorTo(*level, Engine::Color::Green(), PULSE_SECONDS));
        }
        pulse.Append(Engine::Tweens::Scale(transform, 1.0f, PULSE_SECONDS));
        if (Engine::Label* level = _levelText.Get()) {
            pulse.Join(Engine::Tweens::ColorTo(*level, Engine::Color::White(), PULSE_SECONDS));
        }
        pulse.SetLink(*icon);
    }
}

void UpgradeItemPopup::ClosePopup()
{
    SetActive(_popupRoot, false);
    if (!_upgradeCharacter) {
        return;
    }
    // Cleared before the callbacks run, so one that led back to ClosePopup would not report the
    // same purchase twice.
    _upgradeCharacter = false;
    if (_onUpdateMainScreen) {
        _onUpdateMainScreen();
    }
    if (_onUpgradeCompleted) {
        // This follows the page refresh and reads UpgradeType and ItemId, which is why closing
        // leaves _currentItem in place.
        _onUpgradeCompleted();
    }
    _audioEffect->PlaySound(
        std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::UpgradePlayer});
}

Engine::Transform* UpgradeItemPopup::UpgradeButton() const
{
    Engine::Button* button = _upgradeActionButton.Get();
    return button != nullptr ? &button->GetTransform() : nullptr;
}

HeroUpgradeType UpgradeItemPopup::UpgradeType() const
{
    // HP is the answer before any item has been shown, and the screen treats it as a health
    // upgrade.
    return _currentItem.has_value() ? _currentItem->UpgradeType : HeroUpgradeType::HP;
}

std::string UpgradeItemPopup::ItemId() const
{
    return _currentItem.has_value() ? _currentItem->ItemID : std::string();
}

} // namespace UI::Screen::Upgrade
