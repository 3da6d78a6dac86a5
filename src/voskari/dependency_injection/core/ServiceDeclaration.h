// Service declarations: what the container needs to know about an implementation, said once, inside the
// implementation's own class body (any access section, private included). The container has no run-time
// reflection; these declarations take its place.
//
//   MORVESSA_CONSTRUCT(IEvent, IStorage)  The public constructor the container builds the service with,
//                                         given as the types it takes a pointer to, in order. Each argument
//                                         is resolved from the container first (creating it when needed);
//                                         an unregistered type arrives as nullptr. MORVESSA_CONSTRUCT()
//                                         declares the parameterless constructor.
//   MORVESSA_INJECT(Event, _manager)      Injectable properties: pointer members that the build fills with
//                                         what the provider returns for their pointee type. A member whose
//                                         type resolves to nothing keeps its value.
//   MORVESSA_INIT(Initialization)         The initialisation method. The build calls it, after every
//                                         service exists and every loading operation has finished, when
//                                         its name equals the collection's initialisation-method name. Its
//                                         parameters are pointers, resolved by pointee type (nullptr when
//                                         unregistered).
//
// Rules:
// - A plain class registered without an instance must declare MORVESSA_CONSTRUCT; leaving it out is a
//   compile error at the registration. A class registered only with an existing instance needs none.
// - A scene component (derived from Engine::Component) is never constructed by the container: registered
//   without an instance it is added to a new scene object named after the type, so it declares no
//   MORVESSA_CONSTRUCT (a compile error if it does) and takes its services through MORVESSA_INJECT or
//   MORVESSA_INIT.
// - MORVESSA_CONSTRUCT belongs to the class that wrote it: a derived implementation must declare its own.
//   MORVESSA_INJECT and MORVESSA_INIT are inherited until the derived class declares its own, which then
//   replaces the base's (list inherited protected members again when they are still wanted).
// - Abstractions (the interfaces a service is registered under) declare nothing.
// - Loading operations are not declared here: they come with the registration,
//   `collection.AddSingleton<IPool, PoolSystem>(&PoolSystem::WaitForLoading)`.
//
// Example:
//
//   class HeroService final : public IHeroService
//   {
//   public:
//       HeroService(IStorage* storage, IEvent* events);
//
//   private:
//       void Initialization(IWaveService* waves, IPerkService* perks);
//
//       IEvent* _events = nullptr;
//       ILocalization* _localization = nullptr; // filled by property injection
//
//       MORVESSA_CONSTRUCT(IStorage, IEvent);
//       MORVESSA_INJECT(_localization);
//       MORVESSA_INIT(Initialization);
//   };
#pragma once

#include <string_view>
#include <type_traits>

namespace Voskari::DependencyInjection::Core {

// The constructor's dependency types, in parameter order.
template <class... Dependencies>
struct ConstructorArgs
{};

// Reads the declarations (it is a friend of every declaring class). Used by the container only.
struct ServiceAccess
{
    template <class T>
    static constexpr bool HasConstructor = requires
    {
        typename T::MorvessaConstructorArgs;
    };

    // Whether the constructor declaration found on T was written by T itself (not inherited).
    template <class T>
    static constexpr bool OwnsConstructor()
    {
        if constexpr (HasConstructor<T>) {
            return std::is_same_v<
                std::remove_pointer_t<decltype(std::declval<T&>().MorvessaConstructorOwner())>, T>;
        } else {
            return false;
        }
    }

    // An empty ConstructorArgs<...> value naming T's constructor dependencies.
    template <class T>
    static constexpr auto Constructor()
    {
        return typename T::MorvessaConstructorArgs{};
    }

    template <class T>
    static constexpr bool HasProperties = requires(T& object)
    {
        T::template MorvessaVisitProperties<T>(object, [](auto&) {});
    };

    // Calls visit(member) for every injectable member of object, in declared order.
    template <class T, class Visitor>
    static void VisitProperties(T& object, Visitor&& visit)
    {
        T::template MorvessaVisitProperties<T>(object, visit);
    }

    template <class T>
    static constexpr bool HasInit = requires
    {
        T::template MorvessaInitMethod<T>();
    };

    template <class T>
    static constexpr std::string_view InitName()
    {
        return T::MorvessaInitName();
    }

    template <class T>
    static constexpr auto InitMethod()
    {
        return T::template MorvessaInitMethod<T>();
    }
};

} // namespace Voskari::DependencyInjection::Core

// Applies macro to each argument (up to 256).
#define MORVESSA_DI_PARENS ()
#define MORVESSA_DI_EXPAND(...)                                                                              \
    MORVESSA_DI_EXPAND4(MORVESSA_DI_EXPAND4(MORVESSA_DI_EXPAND4(MORVESSA_DI_EXPAND4(__VA_ARGS__))))
#define MORVESSA_DI_EXPAND4(...)                                                                             \
    MORVESSA_DI_EXPAND3(MORVESSA_DI_EXPAND3(MORVESSA_DI_EXPAND3(MORVESSA_DI_EXPAND3(__VA_ARGS__))))
#define MORVESSA_DI_EXPAND3(...)                                                                             \
    MORVESSA_DI_EXPAND2(MORVESSA_DI_EXPAND2(MORVESSA_DI_EXPAND2(MORVESSA_DI_EXPAND2(__VA_ARGS__))))
#define MORVESSA_DI_EXPAND2(...)                                                                             \
    MORVESSA_DI_EXPAND1(MORVESSA_DI_EXPAND1(MORVESSA_DI_EXPAND1(MORVESSA_DI_EXPAND1(__VA_ARGS__))))
#define MORVESSA_DI_EXPAND1(...) __VA_ARGS__
#define MORVESSA_DI_FOR_EACH(macro, ...)                                                                     \
    __VA_OPT__(MORVESSA_DI_EXPAND(MORVESSA_DI_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define MORVESSA_DI_FOR_EACH_HELPER(macro, first, ...)                                                       \
    macro(first) __VA_OPT__(MORVESSA_DI_FOR_EACH_AGAIN MORVESSA_DI_PARENS(macro, __VA_ARGS__))
#define MORVESSA_DI_FOR_EACH_AGAIN() MORVESSA_DI_FOR_EACH_HELPER
#define MORVESSA_DI_VISIT_MEMBER(member) morvessaVisit(morvessaSelf.member);

#define MORVESSA_CONSTRUCT(...)                                                                              \
    using MorvessaConstructorArgs = ::Voskari::DependencyInjection::Core::ConstructorArgs<__VA_ARGS__>;      \
    auto MorvessaConstructorOwner()->decltype(this);                                                         \
    friend struct ::Voskari::DependencyInjection::Core::ServiceAccess

#define MORVESSA_INJECT(...)                                                                                 \
    template <class MorvessaSelf, class MorvessaVisitor>                                                     \
    static void MorvessaVisitProperties(MorvessaSelf& morvessaSelf, MorvessaVisitor&& morvessaVisit)         \
    {                                                                                                        \
        MORVESSA_DI_FOR_EACH(MORVESSA_DI_VISIT_MEMBER, __VA_ARGS__)                                          \
    }                                                                                                        \
    friend struct ::Voskari::DependencyInjection::Core::ServiceAccess

#define MORVESSA_INIT(method)                                                                                \
    static constexpr ::std::string_view MorvessaInitName()                                                   \
    {                                                                                                        \
        return #method;                                                                                      \
    }                                                                                                        \
    template <class MorvessaSelf>                                                                            \
    static constexpr auto MorvessaInitMethod()                                                               \
    {                                                                                                        \
        return &MorvessaSelf::method;                                                                        \
    }                                                                                                        \
    friend struct ::Voskari::DependencyInjection::Core::ServiceAccess
