// ELanguage: the languages the game's texts come in. The values are stored (the "Language" preference)
// and travel with OnLanguageChanged, so they never change.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Common::Enums {

enum class ELanguage : std::int32_t
{
    English = 0,
    German = 1,
    French = 2,
};

// The enum's own name ("English", "German", "French"); "Unknown" for a value outside it.
constexpr std::string_view LanguageName(ELanguage language)
{
    switch (language) {
    case ELanguage::English:
        return "English";
    case ELanguage::German:
        return "German";
    case ELanguage::French:
        return "French";
    }
    return "Unknown";
}

// The language of a stored integer; nothing for a value outside the enum.
constexpr std::optional<ELanguage> LanguageFromValue(std::int64_t value)
{
    switch (value) {
    case 0:
        return ELanguage::English;
    case 1:
        return ELanguage::German;
    case 2:
        return ELanguage::French;
    default:
        return std::nullopt;
    }
}

} // namespace Common::Enums
