// The JSON utility: writes an object's serialised fields as compact JSON and reads them back.
//
// A type declares its serialised fields once, inside its class body (any access section):
//
//     class CurrencyModel
//     {
//         MORVESSA_JSON_FIELDS(_currencies, _version)
//         std::vector<CurrencyItem> _currencies;
//         std::int64_t _version = 0;
//     };
//
// The JSON keys are the member names exactly as written. Write gives compact JSON (no spaces) with the
// fields in declared order; strings are written as UTF-8 (invalid bytes become U+FFFD), not \u-escaped.
//
// Value forms:
//   - bool: true/false. Integers of every width: JSON integers, 64-bit values exact.
//   - float and double: JSON numbers that read back to the same value; a float is written as the shortest
//     decimal of the float itself (0.1f is "0.1", not "0.10000000149011612"). NaN and infinities have no
//     JSON form and are written as null.
//   - enums: their underlying integer value.
//   - std::string, std::vector<T> of any supported T (an array), nested declared types (an object),
//     Value (raw JSON, kept as it is).
//   - anything else through a specialisation of Engine::Json::Codec<T> (ToValue / FromValue).
//
// Reading is tolerant: a missing key, or a value of the wrong type (a text for an integer, an integer out
// of the field's range, a fraction for an integer, an object for an array), keeps the field's current
// value; unknown keys are ignored; a nested object reads into the existing nested value field by field; an
// array replaces the vector, and an element of the wrong type becomes a default-constructed element.
// ReadInto fails only when the text is not a JSON object. All of this is locale-independent.
#pragma once

#include "engine/base/Result.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// The way to a declared type's field list; the field macro makes it a friend, so private fields work.
struct Access
{
    template <class T, class Visitor>
    static void VisitFields(T& object, Visitor& visitor)
    {
        std::remove_const_t<T>::MorvessaJsonVisitFields(object, visitor);
    }

    struct ProbeVisitor
    {
        template <class Field>
        void operator()(const char*, Field&)
        {}
    };

    template <class T>
    static constexpr bool IsDeclared = requires(T& object, ProbeVisitor& visitor)
    {
        T::MorvessaJsonVisitFields(object, visitor);
    };
};

template <class T>
concept Declared = Access::IsDeclared<T>;

// Customisation point for types that cannot declare fields (a library type, a value with its own form).
// A specialisation provides `static Value ToValue(const T&)` and `static bool FromValue(const Value&, T&)`
// (false, leaving the target untouched, when the value does not fit).
template <class T, class Enable = void>
struct Codec;

template <class T>
Value ToValue(const T& value)
{
    return Codec<T>::ToValue(value);
}

// Reads `value` into `target`; false (target unchanged) when the value's type or range does not fit.
template <class T>
bool FromValue(const Value& value, T& target)
{
    return Codec<T>::FromValue(value, target);
}

namespace Detail {

// The double that a float is written as: the one nearest the float's shortest decimal, so the writer
// prints that decimal. Falls back to the float's exact value if the short form would not read back.
inline double FloatAsWritten(float value)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    const auto parsed = std::from_chars(buffer, written.ptr, shortest);
    if (written.ec != std::errc{} || parsed.ec != std::errc{} || static_cast<float>(shortest) != value) {
        return static_cast<double>(value);
    }
    return shortest;
}

template <class Int>
bool IntegerFromValue(const Value& value, Int& target)
{
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            return false;
        target = static_cast<Int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Int>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<Int>::max())
                return false;
        } else {
            if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
                return false;
        }
        target = static_cast<Int>(v);
        return true;
    }
    return false;
}

struct WriteVisitor
{
    Value& out;

    template <class Field>
    void operator()(const char* name, const Field& field)
    {
        out[name] = ToValue(field);
    }
};

struct ReadVisitor
{
    const Value& in;

    template <class Field>
    void operator()(const char* name, Field& field)
    {
        const auto found = in.find(name);
        if (found != in.end())
            FromValue(*found, field);
    }
};

} // namespace Detail

template <>
struct Codec<bool>
{
    static Value ToValue(bool value) { return Value(value); }
    static bool FromValue(const Value& value, bool& target)
    {
        if (!value.is_boolean())
            return false;
        target = value.get<bool>();
        return true;
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T>
{
    static Value ToValue(T value)
    {
        if constexpr (std::is_signed_v<T>)
            return Value(static_cast<std::int64_t>(value));
        else
            return Value(static_cast<std::uint64_t>(value));
    }
    static bool FromValue(const Value& value, T& target) { return Detail::IntegerFromValue(value, target); }
};

template <std::floating_point T>
struct Codec<T>
{
    static Value ToValue(T value)
    {
        if (!std::isfinite(value))
            return Value(nullptr);
        if constexpr (std::same_as<T, float>)
            return Value(Detail::FloatAsWritten(value));
        else
            return Value(static_cast<double>(value));
    }
    static bool FromValue(const Value& value, T& target)
    {
        if (!value.is_number())
            return false;
        if (value.is_number_float()) {
            const double v = value.get<double>();
            if constexpr (std::same_as<T, float>) {
                // From half a step above the largest float on, the value has no float (it would round to
                // infinity, and converting it is undefined).
                if (!(std::fabs(v) < 0x1.ffffffp127))
                    return false;
            }
            target = static_cast<T>(v);
        } else if (value.is_number_unsigned()) {
            target = static_cast<T>(value.get<std::uint64_t>());
        } else {
            target = static_cast<T>(value.get<std::int64_t>());
        }
        return true;
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T>
{
    using Underlying = std::underlying_type_t<T>;
    static Value ToValue(T value) { return Codec<Underlying>::ToValue(static_cast<Underlying>(value)); }
    static bool FromValue(const Value& value, T& target)
    {
        Underlying raw{};
        if (!Codec<Underlying>::FromValue(value, raw))
            return false;
        target = static_cast<T>(raw);
        return true;
    }
};

template <>
struct Codec<std::string>
{
    static Value ToValue(const std::string& value) { return Value(value); }
    static bool FromValue(const Value& value, std::string& target)
    {
        if (!value.is_string())
            return false;
        target = value.get<std::string>();
        return true;
    }
};

template <>
struct Codec<Value>
{
    static Value ToValue(const Value& value) { return value; }
    static bool FromValue(const Value& value, Value& target)
    {
        target = value;
        return true;
    }
};

template <class T, class Allocator>
struct Codec<std::vector<T, Allocator>>
{
    static Value ToValue(const std::vector<T, Allocator>& values)
    {
        Value out = Value::array();
        for (const auto& element : values)
            out.push_back(Json::ToValue(static_cast<const T&>(element)));
        return out;
    }
    static bool FromValue(const Value& value, std::vector<T, Allocator>& target)
    {
        if (!value.is_array())
            return false;
        std::vector<T, Allocator> result;
        result.reserve(value.size());
        for (const Value& item : value) {
            T element{};
            Json::FromValue(item, element);
            result.push_back(std::move(element));
        }
        target = std::move(result);
        return true;
    }
};

template <Declared T>
struct Codec<T>
{
    static Value ToValue(const T& object)
    {
        Value out = Value::object();
        Detail::WriteVisitor visitor{out};
        Access::VisitFields(object, visitor);
        return out;
    }
    static bool FromValue(const Value& value, T& target)
    {
        if (!value.is_object())
            return false;
        Detail::ReadVisitor visitor{value};
        Access::VisitFields(target, visitor);
        return true;
    }
};

// Parses any JSON text; fails with the parser's message on malformed text.
Result<Value> Parse(std::string_view text);

// Compact text of a raw value; invalid UTF-8 in its strings becomes U+FFFD.
std::string Dump(const Value& value);

template <class T>
std::string Write(const T& object)
{
    return Dump(ToValue(object));
}

template <class T>
Status ReadInto(std::string_view text, T& target)
{
    Result<Value> parsed = Parse(text);
    if (!parsed)
        return Status::Fail(parsed.ErrorMessage());
    if (!parsed->is_object())
        return Status::Fail("JSON text is not an object");
    FromValue(*parsed, target);
    return Status::Success();
}

template <class T>
Result<T> Read(std::string_view text)
{
    T object{};
    Status status = ReadInto(text, object);
    if (!status)
        return Result<T>::Fail(status.ErrorMessage());
    return object;
}

} // namespace Engine::Json

// Declares the serialised fields of the enclosing class, in order. Put it once in the class body.
#define MORVESSA_JSON_FIELDS(...)                                                                            \
    friend struct ::Engine::Json::Access;                                                                    \
    template <class MorvessaJsonSelf, class MorvessaJsonVisitor>                                             \
    static void MorvessaJsonVisitFields([[maybe_unused]] MorvessaJsonSelf& morvessaJsonSelf,                 \
                                        [[maybe_unused]] MorvessaJsonVisitor& morvessaJsonVisitor)           \
    {                                                                                                        \
        MORVESSA_JSON_FOR_EACH(MORVESSA_JSON_VISIT_FIELD, __VA_ARGS__)                                       \
    }

#define MORVESSA_JSON_VISIT_FIELD(field) morvessaJsonVisitor(#field, morvessaJsonSelf.field);

// A preprocessor for-each over up to 256 arguments: each field needs one rescan, and the four nested
// levels of four give 4^4 of them.
#define MORVESSA_JSON_PARENS ()
#define MORVESSA_JSON_EXPAND(...)                                                                            \
    MORVESSA_JSON_EXPAND4(MORVESSA_JSON_EXPAND4(MORVESSA_JSON_EXPAND4(MORVESSA_JSON_EXPAND4(__VA_ARGS__))))
#define MORVESSA_JSON_EXPAND4(...)                                                                           \
    MORVESSA_JSON_EXPAND3(MORVESSA_JSON_EXPAND3(MORVESSA_JSON_EXPAND3(MORVESSA_JSON_EXPAND3(__VA_ARGS__))))
#define MORVESSA_JSON_EXPAND3(...)                                                                           \
    MORVESSA_JSON_EXPAND2(MORVESSA_JSON_EXPAND2(MORVESSA_JSON_EXPAND2(MORVESSA_JSON_EXPAND2(__VA_ARGS__))))
#define MORVESSA_JSON_EXPAND2(...)                                                                           \
    MORVESSA_JSON_EXPAND1(MORVESSA_JSON_EXPAND1(MORVESSA_JSON_EXPAND1(MORVESSA_JSON_EXPAND1(__VA_ARGS__))))
#define MORVESSA_JSON_EXPAND1(...) __VA_ARGS__
#define MORVESSA_JSON_FOR_EACH(macro, ...)                                                                   \
    __VA_OPT__(MORVESSA_JSON_EXPAND(MORVESSA_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MORVESSA_JSON_FOR_EACH_STEP(macro, first, ...)                                                       \
    macro(first) __VA_OPT__(MORVESSA_JSON_FOR_EACH_AGAIN MORVESSA_JSON_PARENS(macro, __VA_ARGS__))
#define MORVESSA_JSON_FOR_EACH_AGAIN() MORVESSA_JSON_FOR_EACH_STEP
