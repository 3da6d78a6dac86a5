/*
 * Checks conversion between UTF-8, UTF-16, little-endian UTF-16 bytes and ASCII bytes, with the
 * weight on malformed input. Conversions to Unicode text never fail here: bad parts turn into
 * U+FFFD, which is EF BF BD in UTF-8.
 */
#include "engine/text/Encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine;

TEST(Encoding, Utf8ToUtf16ReplacesInvalidSequences)
{
    struct Case
    {
        std::string utf8;
        std::u16string utf16;
    };
    // The number of replacements matters: an overlong form or an encoded surrogate gives one for
    // the whole sequence, while two stray continuation bytes give two.
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"Ünïcødé ✓", u"Ünïcødé ✓"},
        {"\xF0\x9F\x8E\xB2", u"\U0001F3B2"}, // outside the basic plane: a surrogate pair
        {"a\xFF"
         "b",
         u"a\uFFFDb"},             // a byte that never starts a sequence
        {"a\xE2\x9C", u"a\uFFFD"}, // cut short at the end
        {"\xE2\x9C"
         "A",
         u"\uFFFDA"},                  // cut short before an ASCII byte
        {"\xC0\xAF", u"\uFFFD"},       // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD"},   // an encoded surrogate
        {"\x80\x80", u"\uFFFD\uFFFD"}, // stray continuation bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encoding::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        // Valid text survives the round trip unchanged. Invalid text does not, because its bad
        // bytes come back as EF BF BD.
        EXPECT_EQ(Encoding::IsValidUtf8(c.utf8), Encoding::Utf16ToUtf8(c.utf16) == c.utf8) << c.utf8;
    }
}

TEST(Encoding, Utf16ToUtf8ReplacesLoneSurrogates)
{
    EXPECT_EQ(Encoding::Utf16ToUtf8(u"x\U0001F3B2y"), "x\xF0\x9F\x8E\xB2y");
    // Unpaired surrogates are given as numbers, and the closing 0 ends the string.
    const char16_t loneHigh[] = {u'a', 0xD83C, u'b', 0};
    const char16_t loneLow[] = {0xDFB2, 0};
    const char16_t highAtEnd[] = {u'a', 0xD83C, 0};
    EXPECT_EQ(Encoding::Utf16ToUtf8(loneHigh), "a\xEF\xBF\xBD"
                                               "b");
    EXPECT_EQ(Encoding::Utf16ToUtf8(loneLow), "\xEF\xBF\xBD");
    EXPECT_EQ(Encoding::Utf16ToUtf8(highAtEnd), "a\xEF\xBF\xBD");
}

TEST(Encoding, Utf16LittleEndianBytes)
{
    EXPECT_EQ(Encoding::Utf16LeBytes(u"abc"), (Bytes{0x61, 0x00, 0x62, 0x00, 0x63, 0x00}));
    // U+1F3B2 less 0x10000 is 0xF3B2. Its upper ten bits give D83C and its lower ten DFB2, and the
    // low byte of each unit is stored first.
    EXPECT_EQ(Encoding::Utf16LeBytes(u"\u00DC\U0001F3B2"), (Bytes{0xDC, 0x00, 0x3C, 0xD8, 0xB2, 0xDF}));
    EXPECT_TRUE(Encoding::Utf16LeBytes(u"").empty());

    const Bytes bytes{0x61, 0x00, 0x3C, 0xD8, 0xB2, 0xDF};
    EXPECT_EQ(Encoding::FromUtf16LeBytes(bytes), u"a\U0001F3B2");
    const Bytes odd{0x61, 0x00, 0x62};
    EXPECT_EQ(Encoding::FromUtf16LeBytes(odd), u"a\uFFFD");
}

TEST(Encoding, AsciiBytesReplaceNonAscii)
{
    EXPECT_EQ(Encoding::AsciiBytes("0123456789ABCDEFGHIJKLMN").size(), 24u);
    // Replacement is per byte, so one two-byte letter becomes two question marks.
    EXPECT_EQ(Encoding::AsciiBytes("a\x7F"
                                   "\xC3\x9C"),
              (Bytes{'a', 0x7F, '?', '?'}));
}

TEST(Encoding, SanitiseKeepsValidTextAndReplacesTheRest)
{
    EXPECT_EQ(Encoding::SanitiseUtf8("ok ✓"), "ok ✓");
    EXPECT_EQ(Encoding::SanitiseUtf8("a\xFF"), "a\xEF\xBF\xBD");
    EXPECT_TRUE(Encoding::IsValidUtf8(Encoding::SanitiseUtf8("\xC3\x28\xF0\x28\x8C\x28")));
}

} // namespace
