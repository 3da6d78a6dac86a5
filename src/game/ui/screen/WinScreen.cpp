/*
 * Pays the stage reward once and reveals the rewards one after another, ending with the continue
 * button. OnShow fills the texts and the bar, credits the coins through CreditStageReward and
 * passes the amount to PopulateRewards, which builds a single tween sequence from a delay, the
 * coin view, the upgrade icons and the button. _rewardCredited and _creditedReward outlast one
 * show, so a later show pays nothing but still displays the amount. Views come from InstancePool,
 * and ClearRewards hands them back before new ones are spawned.
 */
#include "game/ui/screen/WinScreen.h"

#include "engine/anim/InstancePool.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <fmt/format.h>

namespace UI::Screen {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

// Pays on every call; the guard against paying twice is in OnShow. The coins are added before the
// broadcast, so a listener that reads the balance finds the reward already in it.
std::int32_t WinScreen::CreditStageReward(
    Services::Abstraction::IWaveService& waveService,
    Services::Abstraction::Economy::ICurrencyService& currencyService,
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> event)
{
    const std::int32_t reward = waveService.GetCurrentStageReward();
    currencyService.AddCurrency(ECurrencyType::Coin, reward);
    EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(*event, ECurrencyType::Coin, reward);
    return reward;
}

void WinScreen::SetParts(Parts parts)
{
    _continueButton = Engine::Ref<Engine::Button>(parts.continueButton);
    _stageText = Engine::Ref<Engine::Label>(parts.stageText);
    _waveProgressText = Engine::Ref<Engine::Label>(parts.waveProgressText);
    // The list's scene object is kept, not its transform; the null test is needed because Owner()
    // may not be called through a null pointer.
    _rewardsList = Engine::Ref<Engine::SceneObject>(parts.rewardsList != nullptr ? &parts.rewardsList->Owner() : nullptr);
    _rewardItemTemplate = std::move(parts.rewardItemTemplate);
    _coinRewardTemplate = std::move(parts.coinRewardTemplate);
    _fillProgress = Engine::Ref<Engine::Image>(parts.fillProgress);
}

void WinScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    if (IServiceProvider* provider = ServiceProvider()) {
        _levelService = GetService<Services::Abstraction::ILevelService>(provider);
        _waveService = GetService<Services::Abstraction::IWaveService>(provider);
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(provider);
        _heroUpgradeService = GetService<Services::Abstraction::IHeroUpgradeService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
    }
    if (Engine::Button* button = _continueButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &WinScreen::OnContinue));
        // Hidden by scale rather than deactivated; the last step of the sequence in
        // PopulateRewards grows it to PLAY_BUTTON_SCALE.
        button->GetTransform().SetLocalScale(Engine::Vector3(0.0f));
    }
}

void WinScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);

    const std::int32_t stage = _waveService != nullptr ? _waveService->ChoosedStage() : 0;
    std::size_t waves = 0;
    if (_waveService != nullptr) {
        const auto& table = _waveService->StageData();
        if (const auto found = table.find(stage); found != table.end()) {
            waves = found->second.size();
        }
    }
    if (Engine::Label* text = _stageText.Get()) {
        text->SetText(fmt::format("{0}", stage + 1));
    }
    if (Engine::Label* text = _waveProgressText.Get()) {
        // The stage is won, so the total stands on both sides and the bar below is full.
        text->SetText(fmt::format(" {0}/{1}", waves, waves));
    }
    if (Engine::Image* fill = _fillProgress.Get()) {
        fill->SetFillAmount(1.0f);
    }

    if (!_rewardCredited && _waveService != nullptr && _currencyService != nullptr) {
        // Set before the coins are credited, so a show triggered from within the broadcast cannot
        // pay a second time. When a service is missing the flag stays unset and a later show can
        // still pay.
        _rewardCredited = true;
        _creditedReward = CreditStageReward(*_waveService, *_currencyService, _event);
    } else if (_rewardCredited) {
        Engine::Log::WarningF("[WinScreen] Stage {0} is already paid; the reward is not credited again", stage + 1);
    }
    PopulateRewards(stage, _creditedReward);
}

void WinScreen::PopulateRewards(std::int32_t stage, std::int32_t reward)
{
    // The old sequence is stopped before ClearRewards returns its views to the pool; otherwise its
    // tweens could go on scaling a view that has been handed out again.
    _doTweenSequence.Kill();
    _doTweenSequence = Engine::Tweens::NewSequence();
    // The timeline itself runs evenly; each step brings its own ease.
    _doTweenSequence.SetEase(Engine::Ease::Linear).SetLink(Owner());
    _doTweenSequence.AppendInterval(REWARD_DELAY);
    ClearRewards();

    Engine::SceneObject* listObject = _rewardsList.Get();
    Engine::Transform* list = listObject != nullptr ? &listObject->GetTransform() : nullptr;
    // A reward of zero gets no coin view, and the sequence goes straight on to the icons.
    if (_waveService != nullptr && !_coinRewardTemplate.empty() && reward > 0) {
        auto* coin = Engine::InstancePool::Spawn<RewardCoinItemWin>(_coinRewardTemplate, Engine::Vector3(0.0f),
                                                                    Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), list);
        if (coin != nullptr) {
            Engine::Transform& transform = coin->GetTransform();
            transform.SetLocalScale(Engine::Vector3(0.0f));
            // Coins go to the front of the row and icons to its end, so the row reads in the order
            // in which the items appear.
            transform.SetAsFirstSibling();
            coin->SetAmount(reward);
            _spawnedCoinReward = Engine::Ref<RewardCoinItemWin>(coin);
            _doTweenSequence.Append(
                Engine::Tweens::Scale(transform, 1.0f, SHOW_DURATION).SetEase(Engine::Ease::OutBack));
        }
    }
    AddUpgradeIcons(stage, list);
    // Runs after the coin and the icons are spawned, because it measures what the row now holds.
    FitRewardsRow();
    if (Engine::Button* button = _continueButton.Get()) {
        // Appended steps run one after another: with coins and two icons the button starts growing
        // at REWARD_DELAY + 3 × SHOW_DURATION.
        _doTweenSequence.Append(Engine::Tweens::Scale(button->GetTransform(), PLAY_BUTTON_SCALE, SHOW_DURATION)
                                    .SetEase(Engine::Ease::OutBack));
    }
}

void WinScreen::FitRewardsRow()
{
    Engine::SceneObject* listObject = _rewardsList.Get();
    if (listObject == nullptr) {
        return;
    }
    const auto* row = listObject->GetComponent<Engine::LayoutGroup>();
    auto* rect = listObject->GetComponent<Engine::RectTransform>();
    float scale = 1.0f;
    if (row != nullptr && rect != nullptr) {
        // The width is remembered only the first time, because the code below overwrites it;
        // reading it again would take an already widened row for the available room.
        if (_rewardsRoom <= 0.0f) {
            _rewardsRoom = rect->SizeDelta().x;
        }
        // The row is as wide as its items need (so they stay centred) and scaled back into its room.
        const float width = std::max(row->PreferredSize().x, _rewardsRoom);
        rect->SetSizeDelta(Engine::Vector2(width, rect->SizeDelta().y));
        // With a room of 600 and items needing 800, the row becomes 800 wide at scale 0.75 and so
        // covers 600 again. Items needing 400 keep the width at 600 and the scale at 1.
        scale = width > 0.0f ? _rewardsRoom / width : 1.0f;
    }
    listObject->GetTransform().SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
}

void WinScreen::AddUpgradeIcons(std::int32_t stage, Engine::Transform* list)
{
    if (_heroUpgradeService == nullptr || _rewardItemTemplate.empty()) {
        return;
    }
    // The stage index counts from 0 and MinStage from 1, so winning index 2 looks for levels with
    // MinStage 3. Widening before the addition keeps it from overflowing.
    const std::int64_t unlockedStage = static_cast<std::int64_t>(stage) + 1;
    for (const Services::Data::HeroUpgrade::HeroUpgradeItem& item : _heroUpgradeService->GetUpgradeItems()) {
        for (const Services::Data::HeroUpgrade::HeroUpgradeLevel& level : item.Levels) {
            // The match is exact, so levels unlocked by earlier stages are not shown again; an
            // item with two matching levels gets two icons.
            if (level.MinStage != unlockedStage || level.Icon.empty()) {
                continue;
            }
            const Engine::Sprite* icon = Engine::SpriteLibrary::Shared().Find(level.Icon);
            // Checked before spawning, so an unknown icon name does not leave an empty view in the
            // row.
            if (icon == nullptr) {
                continue;
            }
            auto* reward = Engine::InstancePool::Spawn<RewardItemWin>(
                _rewardItemTemplate, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), list);
            if (reward == nullptr) {
                continue;
            }
            Engine::Transform& transform = reward->GetTransform();
            transform.SetLocalScale(Engine::Vector3(0.0f));
            transform.SetAsLastSibling();
            _doTweenSequence.Append(
                Engine::Tweens::Scale(transform, 1.0f, SHOW_DURATION).SetEase(Engine::Ease::OutBack));
            reward->SetIcon(icon);
            _spawnedRewards.emplace_back(reward);
        }
    }
}

// Views that no longer exist are skipped, so the result can be shorter than _spawnedRewards.
std::vector<RewardItemWin*> WinScreen::SpawnedRewards() const
{
    std::vector<RewardItemWin*> rewards;
    for (const Engine::Ref<RewardItemWin>& item : _spawnedRewards) {
        if (RewardItemWin* reward = item.Get()) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

// Views already gone are skipped, and the Refs are dropped afterwards so that a second call cannot
// return the same view to the pool twice.
void WinScreen::ClearRewards()
{
    if (RewardCoinItemWin* coin = _spawnedCoinReward.Get()) {
        Engine::InstancePool::Despawn(coin->Owner());
    }
    _spawnedCoinReward.Reset();
    for (const Engine::Ref<RewardItemWin>& item : _spawnedRewards) {
        if (RewardItemWin* reward = item.Get()) {
            Engine::InstancePool::Despawn(reward->Owner());
        }
    }
    _spawnedRewards.clear();
}

// The coins were credited when the screen was shown, so leaving has nothing left to pay.
void WinScreen::OnContinue()
{
    if (_levelService != nullptr) {
        _levelService->BackToMenu();
    }
}

void WinScreen::OnDestroy()
{
    // The sequence works on the transforms of the button and the reward views, so it must not keep
    // running once the screen is destroyed.
    _doTweenSequence.Kill();
}

} // namespace UI::Screen
