// StateMachineSystem: the machine. The first state added becomes current. Each UpdateMachine step runs the
// current state's Update, ticks it once the scaled time gathered reaches the tick interval (the timer then
// restarts at 0, dropping the surplus), and asks the current transitions in list order: the first that
// answers true and has a target is taken (the current transitions deactivated, then the change), at most
// one change per step.
//
// A change from old to new activates new's transitions first (they become the current list), then runs
// old's OnExitState(new), makes new current, runs new's OnEnterState(old) and raises OnStateChanged(old,
// new). A target id that was never added throws std::out_of_range; adding an id twice throws
// std::invalid_argument.
//
// Recorded states keep the order they were added in; "the first remaining state" is the earliest added.
// RemoveState takes the state's record and every transition into it out of the other records. When the
// current state goes: with states left, the machine changes to the first remaining one (the removed
// state's transitions are not deactivated); with none left, the state is exited (OnExitState(null)),
// OnStateChanged(state, null) is raised and no state is current, so the next AddState becomes current.
//
// Callbacks may change the machine (add, remove, force a change) while a step runs. A step walks a copy of
// the current transitions and ends as soon as the machine has changed under it, so it never takes a
// transition of a list that is no longer current or whose target has been removed.
//
// Handlers of OnStateChanged are added and removed under a lock (any thread); they are called with a copy
// of the list, so a handler may unsubscribe itself. Everything else is main-thread only.
#pragma once

#include "game/systems/state_machine/abstraction/IStateMachine.h"
#include "game/systems/state_machine/data/StateDataItem.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace Systems::StateMachine::Core {

class StateMachineSystem final : public Abstraction::IStateMachine
{
public:
    explicit StateMachineSystem(float tikInterval) : _tikInterval(tikInterval) {}

    void AddOnStateChanged(StateChanged handler) override;
    void RemoveOnStateChanged(const StateChanged& handler) override;
    Abstraction::IState* CurrentState() const override { return _currentState.get(); }
    void AddState(std::shared_ptr<Abstraction::IState> state, Transitions transitions) override;
    void ClearStateMachine() override;
    bool RemoveState(const Abstraction::IState* state) override;
    void ForceChangeState(std::string_view id) override;
    void UpdateMachine() override;

    // The current state's transitions (a copy of its recorded list).
    const Transitions& CurrentStateTransitions() const { return _currentStateTransitions; }
    bool HasState(std::string_view id) const { return Find(id) != nullptr; }

private:
    Data::StateDataItem* Find(std::string_view id);
    const Data::StateDataItem* Find(std::string_view id) const;
    void DeactivateCurrentTransitions();
    void ActivateTransitions(const Transitions& transitions);
    void ChangeState(std::string_view id);
    void RaiseStateChanged(Abstraction::IState* oldState, Abstraction::IState* newState);

    float _tikInterval;
    std::vector<Data::StateDataItem> _dataTable; // in the order added
    float _timer = 0.0f;
    std::shared_ptr<Abstraction::IState> _currentState;
    Transitions _currentStateTransitions;
    std::uint64_t _changes = 0; // grows whenever the current state or its transition list changes

    std::mutex _handlersLock;
    std::vector<StateChanged> _onStateChanged;
};

} // namespace Systems::StateMachine::Core
