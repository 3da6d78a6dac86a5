// ConditionalTransition: taken when its condition answers true (an empty condition never does).
#pragma once

#include "game/systems/state_machine/core/BaseTransition.h"

#include <functional>
#include <string>
#include <utility>

namespace Systems::StateMachine::Core {

class ConditionalTransition final : public BaseTransition
{
public:
    ConditionalTransition(std::string targetState, std::function<bool()> condition)
        : BaseTransition(std::move(targetState), nullptr), _condition(std::move(condition))
    {}

    bool TransitionUpdate() override { return _condition && _condition(); }

private:
    std::function<bool()> _condition;
};

} // namespace Systems::StateMachine::Core
