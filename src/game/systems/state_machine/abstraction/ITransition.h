// ITransition: a way out of a state. While its state is current the transition is active
// (OnTransitionActivate when the state is entered, OnTransitionDeactivate when the machine leaves it
// through a transition or a forced change) and asked on every step whether to move now; TargetState is the
// id of the state it leads to (empty: it leads nowhere and is never taken).
#pragma once

#include <string>

namespace Systems::StateMachine::Abstraction {

class ITransition
{
public:
    virtual ~ITransition() = default;

    virtual const std::string& TargetState() const = 0;
    virtual void OnTransitionActivate() = 0;
    virtual void OnTransitionDeactivate() = 0;
    virtual bool TransitionUpdate() = 0;
};

} // namespace Systems::StateMachine::Abstraction
