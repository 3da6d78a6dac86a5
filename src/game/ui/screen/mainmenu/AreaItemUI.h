// AreaItemUI: one stage card of the main menu (pooled under "AreaItemUI"): the stage's name, picture and
// enemy count ("Enemies : {0}"), a tick when passed, a lock when not reached, and its rewards: the stage's
// coin reward first, then the icons of the upgrade levels this stage unlocks (MinStage = stage + 1), in
// item then level order. Each population lays the reward row out again at once (the pooled views it gets
// back may be the very ones it gave up).
//
// Looks by state: Locked hides the tick, shows the lock and greys the picture (0.4, 0.4, 0.4, 1); Current
// hides both, picture white; Done shows the tick, hides the lock, picture white. Re-enabling a card
// restores its texts and picture from what it showed last. ActivateTickWithAnimation grows the tick from
// zero to its scale in 0.6 s. The hidden button, six taps within 2 s of each other (unscaled time), marks
// the card's stage passed (a local developer shortcut of this single-player game) and announces
// OnChaageArea with it. Every reference is optional.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Fwd.h"
#include "game/services/data/meta/AreaData.h"
#include "game/ui/screen/RewardItemWin.h"
#include "game/ui/screen/mainmenu/TapStreak.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/pool_system/abstraction/IPoolable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Screen::MainMenu {

class AreaItemUI final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IPoolable
{
public:
    static constexpr std::string_view POOL_NAME = "AreaItemUI";
    static constexpr double CHEAT_CLICK_TIMEOUT = 2.0;
    static constexpr int CHEAT_CLICK_THRESHOLD = 6;
    static constexpr float TICK_DURATION = 0.6f;

    struct Parts
    {
        Engine::Label* levelName = nullptr;
        Engine::Image* iconImage = nullptr;
        Engine::SceneObject* doneImage = nullptr;
        Engine::SceneObject* lockImage = nullptr;
        Engine::Label* enemyText = nullptr;
        Engine::Button* cheatButton = nullptr;
        Engine::SceneObject* rewardsList = nullptr;
        std::string rewardItemTemplate;
        std::string coinRewardTemplate;
    };

    // Scene set-up.
    void SetParts(Parts parts);

    void SetServices(
        Services::Abstraction::IWaveService* waveService,
        Services::Abstraction::IHeroUpgradeService* heroUpgradeService,
        Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> event);
    void Initialize(const Services::Data::Meta::AreaData& areaData);
    void ActivateTickWithAnimation(std::function<void()> onComplete);
    void UpdateStateVisuals();

    std::string PoolName() const override { return std::string(POOL_NAME); }
    void OnPopOut() override { SetupUI(); }
    void OnPushBack() override {}

    const std::optional<Services::Data::Meta::AreaData>& GetAreaData() const { return _areaData; }
    void SetState(Services::Data::Meta::EAreaState state);
    Engine::Label* LevelName() const { return _levelName.Get(); }
    Engine::Label* EnemyText() const { return _enemyText.Get(); }
    Engine::Image* IconImage() const { return _iconImage.Get(); }
    Engine::SceneObject* DoneImage() const { return _doneImage.Get(); }
    Engine::SceneObject* LockImage() const { return _lockImage.Get(); }
    std::size_t SpawnedRewardCount() const { return _spawnedRewards.size(); }
    bool HasCoinReward() const { return _spawnedCoinReward.Get() != nullptr; }

    void OnCheatButtonClicked();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetupUI();
    // Shows the cached name, enemy count and icon, then the rewards and the state.
    void ShowCachedArea();
    void PopulateRewards();
    void ClearRewards();

    Engine::Ref<Engine::Label> _levelName;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::SceneObject> _doneImage;
    Engine::Ref<Engine::SceneObject> _lockImage;
    Engine::Ref<Engine::Label> _enemyText;
    Engine::Ref<Engine::Button> _cheatButton;
    Engine::Ref<Engine::SceneObject> _rewardsList;
    std::string _rewardItemTemplate;
    std::string _coinRewardTemplate;

    Engine::Vector3 _startScale{1.0f};
    std::optional<Services::Data::Meta::AreaData> _areaData;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    std::vector<Engine::Ref<UI::Screen::RewardItemWin>> _spawnedRewards;
    Engine::Ref<UI::Screen::RewardCoinItemWin> _spawnedCoinReward;
    bool _uiInitialized = false;
    std::string _cachedAreaName;
    std::int32_t _cachedEnemyCount = 0;
    const Engine::Sprite* _cachedIcon = nullptr;
    TapStreak _cheatTaps{CHEAT_CLICK_THRESHOLD, CHEAT_CLICK_TIMEOUT};
    bool _cheatBound = false;
    Engine::Tween _tickTween;
};

} // namespace UI::Screen::MainMenu
