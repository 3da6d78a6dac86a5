/*
 * Moves one spawned item toward a target that may itself be moving, then reports the landing and
 * removes the item. The order is SetParts, Initialize, SetData; SetData starts the flight through
 * Move, and the Follow coroutine ends it by calling OnComplete. The flight ends by time, not by
 * distance. _followRoutine and _followOnRunner together record which scheduler owns the running
 * coroutine.
 */
#include "game/ui/screen/hud/MoverItemUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <algorithm>
#include <string>
#include <vector>

namespace UI::Screen::HUD {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EUIAudio;
using Voskari::DependencyInjection::Extensions::GetService;

void MoverItemUI::SetParts(const Parts& parts)
{
    _wightText = Engine::Ref<Engine::Label>(parts.wightText);
    _duration = parts.duration;
    _resourceType = parts.resourceType;
}

void MoverItemUI::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    // A second run would remember the scale of 1 that SetData sets, in place of the original one.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    if (serviceProvider != nullptr) {
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
        _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
        _taskRunner = Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner>(
            GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider));
    }
    _startScale = GetTransform().LocalScale();
}

void MoverItemUI::SetData(const MovementData& data)
{
    Engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(Engine::Math::Identity());
    _movementData = data;
    transform.SetPosition(data.StartPosition);
    _target = data.TargetPosition;
    Engine::SceneObject* parent = data.Parent.Get();
    transform.SetParent(parent != nullptr ? &parent->GetTransform() : nullptr, true);
    if (Engine::Label* label = _wightText.Get()) {
        label->SetText(std::to_string(data.Weight));
        label->Owner().SetActive(data.Weight > 1);
    }
    // Set after SetParent, so the mover ends at local scale 1 whatever the change of parent did to
    // it.
    transform.SetLocalScale(Engine::Vector3(1.0f));
    Move();
}

void MoverItemUI::Move()
{
    // A routine must be stopped by the scheduler that started it, which _followOnRunner remembers.
    // If the old one kept running, two routines would move the item and the landing could be
    // reported twice.
    if (_followRoutine) {
        if (_followOnRunner) {
            if (auto* runner = _taskRunner.Get()) {
                runner->StopCoroutineTask(_followRoutine);
            }
        } else {
            StopRoutine(_followRoutine);
        }
    }
    Engine::Routine routine = Follow(Engine::Ref<MoverItemUI>(this));
    if (auto* runner = _taskRunner.Get()) {
        _followOnRunner = true;
        _followRoutine = runner->StartCoroutineTask(std::move(routine));
    } else {
        _followOnRunner = false;
        _followRoutine = StartRoutine(std::move(routine));
    }
}

// Static, with the handle taken by value: the coroutine keeps its own copy and does not rely on
// this staying alive between frames.
Engine::Routine MoverItemUI::Follow(Engine::Ref<MoverItemUI> self)
{
    float elapsed = 0.0f;
    while (true) {
        // Looked up again after every wait, since the mover can be destroyed while the coroutine
        // is suspended.
        MoverItemUI* mover = self.Get();
        if (mover == nullptr) {
            co_return;
        }
        // A duration of 0 or less lands at once, without a movement step.
        if (!(elapsed < mover->_duration)) {
            break;
        }
        const float delta = Engine::Time::DeltaTime();
        elapsed += delta;
        if (const Engine::SceneObject* target = mover->_target.Get()) {
            Engine::Transform& transform = mover->GetTransform();
            // At 60 frames per second t is about 0.083, so 60 steps leave about 0.5% of the
            // distance to a still target. A frame of 0.2 s or longer gives t = 1 and reaches the
            // target without overshooting.
            const float t = std::clamp(delta * FOLLOW_SPEED, 0.0f, 1.0f);
            const Engine::Vector3 from = transform.Position();
            transform.SetPosition(from + (target->GetTransform().Position() - from) * t);
        }
        co_await Engine::NextFrame{};
    }
    if (MoverItemUI* mover = self.Get()) {
        // Cleared before the landing, so no handle to a finished routine is left for Move to stop.
        mover->_followRoutine = Engine::RoutineHandle();
        mover->OnComplete();
    }
}

void MoverItemUI::OnComplete()
{
    // The broadcast reads the type and weight from this object, and Destroy stays last because the
    // steps between still use the mover.
    EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(*_event, _resourceType,
                                                                        _movementData.Weight);
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(_startScale);
    Engine::Tweens::Kill(transform);
    PlaySound();
    GetWorld().Destroy(Owner());
}

void MoverItemUI::PlaySound()
{
    switch (_resourceType) {
    case ECurrencyType::Crystal:
        _audioEffect->PlaySound(std::vector<EUIAudio>{EUIAudio::DnaReachHUD});
        break;
    case ECurrencyType::Coin:
        _audioEffect->PlaySound(std::vector<EUIAudio>{EUIAudio::MeatReachedHUD});
        break;
    default:
        break;
    }
}

} // namespace UI::Screen::HUD
