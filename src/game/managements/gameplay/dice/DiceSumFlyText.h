// DiceSumFlyText: the dice sum that pops up in the middle of the battle interface and flies to its target
// rectangle. It grows in, holds and moves on unscaled time (a pause does not hold it up) and then stays
// where it ended until the dice manager removes it. Taken from the instance pool ("DiceSumFlyText") and
// given back by Despawn; when it is disabled it tells the dice manager, which forgets it if it was the
// active one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/Fwd.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <string_view>

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Managements::Gameplay {

class DiceManager;

class DiceSumFlyText final : public Engine::Component
{
public:
    static constexpr std::string_view TEMPLATE_NAME = "DiceSumFlyText";

    void SetSceneReferences(Engine::Label* text, Engine::RectTransform* rootRect);

    // Parents the text to parent (local values kept), shows the sum at start and flies it to the centre of
    // target (when both exist; otherwise it stays at start).
    void Play(int sum, Engine::RectTransform* parent, Engine::RectTransform* target, Engine::Vector2 start,
              Voskari::EventDomain::Abstraction::IEvent* eventBus);
    void Despawn();
    void SetDiceManager(DiceManager* manager);

    bool IsFlying() const { return _sequence.IsActive(); }
    int Sum() const { return _sum; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::RectTransform> _rootRect;
    float _appearDuration = 0.25f;
    Engine::Ease _appearEase = Engine::Ease::OutBack;
    float _holdDuration = 0.2f;
    float _moveDuration = 0.5f;
    Engine::Ease _moveEase = Engine::Ease::OutCubic;
    Engine::Vector3 _endScale{1.0f};
    Engine::Sequence _sequence;
    // Borrowed for the flight.
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Engine::Ref<DiceManager> _diceManager;
    int _sum = 0;
};

} // namespace Managements::Gameplay
