/*
 * Drives the hero upgrade page. OnInitialized fetches the services and wires the buttons and the
 * popup; each OnShow then builds the hero preview if there is none and redraws the entries from
 * the services. A tap hands a catalogue item to the popup, which reports a purchase back through
 * two callbacks when it closes: first the page refresh, then the completion that pulses a stat and
 * dresses the preview again. Configure must run before OnInitialized, because the listeners are
 * attached to the parts it stores.
 */
#include "game/ui/screen/upgrade/UpgradeHeroScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/common/extensions/LayerExtension.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <exception>
#include <fmt/format.h>

namespace UI::Screen::Upgrade {

namespace {

using Common::Extensions::SetLayerRecursively;

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::HeroUpgrade::FindLevel;
using Services::Data::HeroUpgrade::HeroUpgradeItem;
using Services::Data::HeroUpgrade::HeroUpgradeLevel;
using Services::Data::HeroUpgrade::HeroUpgradeType;
using Voskari::DependencyInjection::Extensions::GetService;

// Returns the first match, or null. The pointer leads into the caller's vector, so callers keep
// the list in a local for as long as they use the item.
const HeroUpgradeItem* FindItem(const std::vector<HeroUpgradeItem>& items, const std::string& itemID)
{
    for (const HeroUpgradeItem& item : items) {
        if (item.ItemID == itemID) {
            return &item;
        }
    }
    return nullptr;
}

template <class T>
void Show(const Engine::Ref<T>& part, bool active)
{
    if (T* target = part.Get()) {
        // A scene object carries the active flag itself, while a component is switched through its
        // owner. Hiding a label therefore turns off the whole object it sits on.
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            target->SetActive(active);
        } else {
            target->Owner().SetActive(active);
        }
    }
}

void ShowTotal(const Engine::Ref<Engine::Label>& label, std::int32_t value)
{
    Engine::Label* target = label.Get();
    if (target == nullptr) {
        return;
    }
    target->SetText(fmt::format("{0}", value));
    // A new total can have more digits, as when 95 becomes 105, so the layout is rebuilt as soon
    // as the text changes.
    if (auto* rect = target->Owner().GetComponent<Engine::RectTransform>()) {
        Engine::LayoutPass::ForceRebuild(*rect);
    }
}

} // namespace

void UpgradeHeroScreen::Configure(Parts parts)
{
    _closeButton = Engine::Ref<Engine::Button>(parts.closeButton);
    _upgradeEntries = std::move(parts.upgradeEntries);
    _heroRenderImage = Engine::Ref<Engine::RawImage>(parts.heroRenderImage);
    _heroModelTemplate = std::move(parts.heroModelTemplate);
    _heroSpawnPoint = Engine::Ref<Engine::SceneObject>(parts.heroSpawnPoint);
    _previewRig = Engine::Ref<Engine::SceneObject>(parts.previewRig);
    _attackObject = Engine::Ref<Engine::SceneObject>(parts.attackObject);
    _healthObject = Engine::Ref<Engine::SceneObject>(parts.healthObject);
    _totalHpText = Engine::Ref<Engine::Label>(parts.totalHpText);
    _totalAttackText = Engine::Ref<Engine::Label>(parts.totalAttackText);
    _upgradeItemPopup = Engine::Ref<UpgradeItemPopup>(parts.upgradeItemPopup);
}

void UpgradeHeroScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    // Without a provider the service pointers keep their null defaults, and UpdateMainScreenUI
    // then returns at once.
    if (IServiceProvider* provider = ServiceProvider()) {
        _heroUpgradeService = GetService<Services::Abstraction::IHeroUpgradeService>(provider);
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(provider);
        _heroService = GetService<Services::Abstraction::IHeroService>(provider);
        _waveService = GetService<Services::Abstraction::IWaveService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
        _taskRunner = GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(provider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(provider);
    }
    if (Engine::Button* button = _closeButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &UpgradeHeroScreen::OnCloseClicked));
    }
    // The popup and the buttons store the callbacks below, so these capture a handle and do
    // nothing once the screen is gone.
    const Engine::Ref<UpgradeHeroScreen> self(this);
    if (UpgradeItemPopup* popup = _upgradeItemPopup.Get()) {
        // The popup keeps the services passed here, so this has to follow the lookups above.
        // Initialize ends by closing the popup, which leaves it hidden until the first tap.
        popup->Initialize(
            _event, _heroUpgradeService, _currencyService, _taskRunner, _audioEffect,
            [self] {
                if (UpgradeHeroScreen* screen = self.Get()) {
                    screen->UpdateMainScreenUI();
                }
            },
            [self] {
                if (UpgradeHeroScreen* screen = self.Get()) {
                    screen->OnUpgradeCompleted();
                }
            },
            _waveService);
    }
    for (const UpgradeButtonEntry& entry : _upgradeEntries) {
        if (Engine::Button* button = entry.Button.Get()) {
            // Each listener owns a copy of its item ID, so it depends neither on the loop variable
            // nor on the entry staying in place in the vector.
            button->OnClick().AddListener(Engine::Delegate<void()>::Bound(this, [self, id = entry.ItemID] {
                if (UpgradeHeroScreen* screen = self.Get()) {
                    screen->OnItemClicked(id);
                }
            }));
        }
    }
}

void UpgradeHeroScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    SetupHeroPreview();
    UpdateMainScreenUI();
    // Announced last, when the preview and the entries are already up to date for listeners that
    // look at the page.
    EventExtension::BroadcastEvent<EEventType::OnUpgradeScreenOpened>(*_event);
}

void UpgradeHeroScreen::SetupHeroPreview()
{
    // The rig is switched on ahead of the early return below, because OnDisable turns it off each
    // time while the model is kept from one show to the next.
    if (Engine::SceneObject* rig = _previewRig.Get()) {
        rig->SetActive(true);
    }
    Engine::SceneObject* spawnPoint = _heroSpawnPoint.Get();
    // A living preview is reused. After the close button the handle is empty, so the next show
    // builds a new model.
    if (_currentHeroInstance.Get() != nullptr || _heroModelTemplate.empty() || spawnPoint == nullptr) {
        return;
    }
    Engine::SceneObject* model =
        GetWorld().Templates().Instantiate(_heroModelTemplate, &spawnPoint->GetTransform());
    if (model == nullptr) {
        return;
    }
    Engine::Transform& transform = model->GetTransform();
    // Resetting the local values puts the model exactly on the spawn point, whatever placement the
    // template brought with it.
    transform.SetLocalPosition(Engine::Vector3(0.0f));
    transform.SetLocalRotation(Engine::Math::Identity());
    transform.SetLocalScale(Engine::Vector3(1.0f));
    SetLayerRecursively(*model, spawnPoint->Layer());
    model->SetActive(true);
    // The handle is stored before the hero is set up because PreviewHero finds the Hero through
    // it. If the set-up throws, the model therefore stays in place and later shows do not build a
    // second one.
    _currentHeroInstance = Engine::Ref<Engine::SceneObject>(model);

    // The hero wears his gear as a preview: he never registers as the battle's hero nor answers its events
    // (the menu waits hidden under the battle).
    try {
        if (Managements::Gameplay::Hero* hero = PreviewHero()) {
            // The role comes before Initialize so that the hero is already a preview when it
            // receives the services.
            hero->SetRole(Managements::Gameplay::Hero::ERole::Preview);
            hero->Initialize(ServiceProvider());
            hero->TryApplyPhysicalUpgrades({});
        }
    } catch (const std::exception& exception) {
        Engine::Log::Warning(std::string("[UpgradeHeroScreen] Failed to initialize hero preview: ") + exception.what());
    }
}

Managements::Gameplay::Hero* UpgradeHeroScreen::PreviewHero() const
{
    Engine::SceneObject* model = _currentHeroInstance.Get();
    if (model == nullptr) {
        return nullptr;
    }
    auto* hero = model->GetComponent<Managements::Gameplay::Hero>();
    // The Hero on the model's root wins; its children are searched only when the root has none.
    return hero != nullptr ? hero : model->GetComponentInChildren<Managements::Gameplay::Hero>(true);
}

void UpgradeHeroScreen::UpdateMainScreenUI()
{
    if (_heroUpgradeService == nullptr) {
        return;
    }
    if (_heroService != nullptr) {
        // The stats are recomputed before they are read, so the totals take in levels bought since
        // the last refresh.
        _heroService->UpdateHeroInfo();
        ShowTotal(_totalHpText, _heroService->CurrentMaxHealth());
        ShowTotal(_totalAttackText, _heroService->CurrentAttack());
    }
    const std::vector<HeroUpgradeItem> items = _heroUpgradeService->GetUpgradeItems();
    const std::int32_t passed = _waveService != nullptr ? _waveService->PassedStage() : 0;
    for (const UpgradeButtonEntry& entry : _upgradeEntries) {
        const std::int32_t current = _heroUpgradeService->GetCurrentLevel(entry.ItemID);
        if (Engine::Label* level = entry.LevelText.Get()) {
            // Levels count from 0 inside and from 1 on screen, so level 4 reads as 5. The addition
            // is done in 64 bits so that the largest 32-bit level cannot overflow.
            Systems::Localization::LocalizeText::Show(
                level, "upgrade.level", {std::to_string(static_cast<std::int64_t>(current) + 1)});
        }
        Engine::Image* icon = entry.IconImage.Get();
        const HeroUpgradeItem* item = FindItem(items, entry.ItemID);
        const HeroUpgradeLevel* record = item != nullptr ? FindLevel(item->Levels, current) : nullptr;
        // An entry with no icon part, or whose current level is not in the catalogue, gets only
        // the level text written above. Its lock, button and badge stay as they were.
        if (icon == nullptr || record == nullptr) {
            continue;
        }
        icon->SetSprite(record->Icon);
        // The comparison is strict: with MinStage 5, an entry is locked at 4 passed stages and
        // open at 5. Without a wave service the passed count is 0, so any level with a positive
        // MinStage is locked.
        const bool locked = passed < record->MinStage;
        // An item in use whose next level waits for a stage opens, but says which stage it waits for.
        const std::optional<std::int32_t> nextLock =
            locked ? std::nullopt : Services::Data::HeroUpgrade::NextLevelStageLock(*item, current, passed);
        if (Engine::Button* button = entry.Button.Get()) {
            button->SetInteractable(!locked);
        }
        Show(entry.LockIcon, locked);
        // The level text and the unlock text have opposite conditions, so one of them shows at a
        // time. With 3 stages passed, a current level that needs 5 is locked and names stage 5;
        // one that needs 2, followed by a level that needs 6, keeps a working button but names
        // stage 6.
        Show(entry.LevelText, !locked && !nextLock);
        Show(entry.UnlockLevelText, locked || nextLock);
        if (locked || nextLock) {
            if (Engine::Label* unlock = entry.UnlockLevelText.Get()) {
                // nextLock is read only when the entry is not locked, and the condition above then
                // guarantees that it holds a value.
                Systems::Localization::LocalizeText::Show(
                    unlock, "upgrade.unlockStage", {std::to_string(locked ? record->MinStage : *nextLock)});
            }
        }
        bool badge = false;
        if (!locked && !nextLock) {
            const Services::Abstraction::HeroUpgradeNextLevelInfo next =
                _heroUpgradeService->GetNextLevelInfo(entry.ItemID);
            // Having exactly the price is enough: 100 coins against a price of 100 shows the
            // badge. At the top level the price is not compared at all, and without a currency
            // service the badge stays off.
            badge = !next.IsMaxLevel && _currencyService != nullptr &&
                    _currencyService->GetCurrency(ECurrencyType::Coin) >= next.Price;
        }
        Show(entry.UpgradeIcon, badge);
    }
}

void UpgradeHeroScreen::OnItemClicked(const std::string& itemID)
{
    UpgradeItemPopup* popup = _upgradeItemPopup.Get();
    if (popup == nullptr || _heroUpgradeService == nullptr) {
        return;
    }
    // item points into this local list. That is enough for the popup, as its Show takes a copy.
    const std::vector<HeroUpgradeItem> items = _heroUpgradeService->GetUpgradeItems();
    const HeroUpgradeItem* item = FindItem(items, itemID);
    if (item == nullptr) {
        return;
    }
    const HeroUpgradeLevel* record = FindLevel(item->Levels, _heroUpgradeService->GetCurrentLevel(itemID));
    const std::int32_t passed = _waveService != nullptr ? _waveService->PassedStage() : 0;
    // The stage is checked here too because this method is public and can be reached without the
    // button. Only a record with an unmet MinStage blocks the popup; an item with no record for
    // its current level still opens.
    if (record == nullptr || passed >= record->MinStage) {
        popup->Show(*item);
    }
}

void UpgradeHeroScreen::OnUpgradeCompleted()
{
    if (_heroService != nullptr) {
        _heroService->UpdateHeroInfo();
    }
    UpgradeItemPopup* popup = _upgradeItemPopup.Get();
    // Any kind other than Attack pulses the health widget, and so does a missing popup.
    const bool attack = popup != nullptr && popup->UpgradeType() == HeroUpgradeType::Attack;
    if (attack) {
        PulseStat(_attackObject.Get(), _totalAttackText.Get());
    } else {
        PulseStat(_healthObject.Get(), _totalHpText.Get());
    }
    UpdateMainScreenUI();
    if (Managements::Gameplay::Hero* hero = PreviewHero()) {
        // Closing the popup does not clear its item, so ItemId still names the one just bought.
        hero->TryApplyPhysicalUpgrades(popup != nullptr ? popup->ItemId() : std::string());
    }
}

void UpgradeHeroScreen::PulseStat(Engine::SceneObject* widget, Engine::Label* label)
{
    if (widget == nullptr) {
        return;
    }
    Engine::Transform& transform = widget->GetTransform();
    // A pulse may still be running from an earlier purchase. Ending it and going back to scale 1
    // keeps the new one from starting at an in-between size.
    Engine::Tweens::Kill(transform);
    transform.SetLocalScale(Engine::Vector3(1.0f));
    Engine::Sequence pulse = Engine::Tweens::NewSequence();
    // The sequence waits 0.1 s, grows to 1.35 over 0.2 s while the label turns green, then shrinks
    // back over 0.1 s while it turns white, 0.4 s in all. Each Join runs beside the scale step
    // appended just before it.
    pulse.AppendInterval(STAT_PULSE_DELAY);
    pulse.Append(Engine::Tweens::Scale(transform, STAT_PULSE_SCALE, STAT_PULSE_UP_SECONDS));
    if (label != nullptr) {
        pulse.Join(Engine::Tweens::ColorTo(*label, Engine::Color::Green(), STAT_PULSE_UP_SECONDS));
    }
    pulse.Append(Engine::Tweens::Scale(transform, 1.0f, STAT_PULSE_DOWN_SECONDS));
    if (label != nullptr) {
        pulse.Join(Engine::Tweens::ColorTo(*label, Engine::Color::White(), STAT_PULSE_DOWN_SECONDS));
    }
    // The link ends the sequence with the widget, whose transform the scale steps work on.
    pulse.SetLink(*widget);
}

void UpgradeHeroScreen::OnCloseClicked()
{
    if (Engine::SceneObject* preview = _currentHeroInstance.Get()) {
        GetWorld().Destroy(*preview);
    }
    // With the handle cleared, the next OnShow builds a fresh preview. When there is no screen
    // stack, removing the preview is all this method does.
    _currentHeroInstance = {};
    if (Voskari::UIDomain::Abstraction::IScreenStack* screens = ScreenHandler()) {
        screens->CloseScreen(std::string(SCREEN_NAME), true);
    }
}

void UpgradeHeroScreen::OnDisable()
{
    if (Engine::SceneObject* rig = _previewRig.Get()) {
        // The rig is only switched off, so the model under it survives until SetupHeroPreview
        // turns it on again.
        rig->SetActive(false);
    }
}

void UpgradeHeroScreen::OnDestroy()
{
    if (Engine::SceneObject* rig = _previewRig.Get()) {
        // The rig stands outside the canvas, so it would not go away together with the page's own
        // objects.
        GetWorld().Destroy(*rig);
    }
    _previewRig = {};
    _currentHeroInstance = {};
}

Engine::Transform* UpgradeHeroScreen::GetArrowButton() const
{
    for (const UpgradeButtonEntry& entry : _upgradeEntries) {
        // The first entry with this ID decides the result: if its button is missing, the answer is
        // null and the search does not go on.
        if (entry.ItemID == ARROW_ITEM_ID) {
            Engine::Button* button = entry.Button.Get();
            return button != nullptr ? &button->GetTransform() : nullptr;
        }
    }
    return nullptr;
}

Engine::Transform* UpgradeHeroScreen::GetUpgradeButtonTransform() const
{
    UpgradeItemPopup* popup = _upgradeItemPopup.Get();
    return popup != nullptr ? popup->UpgradeButton() : nullptr;
}

} // namespace UI::Screen::Upgrade
