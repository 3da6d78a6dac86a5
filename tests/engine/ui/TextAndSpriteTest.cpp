/*
 * Tests the rich text parser and the sprite library on both good and malformed input. Parsing
 * turns tagged text into runs of text, colour, size and style flags, and whatever is not a valid
 * tag must come back as plain text. The sprite tests load definitions into a local SpriteLibrary
 * while a LogCapture records the warnings, then look sprites up by name and through collections.
 * Bad entries must leave a trace in the log without failing the whole load.
 */
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/ColorText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(RichTextTest, TagsCutTextIntoStyledRuns)
{
    const Color white = Color::White();
    // The components of #32cd32 as fractions: 0x32 is 50 and 0xcd is 205, each over 255.
    const Color lime(50.0f / 255.0f, 205.0f / 255.0f, 50.0f / 255.0f, 1);
    struct Case
    {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Every case starts from white at size 36, so a size of 50% gives 18. Closing a tag returns to
    // the enclosing style, as c turns red again after the blue b. Tags may also close out of
    // order: in <b><i>x</b>y</i>z, y loses bold but stays italic.
    const std::vector<Case> cases = {
        {"plain", {{"plain", white, 36}}},
        {"Tap <color=#32cd32><size=45>here</size></color>!",
         {{"Tap ", white, 36}, {"here", lime, 45}, {"!", white, 36}}},
        {"<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", Color::Red(), 36}, {"b", Color::Blue(), 36}, {"c", Color::Red(), 36}}},
        {"<b>bold</b> <size=50%>small</size>",
         {{"bold", white, 36, true}, {" ", white, 36}, {"small", white, 18}}},
        {"[System] <color=#00FF00>[x]</color>", {{"[System] ", white, 36}, {"[x]", Color::Green(), 36}}},
        {"a < b and <unknown>tag</unknown> </color>", {{"a < b and <unknown>tag</unknown> ", white, 36}}},
        {"<color=nonsense>x", {{"<color=nonsense>x", white, 36}}},
        {"a <b <b>x</b>", {{"a <b ", white, 36}, {"x", white, 36, true}}},
        {"<b><i>x</b>y</i>z",
         {{"x", white, 36, true, true}, {"y", white, 36, false, true}, {"z", white, 36}}},
        {"<size=inf>x<size=nan>y", {{"<size=inf>x<size=nan>y", white, 36}}},
        {"<size=-5>x", {{"<size=-5>x", white, 36}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text, white, 36), c.runs);
    }
    EXPECT_EQ(StripRichText("<color=#32cd32><size=45>Win</size></color> now"), "Win now");
    EXPECT_EQ(ParseColor("#00FF0080"), Color(0, 1, 0, 128.0f / 255.0f));
    EXPECT_EQ(ParseColor("#fff"), Color::White());
    EXPECT_EQ(ParseColor("#12"), std::nullopt);
    // Half alpha is 127.5 of 255 and is written as 128, or 80 in hex, the same byte that
    // ParseColor reads above.
    EXPECT_EQ(FormatColor(Color(1, 0, 0, 0.5f)), "#FF000080");
}

// Stray brackets and unmatched tags by the hundred thousand (a pasted chat line, say) must parse, not hang.
TEST(RichTextTest, LargeMalformedTextParses)
{
    const Color white = Color::White();
    const std::size_t n = 200000;
    // No < here begins a known tag, so the whole string must return as one run instead of one run
    // per bracket.
    const std::string brackets = std::string(n, '<') + ">";
    const auto bracketRuns = ParseRichText(brackets, white, 36);
    ASSERT_EQ(bracketRuns.size(), 1u);
    EXPECT_EQ(bracketRuns[0].text, brackets);

    std::string unmatched;
    for (std::size_t i = 0; i < n; ++i) {
        unmatched += "<b>";
    }
    for (std::size_t i = 0; i < n; ++i) {
        unmatched += "</i>";
    }
    unmatched += "x";
    // The bold tags are never closed, so x is bold however deep they nest. The </i> tags match
    // nothing open and vanish without adding text or a run.
    EXPECT_EQ(ParseRichText(unmatched, white, 36), (std::vector<TextRun>{{"x", white, 36, true}}));
    EXPECT_EQ(StripRichText(unmatched), "x");
}

TEST(SpriteLibraryTest, ShippedSpritesLoadAndCollectionsResolve)
{
    SpriteLibrary library;
    // Must exist before the load, whose warnings it is there to catch.
    LogCapture log;
    ASSERT_TRUE(library.LoadFolder(Resources::AssetFolder() / "sprites"));
    EXPECT_FALSE(log.Contains("", LogLevel::Warning)) << "the shipped sprite files should load cleanly";
    for (const char* tile : {"Blank", "Coin", "Health", "Attack", "Trap", "Home"}) {
        EXPECT_NE(library.Find(tile), nullptr) << tile;
    }
    const SpriteCollection* enemies = library.FindCollection("EnemySpriteCollection");
    ASSERT_NE(enemies, nullptr);
    EXPECT_EQ(enemies->Count(), 11u);
    EXPECT_EQ(enemies->Find("Wolf"), library.Find("Wolf"));
    EXPECT_EQ(enemies->At(99), nullptr);
    EXPECT_EQ(library.Find("Attack")->shape, SpriteShape::RoundRect);
}

TEST(SpriteLibraryTest, BadEntriesAreReportedAndSkipped)
{
    SpriteLibrary library;
    LogCapture log;
    EXPECT_FALSE(library.LoadText("[1, 2]"));
    ASSERT_TRUE(library.LoadText(R"({
        "sprites": [
            { "name": "A", "shape": "blob", "color": "green-ish", "size": [-1, 5] },
            { "shape": "circle" },
            { "name": "A", "color": "#FF0000" },
            { "name": "B", "glyph": "★", "pixelsPerUnit": 50 }
        ],
        "collections": [ { "name": "Pair", "sprites": ["B", "Nobody", "A"] }, { "sprites": [] } ]
    })",
                                 "test.json"));
    // A bad field does not cost the entry: the unknown shape becomes Rect, the unreadable colour
    // White, and the size of [-1, 5] leaves the width at 100.
    const Sprite* a = library.Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shape, SpriteShape::Rect);
    EXPECT_EQ(a->color, Color::White()); // the second "A" did not replace the first
    EXPECT_EQ(a->width, 100.0f);
    EXPECT_EQ(library.Find("B")->glyph, "★");
    const SpriteCollection* pair = library.FindCollection("Pair");
    ASSERT_NE(pair, nullptr);
    // All three listed names count, known or not, so indexes follow the order in the JSON.
    ASSERT_EQ(pair->Count(), 3u);
    EXPECT_EQ(pair->At(1), nullptr); // the unknown name keeps its slot
    EXPECT_EQ(pair->At(2), a);
    EXPECT_TRUE(log.Contains("unknown shape", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("defined again", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("unknown sprite \"Nobody\"", LogLevel::Warning));
    EXPECT_FALSE(library.LoadFolder("/nonexistent/sprites"));
}

} // namespace
} // namespace Engine
