/*
 * Shows one area of the main menu with its name, enemy count, icon, lock state and rewards.
 * SetParts and SetServices come first, because Initialize copies the area data and draws
 * everything at once through SetupUI and ShowCachedArea. The cached name, count and icon let
 * OnEnable redraw the item without a new Initialize. State lives in the item's own copy of the
 * area data, and reward items are borrowed from the instance pool and given back before each
 * refill. Repeated taps on the cheat button advance the stage progress and redraw the item.
 */
#include "game/ui/screen/mainmenu/AreaItemUI.h"

#include "engine/anim/InstancePool.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/pool_system/core/BehaviorTypes.h"

#include <fmt/format.h>

namespace UI::Screen::MainMenu {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::Meta::EAreaState;

void AreaItemUI::SetParts(Parts parts)
{
    _levelName = Engine::Ref<Engine::Label>(parts.levelName);
    _iconImage = Engine::Ref<Engine::Image>(parts.iconImage);
    _doneImage = Engine::Ref<Engine::SceneObject>(parts.doneImage);
    _lockImage = Engine::Ref<Engine::SceneObject>(parts.lockImage);
    _enemyText = Engine::Ref<Engine::Label>(parts.enemyText);
    _cheatButton = Engine::Ref<Engine::Button>(parts.cheatButton);
    _rewardsList = Engine::Ref<Engine::SceneObject>(parts.rewardsList);
    _rewardItemTemplate = std::move(parts.rewardItemTemplate);
    _coinRewardTemplate = std::move(parts.coinRewardTemplate);
}

// A null service is allowed and just leaves out its part: no coin reward without the wave service,
// no upgrade icons without the hero service.
void AreaItemUI::SetServices(
    Services::Abstraction::IWaveService* waveService,
    Services::Abstraction::IHeroUpgradeService* heroUpgradeService,
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> event)
{
    _waveService = waveService;
    _heroUpgradeService = heroUpgradeService;
    _event = event;
}

void AreaItemUI::Initialize(const Services::Data::Meta::AreaData& areaData)
{
    if (Engine::SceneObject* tick = _doneImage.Get()) {
        // The size that ActivateTickWithAnimation later grows the tick to.
        _startScale = tick->GetTransform().LocalScale();
    }
    _areaData = areaData;
    SetupUI();
    // Initialize can run more than once on the same item. Without the flag each run would add a
    // listener, and one click would count as several taps.
    if (Engine::Button* button = _cheatButton.Get(); button != nullptr && !_cheatBound) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &AreaItemUI::OnCheatButtonClicked));
        _cheatBound = true;
    }
}

void AreaItemUI::SetupUI()
{
    if (!_areaData.has_value()) {
        return;
    }
    _uiInitialized = true;
    _cachedAreaName = _areaData->AreaName;
    // The number shown as enemies is the number of WaveData entries, not a sum over their
    // contents: 5 entries show 5.
    _cachedEnemyCount = static_cast<std::int32_t>(_areaData->WaveData.size());
    _cachedIcon = _areaData->Icon;
    ShowCachedArea();
}

// The item can be enabled before it has any data; the flag set in SetupUI keeps empty cached
// values off the screen.
void AreaItemUI::OnEnable()
{
    if (!_uiInitialized) {
        return;
    }
    ShowCachedArea();
}

void AreaItemUI::ShowCachedArea()
{
    if (Engine::Label* label = _levelName.Get()) {
        label->SetText(_cachedAreaName);
    }
    if (Engine::Label* label = _enemyText.Get()) {
        Systems::Localization::LocalizeText::Show(label, "menu.enemies", {std::to_string(_cachedEnemyCount)});
    }
    if (Engine::Image* icon = _iconImage.Get(); icon != nullptr && _cachedIcon != nullptr) {
        icon->SetSprite(_cachedIcon);
        icon->Owner().SetActive(true);
    }
    PopulateRewards();
    UpdateStateVisuals();
}

// Only stores the state. The look changes with the next UpdateStateVisuals, which ShowCachedArea
// and the cheat button call.
void AreaItemUI::SetState(EAreaState state)
{
    if (_areaData.has_value()) {
        _areaData->State = state;
    }
}

void AreaItemUI::UpdateStateVisuals()
{
    if (!_areaData.has_value()) {
        return;
    }
    Engine::SceneObject* tick = _doneImage.Get();
    Engine::SceneObject* lock = _lockImage.Get();
    Engine::Image* icon = _iconImage.Get();
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Each case sets tick, lock and tint in full, so an item that was locked before does not keep
    // its grey icon or its lock.
    switch (_areaData->State) {
    case EAreaState::Locked:
        if (tick != nullptr) {
            tick->SetActive(false);
        }
        if (lock != nullptr) {
            lock->SetActive(true);
        }
        if (icon != nullptr) {
            icon->SetColor(Engine::Color{0.4f, 0.4f, 0.4f, 1.0f});
        }
        break;
    case EAreaState::Current:
        if (tick != nullptr) {
            tick->SetActive(false);
        }
        if (lock != nullptr) {
            lock->SetActive(false);
        }
        if (icon != nullptr) {
            icon->SetColor(white);
        }
        break;
    case EAreaState::Done:
        if (tick != nullptr) {
            tick->SetActive(true);
        }
        if (lock != nullptr) {
            lock->SetActive(false);
        }
        if (icon != nullptr) {
            icon->SetColor(white);
        }
        break;
    }
}

// Gives the spawned items back to the pool. The handles are checked because an item may already be
// gone, and dropped afterwards so that the next call does not despawn the same items again.
void AreaItemUI::ClearRewards()
{
    if (auto* coin = _spawnedCoinReward.Get()) {
        Engine::InstancePool::Despawn(coin->Owner());
    }
    _spawnedCoinReward.Reset();
    for (const auto& item : _spawnedRewards) {
        if (auto* reward = item.Get()) {
            Engine::InstancePool::Despawn(reward->Owner());
        }
    }
    _spawnedRewards.clear();
}

void AreaItemUI::PopulateRewards()
{
    Engine::SceneObject* listObject = _rewardsList.Get();
    if (listObject == nullptr || !_areaData.has_value()) {
        return;
    }
    // The list is refilled on each enable and after a cheat, so without this the rewards would
    // pile up.
    ClearRewards();
    Engine::Transform* list = &listObject->GetTransform();
    std::int32_t amount = 0;
    if (_waveService != nullptr) {
        // GetCurrentStageReward takes no stage and works on the chosen one. The choice is switched
        // to this area for the query and then put back, so the player's selection is unchanged
        // afterwards.
        const std::int32_t kept = _waveService->ChoosedStage();
        _waveService->SetChoosedStage(_areaData->AreaIndex);
        amount = _waveService->GetCurrentStageReward();
        _waveService->SetChoosedStage(kept);
    }
    const Engine::Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (amount > 0 && !_coinRewardTemplate.empty()) {
        if (auto* coin = Engine::InstancePool::Spawn<UI::Screen::RewardCoinItemWin>(
                _coinRewardTemplate, Engine::Vector3(0.0f), identity, list)) {
            // Puts the coin reward ahead of whatever else is in the list.
            coin->GetTransform().SetAsFirstSibling();
            coin->SetAmount(amount);
            _spawnedCoinReward = Engine::Ref<UI::Screen::RewardCoinItemWin>(coin);
        }
    }
    if (_heroUpgradeService != nullptr && !_rewardItemTemplate.empty()) {
        for (const auto& item : _heroUpgradeService->GetUpgradeItems()) {
            for (const auto& level : item.Levels) {
                // AreaIndex counts from 0 and MinStage from 1: the area with index 0 shows levels
                // with MinStage 1, index 4 those with MinStage 5. Each matching level gives its
                // own icon, so one upgrade item can appear twice.
                if (level.MinStage != _areaData->AreaIndex + 1) {
                    continue;
                }
                const Engine::Sprite* icon = Engine::SpriteLibrary::Shared().Find(level.Icon);
                // Checked before spawning, so an icon name missing from the library leaves no
                // blank reward in the list.
                if (icon == nullptr) {
                    continue;
                }
                if (auto* reward = Engine::InstancePool::Spawn<UI::Screen::RewardItemWin>(
                        _rewardItemTemplate, Engine::Vector3(0.0f), identity, list)) {
                    reward->SetIcon(icon);
                    _spawnedRewards.emplace_back(reward);
                }
            }
        }
    }
}

// Animates only the scale; whether the tick is visible at all is decided by UpdateStateVisuals.
void AreaItemUI::ActivateTickWithAnimation(std::function<void()> onComplete)
{
    Engine::SceneObject* tick = _doneImage.Get();
    if (tick == nullptr) {
        // Without a tick there is nothing to animate, but the callback still runs, so a caller
        // waiting for it can go on.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Stops a tween still running from an earlier call, which would fight with the new one over
    // the scale.
    _tickTween.Kill();
    tick->GetTransform().SetLocalScale(Engine::Vector3(0.0f));
    _tickTween = Engine::Tweens::Scale(tick->GetTransform(), _startScale, TICK_DURATION);
    _tickTween.SetLink(Owner());
    if (onComplete) {
        _tickTween.OnComplete(std::move(onComplete));
    }
}

void AreaItemUI::OnCheatButtonClicked()
{
    if (!_areaData.has_value()) {
        return;
    }
    // Goes on only when _cheatTaps accepts the tap. Unscaled time keeps the tap timing independent
    // of a slowed or paused game.
    if (!_cheatTaps.Tap(Engine::Time::UnscaledTime())) {
        return;
    }
    if (_waveService != nullptr) {
        // AddPassedStages is called with this area as the chosen stage, which is then restored, as
        // in PopulateRewards.
        const std::int32_t kept = _waveService->ChoosedStage();
        _waveService->SetChoosedStage(_areaData->AreaIndex);
        _waveService->AddPassedStages();
        _waveService->SetChoosedStage(kept);
        const std::int32_t passed = _waveService->PassedStage();
        // With 3 passed stages, index 2 becomes Done, index 3 Current and index 4 Locked.
        _areaData->State = _areaData->AreaIndex < passed    ? EAreaState::Done
                           : _areaData->AreaIndex == passed ? EAreaState::Current
                                                            : EAreaState::Locked;
    }
    // Uses the state just set, and runs before the animation so that the tick is already active if
    // the area is Done.
    UpdateStateVisuals();
    PopulateRewards();
    ActivateTickWithAnimation({});
    // Sent last, so listeners run when this item already shows its new state and rewards.
    EventExtension::BroadcastEvent<EEventType::OnChaageArea>(*_event, _areaData->AreaIndex);
}

void AreaItemUI::OnDestroy()
{
    // Keeps the tween from running on, and from calling its callback, after the item is gone.
    _tickTween.Kill();
}

} // namespace UI::Screen::MainMenu

MORVESSA_POOLED_BEHAVIOR(UI::Screen::MainMenu::AreaItemUI);
