/*
 * Runs a set of states of which at most one is current, together with that state's transitions.
 * UpdateMachine drives a step: the state's Update, a Tik when due, then the transitions in order,
 * the first that fires leading into ChangeState. Callbacks may call back into the machine, so
 * lists are copied before they are walked, states are held by shared_ptr, and the counter _changes
 * tells a running step that the machine has moved on.
 */
#include "game/systems/state_machine/core/StateMachineSystem.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace Systems::StateMachine::Core {

void StateMachineSystem::AddOnStateChanged(StateChanged handler)
{
    if (handler.IsEmpty()) {
        return;
    }
    std::lock_guard lock(_handlersLock);
    _onStateChanged.push_back(std::move(handler));
}

// Removes one match: a handler added twice is called twice and needs two removals.
void StateMachineSystem::RemoveOnStateChanged(const StateChanged& handler)
{
    std::lock_guard lock(_handlersLock);
    const auto found = std::find(_onStateChanged.begin(), _onStateChanged.end(), handler);
    if (found != _onStateChanged.end()) {
        _onStateChanged.erase(found);
    }
}

void StateMachineSystem::RaiseStateChanged(Abstraction::IState* oldState, Abstraction::IState* newState)
{
    // Handlers run on a copy with the lock released, so they can add or remove handlers
    // themselves. Such a change counts from the next raise; a handler removed during this one may
    // still be called.
    std::vector<StateChanged> handlers;
    {
        std::lock_guard lock(_handlersLock);
        handlers = _onStateChanged;
    }
    for (const StateChanged& handler : handlers) {
        handler(oldState, newState);
    }
}

// The result points into _dataTable, so it must not be kept across anything that adds or removes
// states.
Data::StateDataItem* StateMachineSystem::Find(std::string_view id)
{
    const auto found = std::find_if(_dataTable.begin(), _dataTable.end(),
                                    [id](const Data::StateDataItem& item) { return item.State->Id() == id; });
    return found != _dataTable.end() ? &*found : nullptr;
}

const Data::StateDataItem* StateMachineSystem::Find(std::string_view id) const
{
    return const_cast<StateMachineSystem*>(this)->Find(id);
}

void StateMachineSystem::AddState(std::shared_ptr<Abstraction::IState> state, Transitions transitions)
{
    if (state == nullptr) {
        throw std::invalid_argument("the input state is invalid");
    }
    if (Find(state->Id()) != nullptr) {
        throw std::invalid_argument(
            fmt::format("An item with the same key has already been added. Key: {0}", state->Id()));
    }
    // Later code dereferences each transition without a check, so nulls are dropped here.
    std::erase(transitions, nullptr);
    _dataTable.push_back(Data::StateDataItem{state, transitions});
    // The first state becomes current at once, as does one added after the machine was emptied.
    if (_currentState == nullptr) {
        ActivateTransitions(transitions);
        _currentState = state;
        state->OnEnterState(nullptr);
        RaiseStateChanged(nullptr, state.get());
    }
}

void StateMachineSystem::ActivateTransitions(const Transitions& transitions)
{
    _currentStateTransitions = transitions;
    ++_changes;
    // The loop walks a copy because a callback may replace the current list or alter the table
    // entry this reference belongs to.
    for (const auto& transition : Transitions(transitions)) {
        transition->OnTransitionActivate();
    }
}

void StateMachineSystem::DeactivateCurrentTransitions()
{
    for (const auto& transition : Transitions(_currentStateTransitions)) {
        transition->OnTransitionDeactivate();
    }
}

// Going from A to B runs in this order: B's transitions activate, A gets OnExitState(B), B becomes
// current, B gets OnEnterState(A), then the handlers get (A, B). A's transitions are not
// deactivated here; callers that want it do so first. An id that was not added throws.
void StateMachineSystem::ChangeState(std::string_view id)
{
    Data::StateDataItem* target = Find(id);
    if (target == nullptr) {
        throw std::out_of_range(fmt::format("The given key '{0}' was not present in the state machine", id));
    }
    // Kept alive through the callbacks, whatever they remove.
    const std::shared_ptr<Abstraction::IState> newState = target->State;
    const std::shared_ptr<Abstraction::IState> oldState = _currentState;
    ActivateTransitions(target->Transitions);
    if (oldState != nullptr) {
        oldState->OnExitState(newState.get());
    }
    _currentState = newState;
    ++_changes;
    newState->OnEnterState(oldState.get());
    RaiseStateChanged(oldState.get(), newState.get());
}

void StateMachineSystem::ForceChangeState(std::string_view id)
{
    // Checked before deactivating, so an unknown id leaves the current state and its transitions
    // as they were. Forcing the id that is already current restarts that state: it exits and
    // enters again.
    if (Find(id) == nullptr) {
        return;
    }
    DeactivateCurrentTransitions();
    ChangeState(id);
}

bool StateMachineSystem::RemoveState(const Abstraction::IState* state)
{
    if (state == nullptr) {
        throw std::invalid_argument("the input state is invalid");
    }
    // The match is by id, not by address. The id is copied because erasing the entry may destroy
    // the state that was passed in.
    const std::string id = state->Id();
    const auto found =
        std::find_if(_dataTable.begin(), _dataTable.end(),
                     [&id](const Data::StateDataItem& item) { return item.State->Id() == id; });
    if (found == _dataTable.end()) {
        return false;
    }
    const std::shared_ptr<Abstraction::IState> removed = found->State;
    _dataTable.erase(found);
    auto leadsThere = [&id](const std::shared_ptr<Abstraction::ITransition>& transition) {
        return transition->TargetState() == id;
    };
    // Transitions towards the removed id must go as well, or one that fires later would make
    // ChangeState throw.
    for (Data::StateDataItem& item : _dataTable) {
        std::erase_if(item.Transitions, leadsThere);
    }
    if (std::erase_if(_currentStateTransitions, leadsThere) > 0) {
        ++_changes;
    }
    if (removed == _currentState) {
        if (!_dataTable.empty()) {
            // The earliest added of the remaining states takes over: with A, B, C and B current,
            // removing B leads to A.
            ChangeState(std::string(_dataTable.front().State->Id()));
        } else {
            _currentState = nullptr;
            _currentStateTransitions.clear();
            removed->OnExitState(nullptr);
            RaiseStateChanged(removed.get(), nullptr);
        }
    }
    return true;
}

// Drops everything silently: no exit, deactivation or state-changed callback runs. The handlers
// stay registered.
void StateMachineSystem::ClearStateMachine()
{
    _dataTable.clear();
    _currentStateTransitions.clear();
    _currentState = nullptr;
    ++_changes;
}

void StateMachineSystem::UpdateMachine()
{
    if (_currentState == nullptr) {
        return;
    }
    const std::shared_ptr<Abstraction::IState> state = _currentState;
    const std::uint64_t before = _changes;
    state->Update();
    if (_changes != before) {
        return;
    }
    _timer += Engine::Time::DeltaTime();
    // The remainder is dropped: with an interval of 1.0 and steps of 0.4, the tick comes at 1.2
    // and counting restarts from 0. A change of state does not reset the timer, so time gathered
    // in one state counts towards the next one's tick.
    if (_tikInterval <= _timer) {
        _timer = 0.0f;
        state->Tik();
        if (_changes != before) {
            return;
        }
    }
    const Transitions transitions = _currentStateTransitions;
    for (const auto& transition : transitions) {
        const bool fires = transition->TransitionUpdate();
        if (_changes != before) {
            return; // the machine changed under this step: its list is stale
        }
        // A transition that fires without a target is passed over and the next is asked. At most
        // one is taken per call, so the new state gets its first Update from a later
        // UpdateMachine.
        if (fires && !transition->TargetState().empty()) {
            DeactivateCurrentTransitions();
            if (_changes != before) {
                return;
            }
            ChangeState(transition->TargetState());
            return;
        }
    }
}

} // namespace Systems::StateMachine::Core
