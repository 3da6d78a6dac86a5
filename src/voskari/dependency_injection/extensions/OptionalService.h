// OptionalService<T>: a service that the start-up list may leave out, held so that it is never null.
//
// It keeps what the container or a constructor gave it. While that is nothing it answers with T's null
// object, `T::Null()`: an implementation that does nothing (raises nothing, plays nothing, shows nothing),
// answers "no", zero or nothing to every question, and says once in the log, the first time it is used,
// that the service is missing. Code that holds one calls straight through it:
//
//   Voskari::DependencyInjection::OptionalService<IEvent> _event; // from the container
//   ...
//   _event = GetService<IEvent>(provider);
//   EventExtension::Broadcast<EEventType::OnPlayerAttack>(*_event);
//
// Only interfaces that declare `static T& Null()` can be held this way, and only where doing nothing is
// what a missing service means. Services whose absence changes what the game does (a rule service, the
// storage) stay plain pointers, tested where their header says. `IsGiven()` is for the rare caller that must
// still tell a missing service apart (to say so in its own words).
//
// T may be incomplete where the holder is only declared (a header's member); it must be complete, with its
// `Null()`, where the holder is used. Copying copies the pointer; the holder owns nothing.
#pragma once

#include <concepts>
#include <mutex>
#include <string>
#include <string_view>

namespace Voskari::DependencyInjection {

template <class T>
concept HasNullObject = requires {
    { T::Null() } -> std::same_as<T&>;
};

template <class T>
class OptionalService
{
public:
    OptionalService() noexcept = default;
    // Implicit, so that a lookup or a constructor argument can be stored as it comes.
    OptionalService(T* given) noexcept : _given(given) {} // NOLINT(google-explicit-constructor)
    OptionalService& operator=(T* given) noexcept
    {
        _given = given;
        return *this;
    }

    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
    // The service, or its null object: never null.
    T& Get() const
    {
        static_assert(HasNullObject<T>, "OptionalService<T> needs T::Null(), T's null object");
        return _given != nullptr ? *_given : T::Null();
    }
    T* Pointer() const { return &Get(); }

    bool IsGiven() const noexcept { return _given != nullptr; }

private:
    T* _given = nullptr;
};

// Said by a null object the first time it is used (once per object, from any thread): "<what> is missing:
// <consequence>" at warning level.
class NullObjectNote
{
public:
    NullObjectNote(std::string_view service, std::string_view consequence);
    void Say() const;

private:
    std::string _text;
    mutable std::once_flag _said;
};

} // namespace Voskari::DependencyInjection
