// EDatabaseType: the value kinds of the storage's key-value store, and the C++ type of each. The store
// holds exactly these four: text, 32-bit integer, 32-bit float and flag.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace Voskari::StorageSystem::Abstraction {

enum class EDatabaseType
{
    None = 0,
    Int = 1,
    Float = 2,
    String = 3,
    Bool = 4,
};

// A value of one of the four kinds.
using DatabaseValue = std::variant<std::string, std::int32_t, float, bool>;

template <class T>
inline constexpr EDatabaseType DatabaseTypeOf = EDatabaseType::None;
template <>
inline constexpr EDatabaseType DatabaseTypeOf<std::string> = EDatabaseType::String;
template <>
inline constexpr EDatabaseType DatabaseTypeOf<std::int32_t> = EDatabaseType::Int;
template <>
inline constexpr EDatabaseType DatabaseTypeOf<float> = EDatabaseType::Float;
template <>
inline constexpr EDatabaseType DatabaseTypeOf<bool> = EDatabaseType::Bool;

inline EDatabaseType DatabaseTypeOfValue(const DatabaseValue& value)
{
    return std::visit([](const auto& held) { return DatabaseTypeOf<std::decay_t<decltype(held)>>; }, value);
}

} // namespace Voskari::StorageSystem::Abstraction
