/*
 * Turns whole numbers into Western or Persian digit text and checks or cleans names, e-mail
 * addresses, phone numbers and passwords. The two number tables are built once during static
 * initialisation, the Persian one through ToPersianNumber, and ToCachNumberString reads them or
 * formats the number anew. The checks either look for forbidden characters or run a regex held in
 * a function-local static, compiled on first use.
 */
#include "game/common/extensions/StringExtension.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace Common::Extensions {

namespace {

std::array<std::string, StringExtension::LENGTH> MakeNumberTexts(bool persian)
{
    std::array<std::string, StringExtension::LENGTH> texts;
    // The bound must agree with the range test in ToCachNumberString: a number let through there
    // but not filled here would come back as an empty string.
    for (int i = 0; i <= 25; ++i) {
        const std::string western = std::to_string(i);
        texts[static_cast<std::size_t>(i)] = persian ? StringExtension::ToPersianNumber(western) : western;
    }
    return texts;
}

// The pattern must cover the whole text, so an address inside a longer sentence is refused.
bool Matches(const std::regex& pattern, std::string_view text)
{
    return std::regex_match(text.begin(), text.end(), pattern);
}

const std::regex& EmailPattern()
{
    // Local part: a quoted string whose closing quote is not escaped, or dot-separated atoms that start and
    // end with a letter or digit and never hold two dots in a row. Domain: a bracketed IPv4 literal or
    // labels whose last one has 2 to 24 letters, digits or hyphens and starts and ends with a letter or
    // digit.
    static const std::regex pattern(
        R"(^(?:".*?[^\\]"@|[0-9a-z](?:(?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*[0-9a-z])?@))"
        R"((?:\[(?:\d{1,3}\.){3}\d{1,3}\]|(?:[0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9])$)",
        std::regex::ECMAScript | std::regex::icase);
    return pattern;
}

} // namespace

const std::array<std::string, 10> StringExtension::EN_NUMBERS = {"0", "1", "2", "3", "4",
                                                                 "5", "6", "7", "8", "9"};
// Must stay above FA_NUMBER_TEXT: statics of one source file are initialised in order of
// definition, and building that table reads these digits.
const std::array<std::string, 10> StringExtension::FA_NUMBERS = {
    "\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4", "\u06F5", "\u06F6", "\u06F7", "\u06F8", "\u06F9"};
const std::string StringExtension::INVALID_USERNAME_CHAR = "!@#$%^&*()+=<>?";
const std::string StringExtension::INVALID_TEXT_CHAR = "<>{}\\";
const std::array<std::string, StringExtension::LENGTH> StringExtension::EN_NUMBER_TEXT =
    MakeNumberTexts(false);
const std::array<std::string, StringExtension::LENGTH> StringExtension::FA_NUMBER_TEXT =
    MakeNumberTexts(true);

std::string StringExtension::ToCachNumberString(int input, bool isPersion)
{
    if (input >= 0 && input <= 25) {
        const auto index = static_cast<std::size_t>(input);
        return isPersion ? FA_NUMBER_TEXT[index] : EN_NUMBER_TEXT[index];
    }
    const std::string text = std::to_string(input);
    return isPersion ? ToPersianNumber(text) : text;
}

std::string StringExtension::ToPersianNumber(std::string_view input)
{
    std::string result;
    // Upper bound, as a digit grows from one byte to two: "a12" needs 5 of the 6 bytes reserved.
    result.reserve(input.size() * 2);
    for (char c : input) {
        // Works per byte: the bytes of a multi-byte UTF-8 character are 0x80 or above, so such
        // text passes through unchanged, as does a minus sign.
        if (c >= '0' && c <= '9') {
            result += FA_NUMBERS[static_cast<std::size_t>(c - '0')];
        } else {
            result += c;
        }
    }
    return result;
}

bool StringExtension::IsValidName(std::string_view name)
{
    // Without the cast, non-ASCII bytes could be negative where char is signed, which isspace does
    // not allow.
    const bool blank = std::all_of(name.begin(), name.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (blank)
        return false; // also true of the empty name
    return name.find_first_of(INVALID_USERNAME_CHAR) == std::string_view::npos;
}

bool StringExtension::IsValidText(std::string_view text)
{
    return text.find_first_of(INVALID_TEXT_CHAR) == std::string_view::npos;
}

bool StringExtension::IsValidEmail(std::string_view email)
{
    return Matches(EmailPattern(), email);
}

bool StringExtension::IsPhoneNumber(std::string_view number)
{
    static const std::regex pattern(R"(^(\+[0-9]{9})$)");
    return Matches(pattern, number);
}

bool StringExtension::IsMobilePhoneNumber(std::string_view number)
{
    // 9123456789 and 09123456789 pass; +989123456789 does not.
    static const std::regex pattern(R"(^(09|9)\d{9}$)");
    return Matches(pattern, number);
}

std::string StringExtension::RemoveWhiteSpaces(std::string_view str)
{
    static const std::regex pattern(R"(\s+)");
    return std::regex_replace(std::string(str), pattern, "");
}

bool StringExtension::IsMyMobilePhoneNumber(std::string_view number)
{
    static const std::regex pattern(
        R"((0|\+98)?([ ]|,|-|[()]){0,2}9[1|2|3|4]([ ]|,|-|[()]){0,2}(?:[0-9]([ ]|,|-|[()]){0,2}){8})");
    return std::regex_search(number.begin(), number.end(), pattern);
}

std::optional<std::string> StringExtension::GetFormatedMobilePhoneNumber(std::string_view number)
{
    if (!IsMyMobilePhoneNumber(number))
        return std::nullopt;
    // "+98 912 345 6789" becomes 989123456789 once blanks and plus are gone; at 12 characters it
    // then loses the 98, giving 9123456789. 09123456789 loses only its zero.
    std::string text = RemoveWhiteSpaces(number);
    text.erase(std::remove(text.begin(), text.end(), '+'), text.end());
    if (text.starts_with('0'))
        text.erase(0, 1);
    if (text.size() > 10 && text.starts_with("98"))
        text.erase(0, 2);
    return text;
}

// True reports a forbidden character, the opposite sense of the IsValid checks.
bool StringExtension::IsInvalidPassword(std::string_view inputString)
{
    if (inputString.empty())
        return false;
    static const std::regex pattern(R"([-&'/=?{}:])");
    return std::regex_search(inputString.begin(), inputString.end(), pattern);
}

} // namespace Common::Extensions
