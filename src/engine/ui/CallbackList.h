// CallbackList<void(Args...)>: the listeners of one widget event (a button's click, a toggle's change, a
// spline follower's completion). Listeners are delegates, so one is removed by handing in an equal
// delegate (the same object and member function) and a listener whose object was destroyed is skipped
// and dropped.
//
// Invoke calls a snapshot of the list taken when it starts: a listener added during the call first hears
// the next one, a listener removed during the call is not called if it has not been reached yet.
// Adding the same delegate twice makes it heard twice.
#pragma once

#include "engine/delegate/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

template <class Signature>
class CallbackList;

template <class... Args>
class CallbackList<void(Args...)>
{
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener)
    {
        if (!listener.IsEmpty()) {
            _entries.push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
        }
    }

    // Removes the first listener equal to the given one.
    void RemoveListener(const Listener& listener)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->listener == listener) {
                (*it)->removed = true;
                _entries.erase(it);
                return;
            }
        }
    }

    void RemoveAllListeners()
    {
        for (auto& entry : _entries) {
            entry->removed = true;
        }
        _entries.clear();
    }

    // Live listeners only.
    std::size_t Count() const
    {
        return static_cast<std::size_t>(std::count_if(
            _entries.begin(), _entries.end(), [](const auto& entry) { return entry->listener.IsAlive(); }));
    }

    void Invoke(Args... args)
    {
        std::erase_if(_entries, [](const auto& entry) { return !entry->listener.IsAlive(); });
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed && entry->listener.IsAlive()) {
                entry->listener(args...);
            }
        }
    }

private:
    // Shared so that an entry removed during Invoke is known to be removed by the running snapshot.
    struct Entry
    {
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace Engine
