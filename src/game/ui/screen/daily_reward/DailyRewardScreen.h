// DailyRewardScreen: the daily calendar ("DailyRewardScreen", dimmed, shown by the top bar's daily button):
// one card per configured reward, a countdown to the next claim, a claim button and a close button.
//
// The cards are built when the screen object first starts, from the card template under the container
// (its children are destroyed first), numbered "Day 1" upwards. They are marked by the index in the cycle
// that the service pays next (IDailyRewardService::GetCycleIndex, held to the last card when the cycle is
// longer than the cards): cards before it claimed, that card current, the rest locked. Every refresh puts
// "Day <n>" back on every card that is not counting down; the current card counts down while no claim is
// possible. The claim button can be pressed exactly when the service can claim.
//
// The countdown runs at once and then every real second while the screen is shown, and starts again each
// time the screen is shown; each step marks the cards anew and shows the remaining time as total hours,
// minutes and seconds "HH:MM:SS" in the timer label and on the counting card; at zero the timer label and the
// current card read "Ready!".
//
// A claim credits the reward through the service; a coin reward is then announced to the top bar from the
// claim button (OnGetResource, which flies the coins to the counter), or straight to the counter
// (OnUIItemReachedToTarget) when no coin flight listens. Services come from the screen base's locator;
// without the daily reward service the screen shows no cards and nothing can be claimed.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/systems/daily_reward/IDailyRewardService.h"
#include "game/ui/screen/daily_reward/RewardItemUI.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Screen::DailyReward {

class DailyRewardScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "DailyRewardScreen";
    static constexpr const char* READY_KEY = "daily.ready";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }

    struct Parts
    {
        Engine::SceneObject* rewardContainer = nullptr;
        std::string cardTemplate;
        Engine::Button* claimButton = nullptr;
        Engine::Label* timerText = nullptr;
        Engine::Button* closeButton = nullptr;
        // Places a new card (its index, the number of cards); none leaves it where the template put it.
        std::function<void(RewardItemUI& card, int index, int count)> placeCard;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void OnInitialized() override;

    // The countdown text of a remaining time: total hours (at least two digits), minutes, seconds.
    static std::string FormatRemaining(std::chrono::system_clock::duration remaining);

    // Marks the cards and the claim button from the service (UpdateUI).
    void UpdateUI();
    // One step of the countdown.
    void Tick();

    const std::vector<Engine::Ref<RewardItemUI>>& Cards() const { return _rewardItemUIs; }
    RewardItemUI* CountdownCard() const { return _currentRewardItemUI.Get(); }
    Engine::Button* ClaimButton() const { return _claimButton.Get(); }
    Engine::Label* TimerText() const { return _timerText.Get(); }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void BuildCards();
    void StartTimer();
    Engine::Routine TimerRoutine();
    void OnClaimClicked();
    void Close();
    // The card the next claim pays for, or -1 without cards.
    int ShownIndex() const;

    Engine::Ref<Engine::SceneObject> _rewardContainer;
    std::string _cardTemplate;
    std::function<void(RewardItemUI&, int, int)> _placeCard;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<Engine::Button> _closeButton;

    std::vector<Engine::Ref<RewardItemUI>> _rewardItemUIs;
    Engine::Ref<RewardItemUI> _currentRewardItemUI;
    Systems::DailyReward::IDailyRewardService* _service = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    bool _started = false;
    Engine::RoutineHandle _timer;
};

} // namespace UI::Screen::DailyReward
