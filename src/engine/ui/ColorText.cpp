/*
 * Converts between colour text and Color values. ParseColor takes the '#' branch first, turning
 * digits into channel floats through HexDigit, and otherwise searches the Named table; failure is
 * an empty optional, so black and "not a colour" stay distinct. FormatColor goes the other way,
 * and its output parses back through the eight-digit branch.
 */
#include "engine/ui/ColorText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace Engine {

namespace {

// Returns -1 for a character that is not a hex digit; ParseColor relies on the negative value to
// reject the text.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Names are compared exactly, so "Red" is not found.
constexpr std::array<std::pair<std::string_view, Color>, 14> Named{{
    {"black", Color(0, 0, 0, 1)},
    {"white", Color(1, 1, 1, 1)},
    {"red", Color(1, 0, 0, 1)},
    {"green", Color(0, 0.5f, 0, 1)},
    {"blue", Color(0, 0, 1, 1)},
    {"yellow", Color(1, 0.92f, 0.016f, 1)},
    {"cyan", Color(0, 1, 1, 1)},
    {"magenta", Color(1, 0, 1, 1)},
    {"orange", Color(1, 0.65f, 0, 1)},
    {"lime", Color(0, 1, 0, 1)},
    {"grey", Color(0.5f, 0.5f, 0.5f, 1)},
    {"gray", Color(0.5f, 0.5f, 0.5f, 1)},
    {"clear", Color(0, 0, 0, 0)},
    {"purple", Color(0.5f, 0, 0.5f, 1)},
}};

} // namespace

std::optional<Color> ParseColor(std::string_view text)
{
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        std::array<int, 8> digits{};
        // This check must come before the loop: it keeps the index within the eight slots of
        // digits.
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) {
                return std::nullopt;
            }
        }
        // A short digit d stands for the pair dd, and d * 17 equals d * 16 + d: 'f' gives 255 and
        // '8' gives 136.
        if (hex.size() == 3) {
            return Color(static_cast<float>(digits[0] * 17) / 255.0f,
                         static_cast<float>(digits[1] * 17) / 255.0f,
                         static_cast<float>(digits[2] * 17) / 255.0f, 1.0f);
        }
        auto channel = [&digits](int i) {
            return static_cast<float>(digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f;
        };
        return Color(channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f);
    }
    for (const auto& [name, color] : Named) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

std::string FormatColor(Color color)
{
    // Clamping first keeps a component at two hex digits: 1.5 becomes FF, and 0.5 gives 127.5,
    // which rounds to 128, or 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

} // namespace Engine
