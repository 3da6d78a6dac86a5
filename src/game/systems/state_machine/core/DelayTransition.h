// DelayTransition: taken once `delay` seconds of scaled game time have passed since it was activated
// (it stands still while the time scale is 0). Before its first activation it is never taken.
#pragma once

#include "engine/time/Time.h"
#include "game/systems/state_machine/core/BaseTransition.h"

#include <limits>
#include <string>
#include <utility>

namespace Systems::StateMachine::Core {

class DelayTransition final : public BaseTransition
{
public:
    DelayTransition(std::string targetState, float delay)
        : BaseTransition(std::move(targetState), nullptr), _delay(delay)
    {}

    void OnTransitionActivate() override
    {
        _triggerTime = Engine::Time::ScaledTime() + static_cast<double>(_delay);
    }
    bool TransitionUpdate() override { return Engine::Time::ScaledTime() >= _triggerTime; }

private:
    float _delay;
    double _triggerTime = std::numeric_limits<double>::infinity();
};

} // namespace Systems::StateMachine::Core
