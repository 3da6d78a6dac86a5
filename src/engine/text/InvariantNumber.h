// Numbers as text in the invariant form: a '.' decimal point, no group separators, whatever the process's
// C or C++ locale says. Files, JSON and logs use this form so that a save written on one machine reads on
// any other.
//
// Format gives the shortest text that parses back to exactly the same value ("0.1", "100", "1e+20",
// "-0"); NaN and the infinities are "nan", "inf" and "-inf". Parsing takes the whole text or nothing: no
// surrounding spaces, an optional leading '+' or '-', digits, an optional fraction and exponent
// ("inf"/"nan" are accepted by ParseDouble). A value out of range parses to nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::InvariantNumber {

std::string Format(double value);
std::string Format(float value);
std::string Format(std::int64_t value);

std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

} // namespace Engine::InvariantNumber
