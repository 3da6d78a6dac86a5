/*
 * Checks that numbers are written and parsed the same way whatever locale the process uses. One
 * helper holds the expected forms and is run under the default locale, under a C++ locale with
 * swapped separators, and under a C locale with a decimal comma if one can be set. Parsing returns
 * an empty optional for text it can't take as a whole.
 */
#include "engine/text/InvariantNumber.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <string>

namespace {

using namespace Engine;

// A C++ locale that writes "1.234,5"; the invariant functions must not notice it.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

void CheckInvariantForms()
{
    struct Case
    {
        double value;
        const char* text;
    };
    const Case doubles[] = {{0.1, "0.1"},    {-2.5, "-2.5"},  {100.0, "100"},
                            {1e20, "1e+20"}, {1e-7, "1e-07"}, {1234567.25, "1234567.25"},
                            {-0.0, "-0"}};
    for (const Case& c : doubles) {
        EXPECT_EQ(InvariantNumber::Format(c.value), c.text);
        // Negative zero compares equal to zero, so its sign is checked by the text comparison
        // above.
        EXPECT_EQ(InvariantNumber::ParseDouble(c.text), c.value) << c.text;
    }
    // The float overload must be used: widened to double, 0.1f would need many more digits to read
    // back.
    EXPECT_EQ(InvariantNumber::Format(0.1f), "0.1");
    EXPECT_EQ(InvariantNumber::Format(3.4e38f), "3.4e+38");
    EXPECT_EQ(InvariantNumber::Format(std::int64_t{-3155378975999999999}), "-3155378975999999999");
    EXPECT_EQ(InvariantNumber::ParseDouble("1,5"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseFloat("1.5"), 1.5f);
}

TEST(InvariantNumber, FormatsShortestTextThatReadsBack)
{
    for (const double value : {0.1, 1.0 / 3.0, 5e-324, std::numeric_limits<double>::max(), 123456789.0}) {
        EXPECT_EQ(InvariantNumber::ParseDouble(InvariantNumber::Format(value)), value);
    }
    // 16777217 has no float form and is rounded to 16777216 before it is formatted.
    for (const float value : {0.1f, 1e-7f, 3.4e38f, 16777217.0f, -0.3333333f}) {
        EXPECT_EQ(InvariantNumber::ParseFloat(InvariantNumber::Format(value)), value);
    }
    EXPECT_EQ(InvariantNumber::Format(std::numeric_limits<double>::infinity()), "inf");
    // NaN is unequal to itself, so isnan replaces the equality check.
    EXPECT_TRUE(std::isnan(*InvariantNumber::ParseDouble("nan")));
    CheckInvariantForms();
}

TEST(InvariantNumber, ParsingTakesTheWholeTextOrNothing)
{
    struct Case
    {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // The two limits of the 64-bit range parse, and one above the maximum gives nothing rather
    // than a clamped value.
    const Case cases[] = {
        {"0", 0},
        {"-42", -42},
        {"+42", 42},
        {"9223372036854775807", 9223372036854775807},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvariantNumber::ParseInt64(c.text), c.value) << c.text;

    // Overflow is a failure too, not infinity.
    EXPECT_EQ(InvariantNumber::ParseDouble("1e400"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseDouble("1.5e"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseDouble(".5"), 0.5);
    EXPECT_EQ(InvariantNumber::ParseDouble("-2.5E3"), -2500.0);
}

TEST(InvariantNumber, IgnoresTheProcessLocale)
{
    // The locale takes ownership of the facet, so nothing deletes it here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    CheckInvariantForms();
    std::locale::global(previous);

    // A C locale with a decimal comma, when the machine has one.
    const std::string cPrevious = std::setlocale(LC_ALL, nullptr);
    bool tried = false;
    // Locale names differ between systems. setlocale returns null for one it can't set, and the
    // first that works is enough.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            tried = true;
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
            CheckInvariantForms();
            break;
        }
    }
    // The name was copied into a string because later setlocale calls may overwrite the buffer the
    // first one returned.
    std::setlocale(LC_ALL, cPrevious.c_str());
    if (!tried)
        GTEST_LOG_(INFO) << "no decimal-comma C locale installed; checked the C++ locale only";
}

} // namespace
