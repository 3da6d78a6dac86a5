// StateDataItem: a recorded state with its own copy of its outgoing transitions.
#pragma once

#include "game/systems/state_machine/abstraction/IState.h"
#include "game/systems/state_machine/abstraction/ITransition.h"

#include <memory>
#include <vector>

namespace Systems::StateMachine::Data {

struct StateDataItem
{
    std::shared_ptr<Abstraction::IState> State;
    std::vector<std::shared_ptr<Abstraction::ITransition>> Transitions;
};

} // namespace Systems::StateMachine::Data
