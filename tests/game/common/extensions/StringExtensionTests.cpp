/*
 * Pins the results of the text helpers with fixed inputs: number texts in Latin and Persian
 * digits, checks on names, texts, passwords and email addresses, and the checking and formatting
 * of phone numbers. The helpers are called as static members, so no test needs a fixture. The
 * longer sets of inputs sit in tables, and their loops print the input that failed.
 */
#include "game/common/extensions/StringExtension.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Common::Extensions::StringExtension;

TEST(StringExtensionTest, NumberTextsComeFromTheCacheUpTo25AndAreComputedBeyond)
{
    EXPECT_EQ(StringExtension::ToCachNumberString(25, false), "25");
    // The table has 101 slots but slot 26 is empty, so the text for 26 has to be computed; handing
    // out the slot would give an empty string.
    EXPECT_EQ(StringExtension::ToCachNumberString(26, false), "26");
    EXPECT_EQ(StringExtension::ToCachNumberString(-3, false), "-3");
    EXPECT_EQ(StringExtension::ToCachNumberString(25, true), "\u06F2\u06F5");
    EXPECT_EQ(StringExtension::ToCachNumberString(106, true), "\u06F1\u06F0\u06F6");
    EXPECT_EQ(StringExtension::EN_NUMBER_TEXT.size(), 101u);
    EXPECT_EQ(StringExtension::EN_NUMBER_TEXT[25], "25");
    EXPECT_TRUE(StringExtension::EN_NUMBER_TEXT[26].empty());
    EXPECT_EQ(StringExtension::ToPersianNumber("a1-9"), "a\u06F1-\u06F9");
}

TEST(StringExtensionTest, NamesTextsAndPasswords)
{
    EXPECT_FALSE(StringExtension::IsValidName(""));
    EXPECT_FALSE(StringExtension::IsValidName("  \t"));
    EXPECT_FALSE(StringExtension::IsValidName("bad#name"));
    EXPECT_TRUE(StringExtension::IsValidName("Good Name"));
    EXPECT_EQ(StringExtension::INVALID_USERNAME_CHAR.size(), 15u);
    EXPECT_EQ(StringExtension::INVALID_TEXT_CHAR.size(), 5u);
    EXPECT_FALSE(StringExtension::IsValidText("a <b>"));
    EXPECT_TRUE(StringExtension::IsValidText("plain text"));
    // True means refused here, the reverse of IsValidName and IsValidText, and an empty password
    // is not reported although an empty name is refused.
    EXPECT_FALSE(StringExtension::IsInvalidPassword(""));
    EXPECT_FALSE(StringExtension::IsInvalidPassword("abc123"));
    EXPECT_TRUE(StringExtension::IsInvalidPassword("a:b"));
    EXPECT_TRUE(StringExtension::IsInvalidPassword("x-y"));
}

TEST(StringExtensionTest, EmailAddresses)
{
    struct Case
    {
        const char* email;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"someone@example.com", true},
        {"First.Last@Sub.Example.ORG", true},
        {"a_b+c@example.co", true},
        {"\"quoted name\"@example.com", true},
        {"someone@[192.168.0.1]", true},
        {"a..b@example.com", false},
        {"a.@example.com", false},
        {".a@example.com", false},
        {"someone@example", false},
        {"someone@example.c", false},
        {"someone@example.com-", false},
        {"someone@@example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtension::IsValidEmail(c.email), c.valid) << c.email;
    }
}

TEST(StringExtensionTest, PhoneNumbers)
{
    EXPECT_TRUE(StringExtension::IsPhoneNumber("+123456789"));
    EXPECT_FALSE(StringExtension::IsPhoneNumber("+1234567890"));
    EXPECT_TRUE(StringExtension::IsMobilePhoneNumber("09123456789"));
    EXPECT_TRUE(StringExtension::IsMobilePhoneNumber("9123456789"));
    // With its leading 0 this has nine digits left, while both accepted forms have ten after the
    // optional 0.
    EXPECT_FALSE(StringExtension::IsMobilePhoneNumber("0912345678"));
    EXPECT_EQ(StringExtension::RemoveWhiteSpaces(" a \t b\nc "), "abc");

    struct Case
    {
        const char* number;
        std::optional<std::string> formatted;
    };
    // A leading 0 or +98 goes and so do spaces, but hyphens stay: 0912-345-6789 gives
    // 912-345-6789. Text that is no mobile number gives nullopt, not an empty string.
    const std::vector<Case> cases = {
        {"09123456789", "9123456789"},
        {"+98 912 345 6789", "9123456789"},
        {"0912-345-6789", "912-345-6789"},
        {"12345", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtension::GetFormatedMobilePhoneNumber(c.number), c.formatted) << c.number;
    }
}

} // namespace
