/*
 * Formats and parses numbers with std::to_chars and std::from_chars, which ignore the locale. The
 * public functions only choose the type for two shared templates.
 */
#include "engine/text/InvariantNumber.h"

#include <charconv>
#include <system_error>

namespace Engine::InvariantNumber {

namespace {

template <class T>
std::string FormatWith(T value)
{
    // Large enough for the shortest form of any double or 64-bit integer, so the error code needs
    // no test.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Drops one leading '+' (from_chars takes only '-'); a sign after it is not a number.
bool StripPlus(std::string_view& text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            return false;
    }
    return !text.empty();
}

template <class T>
std::optional<T> ParseWith(std::string_view text)
{
    if (!StripPlus(text))
        return std::nullopt;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well: "12abc" stops at the 'a' and gives nothing, as does "1.5"
    // read as an integer.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string Format(double value)
{
    return FormatWith(value);
}
std::string Format(float value)
{
    return FormatWith(value);
}
std::string Format(std::int64_t value)
{
    return FormatWith(value);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseWith<double>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    // Parsed directly as float, which avoids rounding twice by way of double.
    return ParseWith<float>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return ParseWith<std::int64_t>(text);
}

} // namespace Engine::InvariantNumber
