/*
 * Connects the mission service to a HUD widget: service state goes in through events, and button
 * clicks go back out. Initialize must come after SetParts, because it reads the reward image and
 * the buttons once. It fills in no mission content itself; that arrives with the first
 * OnUpdateMission, which runs UpdateUI. UpdateUI picks hidden, progress or done look, and the done
 * look shares _isCompeleteMode and _doneTimer with the per-frame UpdateTask. Parts are held as
 * handles and checked before direct use, so a widget with some parts unset still works.
 */
#include "game/ui/screen/hud/MissionUI.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace UI::Screen::HUD {

namespace {

// Equal to 1 within single-precision rounding.
bool IsAboutOne(float value)
{
    // The inner max keeps the scale at 1 or more, so the tolerance is at least 1e-6 and the
    // denormal term never decides. A value of 0.9999999 is about 1e-7 away from 1 and passes;
    // 0.99999 is about 1e-5 away and fails.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(value), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(1.0f - value) < tolerance;
}

// For text that is already final, such as a number or a string from the service. SwitchToDonePanel
// gives the title and count labels a localization key through Show instead.
void SetText(const Engine::Ref<Engine::Label>& label, std::string text)
{
    Systems::Localization::LocalizeText::ShowPlain(label.Get(), std::move(text));
}

} // namespace

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void MissionUI::SetParts(const Parts& parts)
{
    _animation = Engine::Ref<Engine::ClipAnimation>(parts.animation);
    _titleText = Engine::Ref<Engine::Label>(parts.titleText);
    _rewardInProgressImage = Engine::Ref<Engine::Image>(parts.rewardInProgressImage);
    _rewardInProgressText = Engine::Ref<Engine::Label>(parts.rewardInProgressText);
    _progressBar = Engine::Ref<Engine::Image>(parts.progressBar);
    _missionIcon = Engine::Ref<Engine::Image>(parts.missionIcon);
    _doneCountText = Engine::Ref<Engine::Label>(parts.doneCountText);
    _replayButton = Engine::Ref<Engine::Button>(parts.replayButton);
    _doneButton = Engine::Ref<Engine::Button>(parts.doneButton);
    _missionHand = Engine::Ref<Engine::SceneObject>(parts.missionHand);
    _fillingDuration = parts.fillingDuration;
}

void MissionUI::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    // The bus has to be resolved before the two ListenToEvent calls that dereference it.
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnUpdateMission, &MissionUI::UpdateUI>(*_event, this);
    _missionService = GetService<Services::Abstraction::IMissionService>(serviceProvider);
    _locationService = GetService<Services::Abstraction::ILocationService>(serviceProvider);
    _updateTask = GetService<Voskari::TaskDomain::Abstraction::IUpdateTask>(serviceProvider);
    _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::MissionHudActiveState, &MissionUI::OnMissionHudActiveState>(
        *_event, this);
    if (_locationService != nullptr) {
        Engine::Image* image = _rewardInProgressImage.Get();
        // The transform is handed over once, here; a later SetParts with another image would not
        // reach the location service.
        _locationService->SetMissionUITransform(image != nullptr ? &image->GetTransform() : nullptr);
    }
    if (Engine::Button* button = _replayButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &MissionUI::OnMissionReplayButtonClicked));
    }
    if (Engine::Button* button = _doneButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &MissionUI::OnDoneButtonClicked));
    }
    if (_updateTask != nullptr) {
        _updateTask->RegisterUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask::Action(this, &MissionUI::UpdateTask));
    }
    if (_missionService == nullptr || _missionService->IsAllMissionFinished()) {
        Owner().SetActive(false);
    }
}

// The only place in this class that can make the widget active again; UpdateUI and the done button
// only ever hide it.
void MissionUI::OnMissionHudActiveState(bool active)
{
    Owner().SetActive(active);
}

// Despite the name of the service call, the result is used as a fraction: UpdateUI hands it
// unchanged to the bar, where 1 means full and 0.5 half.
float MissionUI::GetFillAmount() const
{
    return _missionService != nullptr ? _missionService->GetDoneAmountInPercent() : 0.0f;
}

void MissionUI::UpdateUI()
{
    if (_missionService == nullptr || _missionService->IsAllMissionFinished()) {
        Owner().SetActive(false);
        return;
    }
    if (_missionService->IsThisMissionDone()) {
        SwitchToDonePanel();
        return;
    }
    // Leaving done mode stops UpdateTask from counting, so the hand hidden next is not switched on
    // again by an old timer.
    _isCompeleteMode = false;
    if (Engine::SceneObject* hand = _missionHand.Get()) {
        hand->SetActive(false);
    }
    SetText(_rewardInProgressText, std::to_string(_missionService->MissionReward().RewardCount));
    if (Engine::Image* icon = _missionIcon.Get()) {
        icon->SetSprite(_missionService->GetCurrentMissionSprite());
    }
    SetText(_titleText, _missionService->GetCurrentMissionTitle());
    SetText(_doneCountText, _missionService->GetProgressText());
    Engine::Image* bar = _progressBar.Get();
    if (bar == nullptr) {
        return;
    }
    // An earlier fill tween would otherwise go on writing to the bar beside the new value, and its
    // end could still open the done panel.
    Engine::Tweens::Kill(*bar);
    const float fill = GetFillAmount();
    if (fill == 0.0f) {
        bar->SetFillAmount(0.0f);
        return;
    }
    Engine::Tween tween = Engine::Tweens::FillAmount(*bar, fill, _fillingDuration);
    // The service does not report the mission as done at this point, yet the bar will look full.
    // The switch therefore waits for the tween's end, so the player sees the bar fill up first.
    if (IsAboutOne(fill)) {
        // The callback keeps a handle instead of a bare this, because the tween runs on the bar
        // and may end after this component is gone.
        const Engine::Ref<MissionUI> self(this);
        tween.OnComplete([self] {
            if (MissionUI* widget = self.Get()) {
                widget->SwitchToDonePanel();
            }
        });
    }
}

// Reached straight from UpdateUI or from the end of the fill tween. The direct path returns before
// UpdateUI writes icon, reward and bar, so all three are set here again.
void MissionUI::SwitchToDonePanel()
{
    if (_missionService == nullptr) {
        return;
    }
    if (Engine::Image* icon = _missionIcon.Get()) {
        icon->SetSprite(_missionService->GetCurrentMissionSprite());
    }
    SetText(_rewardInProgressText, std::to_string(_missionService->MissionReward().RewardCount));
    _isCompeleteMode = true;
    // Every entry restarts the wait for the hand, also when the panel was already in done mode.
    _doneTimer = 0.0f;
    if (_missionService->GetMissionIndex() <= 2) {
        if (Engine::SceneObject* hand = _missionHand.Get()) {
            hand->SetActive(true);
        }
    }
    Systems::Localization::LocalizeText::Show(_titleText.Get(), "mission.completed");
    Systems::Localization::LocalizeText::Show(_doneCountText.Get(), "mission.done");
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        animation->Play(std::string(MISSION_DONE_ANIMATION));
    }
    if (Engine::Image* bar = _progressBar.Get()) {
        bar->SetFillAmount(1.0f);
    }
}

// Counts only in done mode. With frames of 0.02 s the hand comes on after about 800 frames, and it
// is set active again each frame until UpdateUI ends done mode.
void MissionUI::UpdateTask()
{
    if (!_isCompeleteMode) {
        return;
    }
    _doneTimer += Engine::Time::DeltaTime();
    if (_doneTimer >= DONE_HAND_TIME) {
        if (Engine::SceneObject* hand = _missionHand.Get()) {
            hand->SetActive(true);
        }
    }
}

void MissionUI::OnDoneButtonClicked()
{
    _audioEffect->PlaySound(std::vector<System::Audio::EUIAudio>{System::Audio::EUIAudio::OpenPanel});
    if (_missionService == nullptr) {
        return;
    }
    // Collecting comes before the IsAllMissionFinished check below, so that the check sees the
    // state after this mission was collected. If missions remain, the new content comes through
    // UpdateUI, not from here.
    _missionService->OnMissionClickedToDone();
    if (Engine::ClipAnimation* animation = _animation.Get()) {
        animation->Play(std::string(MISSION_CLICKED_ANIMATION));
    }
    if (_missionService->IsAllMissionFinished()) {
        Owner().SetActive(false);
    }
}

void MissionUI::OnMissionReplayButtonClicked()
{
    EventExtension::BroadcastEvent<EEventType::OnMissionUiClicked>(*_event);
}

} // namespace UI::Screen::HUD
