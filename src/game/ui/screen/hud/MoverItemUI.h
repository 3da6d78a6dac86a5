// MoverItemUI: one resource flying to its top-bar target. Its resource type is set on its template.
//   Initialize  (only the first time) resolves the event bus, the audio service and the task runner and
//               remembers the local scale.
//   SetData     rotation to zero; keeps the data; placed at the start point, then under the parent keeping
//               its world position; follows the data's target; the amount label shows the weight, its
//               object only for a weight above 1; local scale 1; then Move.
//   Move        stops the running follow routine and starts a new one on the task runner (on the mover
//               itself without one).
//   Follow      once per frame while the elapsed time is below the duration: elapsed += delta time; the
//               position moves toward the target's current position by the factor min(1, 5 x delta time);
//               when the duration is up OnComplete runs, wherever the mover is then (a target that has
//               gone leaves it where it is).
//   OnComplete  broadcasts OnUIItemReachedToTarget (its type, the weight), restores the remembered scale,
//               stops the tweens on its transform, plays the landing sound (Crystal: DnaReachHUD, Coin:
//               MeatReachedHUD, others none) and destroys the mover.
// The routine holds the mover by handle, so a mover destroyed on the way (with its scene) never lands.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/ui/screen/hud/MovementData.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace Voskari::TaskDomain::Abstraction {
class ITaskRunner;
} // namespace Voskari::TaskDomain::Abstraction

namespace System::Audio {
class IAudioEffect;
} // namespace System::Audio

namespace UI::Screen::HUD {

class MoverItemUI : public Engine::Component
{
public:
    static constexpr float DEFAULT_DURATION = 1.0f;
    static constexpr float FOLLOW_SPEED = 5.0f;

    struct Parts
    {
        Engine::Label* wightText = nullptr;
        float duration = DEFAULT_DURATION;
        Common::Enums::ECurrencyType resourceType = Common::Enums::ECurrencyType::None;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void SetData(const MovementData& data);
    virtual void Move();
    void OnComplete();
    void PlaySound();

    Common::Enums::ECurrencyType ResourceType() const { return _resourceType; }
    Engine::Label* WightText() const { return _wightText.Get(); }
    float Duration() const { return _duration; }
    const MovementData& Data() const { return _movementData; }

private:
    static Engine::Routine Follow(Engine::Ref<MoverItemUI> self);

    Engine::Ref<Engine::Label> _wightText;
    float _duration = DEFAULT_DURATION;
    Common::Enums::ECurrencyType _resourceType = Common::Enums::ECurrencyType::None;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Vector3 _startScale{1.0f};
    bool _isInitialized = false;
    MovementData _movementData;
    Engine::RoutineHandle _followRoutine;
    bool _followOnRunner = false;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    // The scheduler is a scene component: kept by handle.
    Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner> _taskRunner;
};

} // namespace UI::Screen::HUD
