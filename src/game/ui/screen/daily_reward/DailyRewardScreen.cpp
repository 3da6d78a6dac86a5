/*
 * Keeps the reward cards, the claim button and the countdown in step with the daily reward
 * service. OnInitialized fetches the services, Start builds the cards once, and from then on
 * UpdateUI is the one place that marks them: the countdown, a claim and each new showing go
 * through it. The countdown is a single routine, held in _timer, that calls Tick; a claim calls
 * Tick directly as well. SetParts has to run before OnInitialized and Start, because they attach
 * the button listeners to the parts it stored.
 */
#include "game/ui/screen/daily_reward/DailyRewardScreen.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <fmt/format.h>

namespace UI::Screen::DailyReward {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Systems::Localization::LocalizeText;
using Voskari::DependencyInjection::Extensions::GetService;

void DailyRewardScreen::SetParts(const Parts& parts)
{
    _rewardContainer = Engine::Ref<Engine::SceneObject>(parts.rewardContainer);
    _cardTemplate = parts.cardTemplate;
    _placeCard = parts.placeCard;
    _claimButton = Engine::Ref<Engine::Button>(parts.claimButton);
    _timerText = Engine::Ref<Engine::Label>(parts.timerText);
    _closeButton = Engine::Ref<Engine::Button>(parts.closeButton);
}

void DailyRewardScreen::OnInitialized()
{
    BaseScreenItem::OnInitialized();
    // Without a provider _service stays null, which the later methods check before they use it.
    if (IServiceProvider* provider = ServiceProvider()) {
        _service = GetService<Systems::DailyReward::IDailyRewardService>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
    }
    _screenStack = ScreenHandler();
    if (Engine::Button* button = _closeButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &DailyRewardScreen::Close));
    }
}

void DailyRewardScreen::Start()
{
    // The cards must exist before UpdateUI, which walks the list built here.
    BuildCards();
    UpdateUI();
    if (Engine::Button* button = _claimButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &DailyRewardScreen::OnClaimClicked));
    }
    // Until this is set OnEnable does nothing, so an enable that comes before Start neither marks
    // cards nor starts a countdown.
    _started = true;
    StartTimer();
}

void DailyRewardScreen::OnEnable()
{
    // Deactivating the screen stopped the countdown; showing it again starts it anew.
    if (_started) {
        UpdateUI();
        StartTimer();
    }
}

void DailyRewardScreen::BuildCards()
{
    _rewardItemUIs.clear();
    Engine::SceneObject* containerObject = _rewardContainer.Get();
    if (containerObject == nullptr) {
        return;
    }
    Engine::Transform* container = &containerObject->GetTransform();
    // The old children go before the service check, so the container is cleared even when no new
    // cards follow.
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::Destroy(&container->Child(i).Owner());
    }
    if (_service == nullptr) {
        return;
    }
    const auto& rewards = _service->GetConfigRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        RewardItemUI* card = Engine::Resources::Instantiate<RewardItemUI>(_cardTemplate, container);
        // A failed card ends the build instead of being skipped, so a card's position in the list
        // stays equal to its reward's index. If the fourth of seven fails, the list holds days 1
        // to 3.
        if (card == nullptr) {
            break;
        }
        card->Setup(rewards[i], static_cast<std::int32_t>(i + 1));
        if (_placeCard) {
            // The count passed is that of the configured rewards, not of the cards built so far,
            // so a layout can be worked out from the first card on.
            _placeCard(*card, static_cast<int>(i), static_cast<int>(rewards.size()));
        }
        _rewardItemUIs.emplace_back(card);
    }
}

int DailyRewardScreen::ShownIndex() const
{
    if (_rewardItemUIs.empty()) {
        return -1;
    }
    const int index = _service != nullptr ? _service->GetCycleIndex() : 0;
    // With 7 cards and a cycle index of 9 this gives min(9, 6) = 6, so the last card stays
    // current.
    return std::min(index, static_cast<int>(_rewardItemUIs.size()) - 1);
}

void DailyRewardScreen::UpdateUI()
{
    const bool canClaim = _service != nullptr && _service->CanClaim();
    const int shown = ShownIndex();
    // Cleared first, so no card is left counting down once a claim is possible.
    _currentRewardItemUI = {};
    for (std::size_t i = 0; i < _rewardItemUIs.size(); ++i) {
        RewardItemUI* card = _rewardItemUIs[i].Get();
        if (card == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        // With shown = 2, cards 0 and 1 are claimed, card 2 is current and the cards from 3 on are
        // locked.
        card->SetState(index < shown    ? RewardVisualState::Claimed
                       : index == shown ? RewardVisualState::Current
                                        : RewardVisualState::Locked);
        // The counting card is only remembered here and its label left alone; Tick writes the time
        // on it. A current card that can be claimed gets its day back like the others.
        if (index == shown && !canClaim) {
            _currentRewardItemUI = Engine::Ref<RewardItemUI>(card);
        } else {
            card->ShowDay();
        }
    }
    if (Engine::Button* button = _claimButton.Get()) {
        button->SetInteractable(canClaim);
    }
}

std::string DailyRewardScreen::FormatRemaining(std::chrono::system_clock::duration remaining)
{
    using namespace std::chrono;
    // The cast drops fractions: 0.4 s left reads 00:00:00 although Tick still counts it as
    // remaining.
    const auto total = duration_cast<seconds>(remaining).count();
    // Hours are not wrapped at a day: 93784 s gives 26 hours, 1563 % 60 = 3 minutes and 4 seconds,
    // so "26:03:04".
    return fmt::format("{0:02}:{1:02}:{2:02}", total / 3600, total / 60 % 60, total % 60);
}

void DailyRewardScreen::Tick()
{
    if (_service == nullptr) {
        return;
    }
    const auto remaining = _service->GetRemainingTime();
    if (remaining <= std::chrono::system_clock::duration::zero()) {
        _currentRewardItemUI = {};
        UpdateUI();
        LocalizeText::Show(_timerText.Get(), READY_KEY);
        const int shown = ShownIndex();
        // This follows UpdateUI, which has just put the day back on the claimable card. If the
        // service refuses a claim at zero, only the timer label reads ready.
        if (shown >= 0 && _service->CanClaim()) {
            if (RewardItemUI* card = _rewardItemUIs[static_cast<std::size_t>(shown)].Get()) {
                card->SetTextKey(READY_KEY);
            }
        }
        return;
    }
    // Comes before the texts because it chooses the card that receives the time below.
    UpdateUI();
    const std::string text = FormatRemaining(remaining);
    if (Engine::Label* label = _timerText.Get()) {
        // The ready branch binds this label to READY_KEY, so the key is replaced before the plain
        // text goes in.
        if (auto* localize = label->Owner().GetComponent<LocalizeText>()) {
            localize->SetKey(std::string());
        }
        label->SetText(text);
    }
    if (RewardItemUI* card = _currentRewardItemUI.Get()) {
        card->SetText(text);
    }
}

void DailyRewardScreen::StartTimer()
{
    // Stopping the previous routine first keeps at most one countdown running, however often the
    // screen is shown.
    StopRoutine(_timer);
    _timer = StartRoutine(TimerRoutine());
}

Engine::Routine DailyRewardScreen::TimerRoutine()
{
    // The loop has no exit of its own; it ends when StartTimer stops it or the screen is
    // deactivated.
    while (true) {
        Tick();
        co_await Engine::WaitRealSeconds{1.0};
    }
}

void DailyRewardScreen::OnClaimClicked()
{
    if (_service == nullptr || !_service->CanClaim()) {
        return;
    }
    // Copied before Claim, since afterwards the service's current reward need not be the one just
    // paid.
    const Systems::DailyReward::RewardItem reward = *_service->CurrentReward();
    if (!_service->Claim()) {
        return;
    }
    if (reward.CurrencyType() == Common::Enums::ECurrencyType::Coin && reward.amount > 0) {
        // Exactly one of the two events is sent, so the same coins are not announced twice.
        if (TopBar::HUDRewardEffect::AnyListening(GetWorld())) {
            Engine::Button* button = _claimButton.Get();
            EventExtension::BroadcastEvent<EEventType::OnGetResource>(
                *_event, Common::Enums::ECurrencyType::Coin, reward.amount,
                button != nullptr ? &button->GetTransform() : nullptr);
        } else {
            EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(
                *_event, Common::Enums::ECurrencyType::Coin, reward.amount);
        }
    }
    UpdateUI();
    // Called directly so the new countdown does not wait up to a second for the routine's next
    // step.
    Tick();
}

void DailyRewardScreen::Close()
{
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

} // namespace UI::Screen::DailyReward
