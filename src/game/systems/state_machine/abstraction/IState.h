// IState: one state of a StateMachineSystem, identified by its text id. The machine calls OnEnterState
// when it becomes current (with the state it left, or null for the first), Update on every step while it
// is current, Tik at the machine's tick interval, and OnExitState when it is left (with the state that
// follows, or null when none does).
#pragma once

#include <string>

namespace Systems::StateMachine::Abstraction {

class IState
{
public:
    virtual ~IState() = default;

    virtual const std::string& Id() const = 0;
    virtual void OnEnterState(IState* pastState) = 0;
    virtual void Tik() = 0;
    virtual void OnExitState(IState* newState) = 0;
    virtual void Update() = 0;
};

} // namespace Systems::StateMachine::Abstraction
