// BaseTransition: a transition towards a fixed target state id, with the machine's share (not owned).
// Activation and deactivation do nothing unless overridden; TransitionUpdate decides.
#pragma once

#include "game/systems/state_machine/abstraction/IStateMachineShare.h"
#include "game/systems/state_machine/abstraction/ITransition.h"

#include <string>
#include <utility>

namespace Systems::StateMachine::Core {

class BaseTransition : public Abstraction::ITransition
{
public:
    BaseTransition(std::string targetState, Abstraction::IStateMachineShare* stateMachineShare)
        : _targetState(std::move(targetState)), _stateMachineShare(stateMachineShare)
    {}

    const std::string& TargetState() const override { return _targetState; }
    void SetTargetState(std::string targetState) { _targetState = std::move(targetState); }
    Abstraction::IStateMachineShare* StateMachineShare() const { return _stateMachineShare; }
    void SetStateMachineShare(Abstraction::IStateMachineShare* share) { _stateMachineShare = share; }

    void OnTransitionActivate() override {}
    void OnTransitionDeactivate() override {}
    bool TransitionUpdate() override = 0;

private:
    std::string _targetState;
    Abstraction::IStateMachineShare* _stateMachineShare;
};

} // namespace Systems::StateMachine::Core
