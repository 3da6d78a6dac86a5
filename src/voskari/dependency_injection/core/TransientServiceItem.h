// TransientServiceItem<TAbstraction, TImplementation>: the record of a transient registration, the
// provider's factory for TAbstraction. Every GetService for the abstraction (when no singleton is stored
// for it) makes a new TImplementation, handed out as TAbstraction.
//
// - SetupParams (run by the build on a worker): marks the record prepared; for a scene component, whether
//   its initialisation method is called (its name equals the collection's, which must not be empty).
// - CreateObject:
//   - a scene component is added to a new scene object named after the type, its injectable properties
//     are filled through the provider and its initialisation method is called with arguments from the
//     provider's GetService;
//   - any other class is made through its declared constructor (MORVESSA_CONSTRUCT), each argument taken
//     from GetService, so a transient argument is a new object too; through its parameterless constructor
//     when it declares none or the record has not been prepared; its properties are then filled.
// - A failure is caught: the error line "Error in :{0}, by message: Exception in CreateInstance method, "
//   followed by the failure's message (the record's type as {0}) is written and nothing is returned.
//   A transient whose construction asks for itself again, directly or through other transients, would
//   recurse without end: the repeated request fails with the cycle message instead, and the outermost
//   transient of that chain reports it and gives nothing.
//
// Ownership: see MadeObjects. A scene component transient must be asked for on the main thread; plain ones
// may be asked for from any thread.
#pragma once

#include "engine/log/Log.h"
#include "voskari/dependency_injection/abstraction/IObjectFactory.h"
#include "voskari/dependency_injection/abstraction/ITransientServiceItem.h"
#include "voskari/dependency_injection/core/MadeObjects.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/core/ServiceItem.h"
#include "voskari/dependency_injection/data/CircleDependencyException.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Voskari::DependencyInjection::Core {

namespace TransientDetail {

// The transients under construction on this thread, outermost first.
struct Chain
{
    std::vector<const void*> records;
    std::type_index firstType = typeid(void);
};
inline Chain& ThisThreadChain()
{
    thread_local Chain chain;
    return chain;
}

// Joins the thread's chain for one CreateObject call.
class ChainGuard
{
public:
    ChainGuard(const void* record, std::type_index implementation) : _chain(ThisThreadChain())
    {
        _outermost = _chain.records.empty();
        if (_outermost) {
            _chain.firstType = implementation;
        }
        for (const void* open : _chain.records) {
            _repeated = _repeated || open == record;
        }
        _chain.records.push_back(record);
    }
    ~ChainGuard() { _chain.records.pop_back(); }
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;

    bool IsOutermost() const { return _outermost; }
    void Check(std::type_index abstraction) const
    {
        if (_repeated) {
            throw Data::CircleDependencyException(_chain.firstType, abstraction);
        }
    }

private:
    Chain& _chain;
    bool _outermost = false;
    bool _repeated = false;
};

template <class P>
P FromProvider(const Abstraction::IServiceProvider& provider)
{
    static_assert(ServiceItemDetail::IsServicePointer<P>, "parameters must be pointers to services");
    using Service = std::remove_cv_t<std::remove_pointer_t<P>>;
    return provider.GetService(typeid(Service)).template As<Service>();
}

template <class T, class... D>
std::unique_ptr<T> ConstructFrom(ConstructorArgs<D...>, const Abstraction::IServiceProvider& provider)
{
    // Left to right, like the singletons' arguments.
    std::tuple<D*...> arguments;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((std::get<I>(arguments) = FromProvider<D*>(provider)), ...);
    }
    (std::index_sequence_for<D...>{});
    return std::apply([](D*... resolved) { return std::make_unique<T>(resolved...); }, arguments);
}

template <class T, class R, class... P>
void CallInitFrom(T& instance, R (T::*method)(P...), const Abstraction::IServiceProvider& provider)
{
    std::tuple<P...> arguments;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((std::get<I>(arguments) = FromProvider<P>(provider)), ...);
    }
    (std::index_sequence_for<P...>{});
    std::apply([&](P... resolved) { (instance.*method)(resolved...); }, arguments);
}

} // namespace TransientDetail

// Whether the container can make T on request.
template <class T>
constexpr bool IsTransientCreatable = Extensions::IsSceneComponent<T> || ServiceAccess::OwnsConstructor<T>() ||
                                      std::is_default_constructible_v<T>;

template <class TAbstraction, class TImplementation>
class TransientServiceItem final : public Abstraction::IObjectFactory, public Abstraction::ITransientServiceItem
{
public:
    static_assert(std::is_base_of_v<TAbstraction, TImplementation> ||
                      std::is_same_v<TAbstraction, TImplementation>,
                  "the implementation must derive from the abstraction it is registered under");
    static_assert(!(Extensions::IsSceneComponent<TImplementation> && ServiceAccess::HasConstructor<TImplementation>),
                  "a scene component is made by the scene: remove its MORVESSA_CONSTRUCT");
    static_assert(IsTransientCreatable<TImplementation>,
                  "a transient needs MORVESSA_CONSTRUCT(...) or a public parameterless constructor");

    std::type_index MainType() const { return typeid(TImplementation); }

    void SetupParams(std::string_view initMethodName) override
    {
        if constexpr (Extensions::IsSceneComponent<TImplementation> && ServiceAccess::HasInit<TImplementation>) {
            _callsInit.store(!initMethodName.empty() && ServiceAccess::InitName<TImplementation>() == initMethodName,
                             std::memory_order_relaxed);
        }
        _prepared.store(true, std::memory_order_release);
    }

    Data::ServiceObject CreateObject(const Abstraction::IServiceProvider* serviceProvider) override
    {
        TransientDetail::ChainGuard chain(this, typeid(TImplementation));
        try {
            chain.Check(typeid(TAbstraction));
            if (serviceProvider == nullptr) {
                throw std::invalid_argument("no service provider was given");
            }
            return Data::ServiceObject::Of<TAbstraction>(Make(*serviceProvider));
        } catch (const Data::CircleDependencyException& error) {
            if (!chain.IsOutermost()) {
                throw; // the whole chain fails; its outermost transient reports it
            }
            Report(error.what());
        } catch (const std::exception& error) {
            Report(error.what());
        } catch (...) {
            Report("unknown error");
        }
        return {};
    }

private:
    TImplementation* Make(const Abstraction::IServiceProvider& provider)
    {
        using T = TImplementation;
        if constexpr (Extensions::IsSceneComponent<T>) {
            T* made = Extensions::CreateSceneObject<T>();
            ServiceItemDetail::InjectNow(*made, provider);
            if constexpr (ServiceAccess::HasInit<T>) {
                if (_callsInit.load(std::memory_order_relaxed)) {
                    TransientDetail::CallInitFrom(*made, ServiceAccess::InitMethod<T>(), provider);
                }
            }
            return made;
        } else {
            std::unique_ptr<T> made;
            if constexpr (ServiceAccess::OwnsConstructor<T>()) {
                if (_prepared.load(std::memory_order_acquire)) {
                    made = TransientDetail::ConstructFrom<T>(ServiceAccess::Constructor<T>(), provider);
                }
            }
            if (made == nullptr) {
                if constexpr (std::is_default_constructible_v<T>) {
                    made = std::make_unique<T>();
                } else {
                    throw std::logic_error(Extensions::FullName<T>() +
                                           " has no parameterless constructor and was not prepared by a build");
                }
            }
            ServiceItemDetail::InjectNow(*made, provider);
            return _made.Keep(std::move(made));
        }
    }

    void Report(std::string_view message) const
    {
        Engine::Log::ErrorF("Error in :{0}, by message: Exception in CreateInstance method, {1}",
                            Extensions::FullName(typeid(*this)), message);
    }

    std::atomic<bool> _prepared{false};
    std::atomic<bool> _callsInit{false};
    MadeObjects _made;
};

} // namespace Voskari::DependencyInjection::Core
