// TaskGroup<T>: the timers of one kind (T is LoopIntervalTask or RepeatIntervalTask), keyed by action: an
// action has at most one record in a group.
//
// Records are values in one array; the first `TaskCount()` slots are in use. Start stores a record at the
// end (growing the array by 10 slots when it is full) and maps its action to the slot; a record without an
// action, or whose action is already in the group, is ignored. Stop clears the record at once (it fires no
// more, even later in the same pass), forgets its action and notes the slot as freed. Update steps every
// slot in use, reading the count again for each slot, so a timer started by a timer's action is stepped in
// the same pass. CleanUp, after the pass, fills each freed slot (in the order they were stopped) with the
// last record in use, so the records stay packed at the front and every moved record stays found by its
// action; the array never moves records during a pass.
//
// A record whose action's target has been destroyed is stopped when the pass meets it, so its slot is
// freed and it is never called.
//
// Slots live in a deque: growing never moves a record, so the record whose action is running stays put
// whatever the action starts. Main thread only; no locks.
#pragma once

#include "engine/delegate/Delegate.h"

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Voskari::TaskDomain::Data {

template <class T>
class TaskGroup
{
public:
    using Action = Engine::Delegate<void()>;

    static constexpr int GROWTH = 10;

    explicit TaskGroup(int capacity = 20, int tableCapacity = 20)
        : _tasks(static_cast<std::size_t>(capacity)), _freed(static_cast<std::size_t>(capacity), false)
    {
        _taskTable.reserve(static_cast<std::size_t>(tableCapacity));
    }

    int TaskCount() const { return _counter; }
    // The array's length (slots in use and free).
    int Capacity() const { return static_cast<int>(_tasks.size()); }

    void Start(T task)
    {
        const Action& action = task.ActionRef();
        if (action.IsEmpty() || _taskTable.contains(action)) {
            return;
        }
        if (_counter >= Capacity()) {
            _tasks.resize(_tasks.size() + GROWTH);
            _freed.resize(_tasks.size(), false);
        }
        const auto slot = static_cast<std::size_t>(_counter);
        _tasks[slot] = std::move(task);
        _freed[slot] = false;
        _taskTable.emplace(_tasks[slot].ActionRef(), _counter);
        ++_counter;
    }

    bool Stop(const Action& action)
    {
        if (action.IsEmpty()) {
            return false;
        }
        const auto found = _taskTable.find(action);
        if (found == _taskTable.end()) {
            return false;
        }
        const int slot = found->second;
        _taskTable.erase(found);
        _indexList.push_back(slot);
        _freed[static_cast<std::size_t>(slot)] = true;
        _tasks[static_cast<std::size_t>(slot)].Clear();
        return true;
    }

    bool IsExist(const Action& action) const { return _taskTable.contains(action); }

    void Update(double deltaTime)
    {
        for (int i = 0; i < _counter; ++i) {
            T& task = _tasks[static_cast<std::size_t>(i)];
            const Action& action = task.ActionRef();
            if (!action.IsEmpty() && !action.IsAlive()) {
                if (!_freed[static_cast<std::size_t>(i)]) {
                    Stop(action);
                }
                continue;
            }
            if (task.IsValid()) {
                task.Execute(deltaTime);
            }
        }
    }

    void CleanUp()
    {
        for (const int slot : _indexList) {
            if (slot >= _counter) {
                continue; // taken off the end already
            }
            // Freed slots at the end need no filling.
            while (_counter - 1 > slot && _freed[static_cast<std::size_t>(_counter - 1)]) {
                Release(_counter - 1);
            }
            const int last = _counter - 1;
            if (last != slot) {
                T& moved = _tasks[static_cast<std::size_t>(last)];
                _tasks[static_cast<std::size_t>(slot)] = std::move(moved);
                _taskTable[_tasks[static_cast<std::size_t>(slot)].ActionRef()] = slot;
                _freed[static_cast<std::size_t>(slot)] = false;
            }
            Release(last);
        }
        _indexList.clear();
    }

    // The record in a slot in use, for inspection.
    const T& At(int slot) const { return _tasks[static_cast<std::size_t>(slot)]; }

private:
    // Empties the last slot in use and lowers the count.
    void Release(int slot)
    {
        _tasks[static_cast<std::size_t>(slot)] = T();
        _freed[static_cast<std::size_t>(slot)] = false;
        --_counter;
    }

    std::deque<T> _tasks;
    std::vector<bool> _freed; // per slot: stopped since the last clean-up, not yet refilled
    int _counter = 0;
    std::unordered_map<Action, int, Engine::DelegateHash> _taskTable;
    std::vector<int> _indexList;
};

} // namespace Voskari::TaskDomain::Data
