// ListenerList<Args...>: a multicast list of delegates that may be added to, removed from and raised from
// any thread. Adding and removing replace the whole list under a short lock (copy on write), so raising
// walks a snapshot: a listener added or removed while the list is raised takes effect from the next raise.
// Removal takes out the last delegate equal to the one given (Engine::Delegate equality: the same object
// and member function, or a copy of the same callable); an unknown delegate is ignored. Dead delegates
// (their engine-object target destroyed) are skipped.
#pragma once

#include "engine/delegate/Delegate.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Voskari::StorageSystem::Core {

template <class... Args>
class ListenerList
{
public:
    using Listener = Engine::Delegate<void(Args...)>;

    void Add(Listener listener)
    {
        if (listener.IsEmpty()) {
            return;
        }
        std::lock_guard lock(_mutex);
        auto next =
            std::make_shared<std::vector<Listener>>(_listeners ? *_listeners : std::vector<Listener>{});
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }

    void Remove(const Listener& listener)
    {
        std::lock_guard lock(_mutex);
        if (!_listeners) {
            return;
        }
        for (auto it = _listeners->rbegin(); it != _listeners->rend(); ++it) {
            if (*it == listener) {
                auto next = std::make_shared<std::vector<Listener>>(*_listeners);
                next->erase(next->begin() + (std::distance(it, _listeners->rend()) - 1));
                _listeners = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    bool Empty() const
    {
        std::lock_guard lock(_mutex);
        return _listeners == nullptr;
    }

    void Raise(const Args&... args) const
    {
        std::shared_ptr<const std::vector<Listener>> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _listeners;
        }
        if (!snapshot) {
            return;
        }
        for (const Listener& listener : *snapshot) {
            if (listener.IsAlive()) {
                listener(args...);
            }
        }
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const std::vector<Listener>> _listeners;
};

} // namespace Voskari::StorageSystem::Core
