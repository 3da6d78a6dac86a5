// IStateMachine: a finite state machine of text-identified states, stepped by its owner once per frame.
// States and transitions are shared with the machine, which keeps the ones it records alive.
#pragma once

#include "engine/delegate/Delegate.h"
#include "game/systems/state_machine/abstraction/IState.h"
#include "game/systems/state_machine/abstraction/ITransition.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Systems::StateMachine::Abstraction {

class IStateMachine
{
public:
    // (old state or null, new state or null)
    using StateChanged = Engine::Delegate<void(IState* oldState, IState* newState)>;
    using Transitions = std::vector<std::shared_ptr<ITransition>>;

    virtual ~IStateMachine() = default;

    virtual void AddOnStateChanged(StateChanged handler) = 0;
    virtual void RemoveOnStateChanged(const StateChanged& handler) = 0;
    virtual IState* CurrentState() const = 0;
    virtual void AddState(std::shared_ptr<IState> state, Transitions transitions) = 0;
    virtual void ClearStateMachine() = 0;
    virtual bool RemoveState(const IState* state) = 0;
    virtual void ForceChangeState(std::string_view id) = 0;
    virtual void UpdateMachine() = 0;
};

} // namespace Systems::StateMachine::Abstraction
