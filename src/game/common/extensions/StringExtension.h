// Text helpers for names, numbers, e-mail addresses and phone numbers.
//
// Numbers: texts of 0 to 25 are cached in Western and in Eastern Arabic (Persian) digits; other numbers are
// formatted on demand. Texts are UTF-8; the Eastern Arabic digits are U+06F0 to U+06F9, two bytes each.
//
// Patterns are ECMAScript regular expressions compiled once. The phone-number checks follow the national
// numbering the game was written for (mobile numbers of ten digits starting with 9, country code 98).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Common::Extensions {

class StringExtension
{
public:
    static constexpr int LENGTH = 101;
    static const std::array<std::string, 10> EN_NUMBERS;
    static const std::array<std::string, 10> FA_NUMBERS;
    static const std::string INVALID_USERNAME_CHAR; // 15 characters
    static const std::string INVALID_TEXT_CHAR;     // 5 characters
    // LENGTH entries each; the texts of 0 to 25 are filled, the rest are empty.
    static const std::array<std::string, LENGTH> EN_NUMBER_TEXT;
    static const std::array<std::string, LENGTH> FA_NUMBER_TEXT;

    static std::string ToCachNumberString(int input, bool isPersion);
    static std::string ToPersianNumber(std::string_view input);
    // False for an empty or blank name.
    static bool IsValidName(std::string_view name);
    static bool IsValidText(std::string_view text);
    static bool IsValidEmail(std::string_view email);
    static bool IsPhoneNumber(std::string_view number);
    static bool IsMobilePhoneNumber(std::string_view number);
    static std::string RemoveWhiteSpaces(std::string_view str);
    static bool IsMyMobilePhoneNumber(std::string_view number);
    // Nothing unless IsMyMobilePhoneNumber; else the number without blanks, "+", a leading "0" and, for a
    // text longer than ten characters, a leading "98".
    static std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view number);
    // False for an empty text; else whether it holds one of - & ' / = ? { } :
    static bool IsInvalidPassword(std::string_view inputString);
};

} // namespace Common::Extensions
