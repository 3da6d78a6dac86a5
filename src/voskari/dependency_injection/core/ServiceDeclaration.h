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
//   MORVESSA_INJECT_EXTENDS(Base, _extra) The same in a class whose base Base already declares injectable
//                                         properties: Base's are filled first, then the listed ones.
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
// - Injectable properties add up along the inheritance chain. A class that adds none inherits its base's
//   declaration as it stands; a class that adds some names the base it extends with MORVESSA_INJECT_EXTENDS,
//   and every member listed anywhere in the chain is filled, whatever its access (listing a member is the
//   statement that it is injected). Declaring a second plain MORVESSA_INJECT below a class that already has
//   one would drop the base's members, so it does not compile. One injecting base per class.
// - MORVESSA_INIT is inherited until the derived class declares its own, which then replaces the base's:
//   an object has one initialisation method.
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

    // Whether exactly one class of T's hierarchy wrote a plain MORVESSA_INJECT (every other declaration in
    // the chain extends a base). Each plain declaration brings a probe found through T's base classes; two
    // of them make the call ambiguous.
    template <class T>
    static constexpr bool HasOneInjectionRoot = requires(T& object)
    {
        MorvessaInjectRootProbe(object, nullptr);
    };

    // Calls visit(member) for every injectable member of object: the base's declaration first, each class's
    // members in declared order.
    template <class T, class Visitor>
    static void VisitProperties(T& object, Visitor&& visit)
    {
        static_assert(HasOneInjectionRoot<T>,
                      "two classes of this hierarchy declare MORVESSA_INJECT, so the base's members would be "
                      "lost: the derived class declares MORVESSA_INJECT_EXTENDS(Base, ...) instead");
        T::template MorvessaVisitProperties<T>(object, visit);
    }

    // The members of Base's chain, for a derived declaration that extends it.
    template <class Base, class Self, class Visitor>
    static void VisitBaseProperties(Self& object, Visitor& visit)
    {
        static_assert(std::is_base_of_v<Base, Self> && !std::is_same_v<Base, Self>,
                      "MORVESSA_INJECT_EXTENDS names a base class of the declaring class");
        static_assert(HasProperties<Base>,
                      "MORVESSA_INJECT_EXTENDS names a base without injectable properties: use MORVESSA_INJECT");
        Base::template MorvessaVisitProperties<Base>(static_cast<Base&>(object), visit);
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
    struct MorvessaInjectRootTag                                                                             \
    {};                                                                                                      \
    template <class MorvessaSelf>                                                                            \
    friend constexpr void MorvessaInjectRootProbe(MorvessaSelf&, MorvessaInjectRootTag*)                     \
    {}                                                                                                       \
    template <class MorvessaSelf, class MorvessaVisitor>                                                     \
    static void MorvessaVisitProperties(MorvessaSelf& morvessaSelf, MorvessaVisitor&& morvessaVisit)         \
    {                                                                                                        \
        MORVESSA_DI_FOR_EACH(MORVESSA_DI_VISIT_MEMBER, __VA_ARGS__)                                          \
    }                                                                                                        \
    friend struct ::Voskari::DependencyInjection::Core::ServiceAccess

#define MORVESSA_INJECT_EXTENDS(Base, ...)                                                                   \
    template <class MorvessaSelf, class MorvessaVisitor>                                                     \
    static void MorvessaVisitProperties(MorvessaSelf& morvessaSelf, MorvessaVisitor&& morvessaVisit)         \
    {                                                                                                        \
        ::Voskari::DependencyInjection::Core::ServiceAccess::VisitBaseProperties<Base>(morvessaSelf,         \
                                                                                        morvessaVisit);      \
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
