// JsonCheck: whether a JSON value fits a type's declared fields exactly, for readers that must not take a
// value that only reads "tolerantly" (Json.h keeps defaults for whatever is missing or mistyped, which is
// right for content, but would turn a damaged save into a silent reset).
//
// A value fits T when:
//   - T declares fields: the value is an object that holds every declared field, each fitting its type
//     (unknown keys are allowed);
//   - T is a std::vector<E>: the value is an array whose every element fits E;
//   - T is a float or double: the value is a number, or null (how a non-finite value is written);
//   - anything else: FromValue accepts it (the right type, in range).
// Mismatch names the first place that does not fit ("\"_currencies\" [0] \"Amount\" is missing"), or
// nothing when the whole value fits.
#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine::Json {

template <class T>
std::optional<std::string> Mismatch(const Value& value);

// True when the text is the empty object "{}" (with any white space): a configuration that says nothing.
inline bool IsEmptyObject(std::string_view text)
{
    Result<Value> parsed = Parse(text);
    return parsed && parsed->is_object() && parsed->empty();
}

namespace Detail {

template <class T>
struct IsVector : std::false_type
{};
template <class E, class Allocator>
struct IsVector<std::vector<E, Allocator>> : std::true_type
{
    using Element = E;
};

struct MismatchVisitor
{
    const Value& in;
    std::optional<std::string>& found;

    template <class Field>
    void operator()(const char* name, Field&)
    {
        if (found) {
            return;
        }
        const auto field = in.find(name);
        if (field == in.end()) {
            found = "\"" + std::string(name) + "\" is missing";
        } else if (std::optional<std::string> inner = Mismatch<Field>(*field)) {
            found = "\"" + std::string(name) + "\" " + *inner;
        }
    }
};

} // namespace Detail

template <class T>
std::optional<std::string> Mismatch(const Value& value)
{
    if constexpr (Declared<T>) {
        if (!value.is_object()) {
            return std::string("is not an object");
        }
        T probe{};
        std::optional<std::string> found;
        Detail::MismatchVisitor visitor{value, found};
        Access::VisitFields(probe, visitor);
        return found;
    } else if constexpr (Detail::IsVector<T>::value) {
        if (!value.is_array()) {
            return std::string("is not an array");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (std::optional<std::string> inner =
                    Mismatch<typename Detail::IsVector<T>::Element>(value[i])) {
                return "[" + std::to_string(i) + "] " + *inner;
            }
        }
        return std::nullopt;
    } else {
        if constexpr (std::is_floating_point_v<T>) {
            if (value.is_null()) {
                return std::nullopt;
            }
        }
        T probe{};
        if (!FromValue(value, probe)) {
            return std::string("has the wrong type or is out of range");
        }
        return std::nullopt;
    }
}

} // namespace Engine::Json
