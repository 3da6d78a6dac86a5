// MadeObjects: what a transient factory keeps of the objects it made on request. GetService hands out
// plain pointers, so the factory owns each plain object it made until the provider (which owns the
// factory) goes; scene components belong to their scene object and are not kept. Safe from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Voskari::DependencyInjection::Core {

class MadeObjects
{
public:
    MadeObjects() = default;
    MadeObjects(const MadeObjects&) = delete;
    MadeObjects& operator=(const MadeObjects&) = delete;
    ~MadeObjects()
    {
        // The last made goes first.
        while (!_objects.empty()) {
            _objects.pop_back();
        }
    }

    template <class T>
    T* Keep(std::unique_ptr<T> object)
    {
        T* kept = object.get();
        if (kept != nullptr) {
            std::lock_guard lock(_mutex);
            _objects.push_back(std::shared_ptr<void>(std::move(object)));
        }
        return kept;
    }

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<void>> _objects;
};

} // namespace Voskari::DependencyInjection::Core
