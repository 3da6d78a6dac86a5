// WinScreen: the end of a won battle ("WinScreen", dimmed, on the screen canvas), shown by the enemy manager
// once the last wave's enemy has died, its coins have landed and the stage has been marked passed.
//
// On show it writes the stage number ("{0}", index + 1) and the full wave bar (" {0}/{1}" with the stage's
// wave count twice, fill 1), credits the stage reward (coins, announced to the top bar with
// OnUIItemReachedToTarget) and lays out the rewards as one animation: a 0.7 s wait, the coin reward item
// scaling in (only for a reward above 0), the icons of the hero upgrade levels this stage unlocks scaling in
// one after the other, then the continue button scaling in to 0.75. Continue goes back to
// the main menu (ILevelService::BackToMenu).
//
// Rules beyond the names:
//  - The reward is credited once per screen instance: the stack makes one instance per container, and a
//    container serves one level, so a stage's win pays once however often the screen is shown. When the
//    level closes before the win screen can show (the player leaves during the coins' flight), the enemy
//    manager records the pass and credits the reward itself with CreditStageReward, the same rule.
//  - The upgrade icons are the levels, in item and level order, whose MinStage is the won stage's number
//    (index + 1) and whose icon names a sprite of the library. Without a hero upgrade service or an icon
//    template the list holds the coin reward alone; the continue button follows in every case (it must
//    never stay hidden: it is the only way off this screen).
//  - Reward items come from the template-instance pool (templates RewardItemWin / RewardCoinItemWin) and go
//    back to it when the list is cleared, at the next show.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/ui/screen/RewardItemWin.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Screen {

class WinScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "WinScreen";
    static constexpr float SHOW_DURATION = 0.3f;
    static constexpr float REWARD_DELAY = 0.7f;
    static constexpr float PLAY_BUTTON_SCALE = 0.75f;

    struct Parts
    {
        Engine::Button* continueButton = nullptr;
        Engine::Label* stageText = nullptr;
        Engine::Label* waveProgressText = nullptr;
        Engine::Transform* rewardsList = nullptr;
        std::string rewardItemTemplate;
        std::string coinRewardTemplate;
        Engine::Image* fillProgress = nullptr;
    };

    // Credits the chosen stage's reward in coins and tells the top bar (OnUIItemReachedToTarget with the
    // amount, also for 0; the bus may be missing, or null from a caller that holds a plain pointer); returns
    // the amount. The one rule for paying a won stage.
    static std::int32_t CreditStageReward(
        Services::Abstraction::IWaveService& waveService,
        Services::Abstraction::Economy::ICurrencyService& currencyService,
        Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> event);

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return true; }

    // Scene set-up.
    void SetParts(Parts parts);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    Engine::Button* ContinueButton() const { return _continueButton.Get(); }
    Engine::Label* StageText() const { return _stageText.Get(); }
    Engine::Label* WaveProgressText() const { return _waveProgressText.Get(); }
    Engine::Image* FillProgress() const { return _fillProgress.Get(); }
    // The coin reward item on show, or null (no reward, or not yet laid out).
    RewardCoinItemWin* SpawnedCoinReward() const { return _spawnedCoinReward.Get(); }
    // The upgrade icons on show, in list order (empty before the first show).
    std::vector<RewardItemWin*> SpawnedRewards() const;
    bool IsRewardCredited() const { return _rewardCredited; }

protected:
    void OnDestroy() override;

private:
    void OnContinue();
    void PopulateRewards(std::int32_t stage, std::int32_t reward);
    // Scales the rewards row down to its room (its width as built) when its items need more; back to 1
    // when they fit.
    void FitRewardsRow();
    void AddUpgradeIcons(std::int32_t stage, Engine::Transform* list);
    void ClearRewards();

    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Label> _stageText;
    Engine::Ref<Engine::Label> _waveProgressText;
    Engine::Ref<Engine::SceneObject> _rewardsList; // its transform is the reward items' parent
    std::string _rewardItemTemplate;
    std::string _coinRewardTemplate;
    Engine::Ref<Engine::Image> _fillProgress;

    Services::Abstraction::ILevelService* _levelService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;

    std::vector<Engine::Ref<RewardItemWin>> _spawnedRewards;
    Engine::Ref<RewardCoinItemWin> _spawnedCoinReward;
    Engine::Sequence _doTweenSequence;
    float _rewardsRoom = 0.0f; // the rewards row's width as built
    bool _rewardCredited = false;
    std::int32_t _creditedReward = 0;
};

} // namespace UI::Screen
