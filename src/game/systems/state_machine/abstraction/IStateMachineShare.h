// IStateMachineShare: a marker for data that the states and transitions of one machine share.
#pragma once

namespace Systems::StateMachine::Abstraction {

class IStateMachineShare
{
public:
    virtual ~IStateMachineShare() = default;
};

} // namespace Systems::StateMachine::Abstraction
