/*
 * Checks the shortening and escaping of text for display, with and without quotes.
 */
#include "engine/text/Excerpt.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;

TEST(Excerpt, CutsLongTextAndEscapesWhatIsNotPrintable)
{
    struct Case
    {
        std::string text;
        // Counts bytes of the source, not of the output: the 11-byte case grows to 41 characters
        // when escaped and is still not cut at 40.
        std::size_t max;
        std::string excerpt;
    };
    const Case cases[] = {
        {"step", 40, "step"},
        {"caf\xC3\xA9 \xE2\x9C\x93", 40, "caf\xC3\xA9 \xE2\x9C\x93"}, // letters of other scripts stay
        {"a\x1B[2Jb\x07", 40, "a\\x1B[2Jb\\x07"},
        {"tab\tnl\ncr\r", 40, "tab\\tnl\\ncr\\r"},
        {"q\"b\\", 40, "q\\\"b\\\\"},
        {"\xFF\xC3(\xC2\x85\xEF\xBB\xBF\xE2\x80\xAE", 40,
         "\\xFF\\xC3(\\xC2\\x85\\xEF\\xBB\\xBF\\xE2\\x80\\xAE"},
        {"\xC0\xAF\xED\xA0\x80", 40, "\\xC0\\xAF\\xED\\xA0\\x80"}, // overlong, surrogate
        {std::string(50'000'000, 'x'), 10, "xxxxxxxxxx... (50000000 bytes)"},
        {"abcd\xC3\xA9", 5, "abcd... (6 bytes)"}, // never half a character
    };
    for (const Case& c : cases) {
        // Failures print the expected excerpt, since one source text is 50 million bytes long.
        EXPECT_EQ(Excerpt(c.text, c.max), c.excerpt) << c.excerpt;
    }
    EXPECT_EQ(QuotedExcerpt("hello world", 5), "\"hello\"... (11 bytes)");
    EXPECT_EQ(QuotedExcerpt("ok"), "\"ok\"");
}
