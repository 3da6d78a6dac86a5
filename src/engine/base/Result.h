// Result<T>: the outcome of an operation that can fail at run time (a missing file, bad bytes, a refused
// connection). It holds either a value or an error text meant for the log or the player. Programming
// errors are not results: they throw or assert.
#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

struct Error
{
    std::string message;
};

template <class T>
class [[nodiscard]] Result
{
public:
    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : _state(std::in_place_index<1>, std::move(error)) {}

    static Result Fail(std::string message) { return Result(Error{std::move(message)}); }

    bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() &
    {
        assert(Ok() && "Result::Value on a failed result");
        return std::get<0>(_state);
    }
    const T& Value() const&
    {
        assert(Ok() && "Result::Value on a failed result");
        return std::get<0>(_state);
    }
    T&& Value() &&
    {
        assert(Ok() && "Result::Value on a failed result");
        return std::get<0>(std::move(_state));
    }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }

    template <class U>
    T ValueOr(U&& fallback) const&
    {
        return Ok() ? std::get<0>(_state) : static_cast<T>(std::forward<U>(fallback));
    }

    // The error text; empty for a success.
    const std::string& ErrorMessage() const
    {
        static const std::string none;
        return Ok() ? none : std::get<1>(_state).message;
    }

private:
    std::variant<T, Error> _state;
};

// A result that carries no value.
template <>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : _error(std::move(error.message)), _failed(true) {}

    static Result Success() { return Result(); }
    static Result Fail(std::string message) { return Result(Error{std::move(message)}); }

    bool Ok() const { return !_failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const { return _error; }

private:
    std::string _error;
    bool _failed = false;
};

using Status = Result<void>;

} // namespace Engine
