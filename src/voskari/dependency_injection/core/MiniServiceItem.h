// MiniServiceItem<T>: what the frame-stepped build keeps beside an implementation's record: its loading
// routine (a function from the T instance to a frame-stepped routine, or nothing). It caches nothing of T;
// the instance is looked up in the collection when the routine is started.
#pragma once

#include "engine/routine/Routine.h"
#include "voskari/dependency_injection/core/ServiceCollection.h"

#include <functional>
#include <optional>
#include <typeindex>
#include <utility>

namespace Voskari::DependencyInjection::Core {

// The frame-stepped loading of an implementation (e.g. &PoolSystem::LoadFrameByFrame).
template <class T>
using LoadingRoutine = std::function<Engine::Routine(T&)>;

class IMiniServiceItem
{
public:
    virtual ~IMiniServiceItem() = default;
    virtual std::type_index Implementation() const = 0;
    // The loading routine applied to the instance; nothing without a routine or an instance.
    virtual std::optional<Engine::Routine> InvokeLoading(const ServiceCollection& collection) = 0;
};

template <class T>
class MiniServiceItem final : public IMiniServiceItem
{
public:
    explicit MiniServiceItem(LoadingRoutine<T> loadingMethod) : _loadingMethod(std::move(loadingMethod)) {}

    std::type_index Implementation() const override { return typeid(T); }
    std::optional<Engine::Routine> InvokeLoading(const ServiceCollection& collection) override
    {
        auto* instance = static_cast<T*>(collection.RecordInstance(typeid(T)));
        if (!_loadingMethod || instance == nullptr) {
            return std::nullopt;
        }
        return _loadingMethod(*instance);
    }

private:
    LoadingRoutine<T> _loadingMethod;
};

} // namespace Voskari::DependencyInjection::Core
