// BaseState: a state with a fixed id. Entering and ticking do nothing unless overridden; Update is the
// state's own per-step work. The share is handed in for derived states to keep as they need.
#pragma once

#include "game/systems/state_machine/abstraction/IState.h"
#include "game/systems/state_machine/abstraction/IStateMachineShare.h"

#include <string>
#include <utility>

namespace Systems::StateMachine::Core {

class BaseState : public Abstraction::IState
{
public:
    BaseState(std::string id, Abstraction::IStateMachineShare* /*share*/) : _id(std::move(id)) {}

    const std::string& Id() const override { return _id; }
    void OnEnterState(Abstraction::IState* /*pastState*/) override {}
    void Tik() override {}
    void Update() override = 0;
    void OnExitState(Abstraction::IState* /*newState*/) override {}

private:
    std::string _id;
};

} // namespace Systems::StateMachine::Core
