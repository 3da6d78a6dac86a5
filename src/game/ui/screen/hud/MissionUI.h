// MissionUI: the battle screen's mission panel: the current mission's title, icon, progress text, fill bar
// and reward, a done panel with a collect button, a replay button and a pointing hand. Nothing in the game
// initialises it yet (the game has no missions); once initialised it works as follows.
//   Initialize  listens to OnUpdateMission (refresh) and MissionHudActiveState (show or hide the widget),
//               makes the reward image the point mission rewards fly to, wires the buttons, registers the
//               per-frame step, and hides the widget when every mission is finished.
//   UpdateUI    all finished: hidden; this mission done: the done panel; otherwise the progress look, with
//               the bar tweened to the service's fill over the filling time (set at once for 0); a fill that
//               is 1 (within rounding) switches to the done panel when its tween ends.
//   Done panel  the hand shows at once for the first three missions (index 0 to 2), else after 16 s.
//   Done button OpenPanel sound, collect, the click clip; hidden once every mission is finished.
//   Replay      broadcasts OnMissionUiClicked (the guidance shows its arrow and path again).
// Listeners and the per-frame step are bound to this component and are skipped once it is destroyed.
#pragma once

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/IMissionService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IInitializable.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

#include <string_view>

namespace UI::Screen::HUD {

class MissionUI final : public Engine::Component, public Voskari::PoolDomain::Abstraction::IInitializable
{
public:
    static constexpr std::string_view MISSION_DONE_ANIMATION = "MissionDoneAnimation";
    static constexpr std::string_view MISSION_CLICKED_ANIMATION = "MissionClickedAnimation";
    static constexpr float DONE_HAND_TIME = 16.0f;

    struct Parts
    {
        Engine::ClipAnimation* animation = nullptr;
        Engine::Label* titleText = nullptr;
        Engine::Image* rewardInProgressImage = nullptr;
        Engine::Label* rewardInProgressText = nullptr;
        Engine::Image* progressBar = nullptr;
        Engine::Image* missionIcon = nullptr;
        Engine::Label* doneCountText = nullptr;
        Engine::Button* replayButton = nullptr;
        Engine::Button* doneButton = nullptr;
        Engine::SceneObject* missionHand = nullptr;
        float fillingDuration = 0.1f;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider) override;
    void UpdateUI();
    void SwitchToDonePanel();
    float GetFillAmount() const;
    void OnDoneButtonClicked();
    void OnMissionReplayButtonClicked();
    void OnMissionHudActiveState(bool active);
    void UpdateTask();

    bool IsCompleteMode() const { return _isCompeleteMode; }

private:
    Engine::Ref<Engine::ClipAnimation> _animation;
    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<Engine::Image> _rewardInProgressImage;
    Engine::Ref<Engine::Label> _rewardInProgressText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::Image> _missionIcon;
    Engine::Ref<Engine::Label> _doneCountText;
    float _fillingDuration = 0.1f;
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<Engine::Button> _doneButton;
    Engine::Ref<Engine::SceneObject> _missionHand;

    Services::Abstraction::IMissionService* _missionService = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::TaskDomain::Abstraction::IUpdateTask* _updateTask = nullptr;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    float _doneTimer = 0.0f;
    bool _isCompeleteMode = false;
};

} // namespace UI::Screen::HUD
