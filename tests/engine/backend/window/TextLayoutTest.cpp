// Text placement with the estimating measurer (every glyph 0.55 of the size wide, lines 1.2 tall), so the
// expected boxes can be worked out by hand.
#include "engine/backend/window/TextLayout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// These tests pass styled runs, a rect and a pixel scale to TextLayout::Place and compare the
// boxes that come back with sums done by hand. Plain makes the single white run that most cases
// need, and Texts strips the result down to its strings so that line breaks can be compared on
// their own. Rects have their origin at the bottom left, so the first line has the highest y.
std::vector<TextRun> Plain(std::string text, float size = 10.0f)
{
    return {TextRun{std::move(text), Color::White(), size}};
}

std::vector<std::string> Texts(const std::vector<PlacedText>& placed)
{
    std::vector<std::string> out;
    for (const PlacedText& p : placed) {
        out.push_back(p.key.text);
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidthAndKeepsLongWordsWhole)
{
    EstimatedTextMeasurer measurer;
    // Glyphs are 5.5 wide at size 10: "aaa bbb" is 38.5, "aaa" 16.5.
    struct Case
    {
        const char* name;
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At 5.5 per glyph, "aaa bbb ccc" is 60.5 wide and must break at 40, while "aaa bbb" at 38.5
    // still fits. The ten-letter word is 55 wide, more than its rect of 30, yet it is neither
    // split nor dropped.
    const Case cases[] = {
        {"fits on one line", "aaa bbb", 40.0f, true, {"aaa bbb"}},
        {"breaks at the space", "aaa bbb ccc", 40.0f, true, {"aaa bbb", "ccc"}},
        {"a word wider than the rect keeps its own line",
         "aaa bbbbbbbbbb c",
         30.0f,
         true,
         {"aaa", "bbbbbbbbbb", "c"}},
        {"newlines always break", "aa\nbb", 400.0f, true, {"aa", "bb"}},
        {"no wrapping: one line however wide", "aaa bbb ccc", 10.0f, false, {"aaa bbb ccc"}},
        {"spaces where it wrapped are dropped", "aaa    bbb", 20.0f, true, {"aaa", "bbb"}},
    };
    for (const Case& c : cases) {
        const auto placed = TextLayout::Place(Plain(c.text), Rect{0, 0, c.width, 200},
                                              TextAlignment::UpperLeft, c.wrap, 1.0f, measurer);
        EXPECT_EQ(Texts(placed), c.lines) << c.name;
        // Later lines lie lower, so the earlier y minus the later one is positive: 1.2 * 10 = 12.
        for (std::size_t i = 1; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i - 1].box.y - placed[i].box.y, 12.0f, 1e-3f)
                << c.name << ": lines are 1.2 apart";
        }
    }
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRect)
{
    EstimatedTextMeasurer measurer;
    const Rect rect{100, 200, 300, 100};
    // "abcd" at size 10: 22 wide, 12 tall.
    struct Case
    {
        TextAlignment alignment;
        float x;
        float y;
    };
    // The rect spans x 100 to 400 and y 200 to 300. Right is 400 - 22 = 378 and centre is 100 +
    // (300 - 22) / 2 = 239; upper is 300 - 12 = 288 and middle is 200 + (100 - 12) / 2 = 244.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 100, 288},    {TextAlignment::UpperCenter, 239, 288},
        {TextAlignment::UpperRight, 378, 288},   {TextAlignment::MiddleLeft, 100, 244},
        {TextAlignment::MiddleCenter, 239, 244}, {TextAlignment::LowerRight, 378, 200},
    };
    for (const Case& c : cases) {
        const auto placed = TextLayout::Place(Plain("abcd"), rect, c.alignment, true, 1.0f, measurer);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0].box.x, c.x, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(placed[0].box.y, c.y, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(placed[0].box.width, 22.0f, 1e-3f);
        EXPECT_NEAR(placed[0].box.height, 12.0f, 1e-3f);
    }
}

TEST(TextLayout, RunsOfDifferentSizesShareABaselineAtTheirPixelSize)
{
    EstimatedTextMeasurer measurer;
    const std::vector<TextRun> runs{TextRun{"Big ", Color::White(), 20.0f, true},
                                    TextRun{"small", Color::Red(), 10.0f}};
    // Half a pixel per unit: the runs render at 10 and 5 pixels, and boxes come back in rect units.
    const auto placed =
        TextLayout::Place(runs, Rect{0, 0, 1000, 100}, TextAlignment::UpperLeft, true, 0.5f, measurer);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].key, (TextKey{"Big ", 10, true, false}));
    EXPECT_EQ(placed[1].key, (TextKey{"small", 5, false, false}));
    EXPECT_EQ(placed[1].color, Color::Red());
    // Baselines: top - ascent of each (0.95 of its size).
    EXPECT_NEAR(placed[0].box.YMax() - 0.95f * 20.0f, placed[1].box.YMax() - 0.95f * 10.0f, 1e-3f);
    EXPECT_NEAR(placed[1].box.x, placed[0].box.XMax(), 1e-3f) << "the second run follows the first";
    // The pixel size is held between 1 and MaxPixelSize, so neither a huge nor a tiny font size
    // asks for a glyph size outside that range.
    EXPECT_EQ(TextLayout::PixelSize(1e9f, 1.0f), TextLayout::MaxPixelSize);
    EXPECT_EQ(TextLayout::PixelSize(0.1f, 1.0f), 1);
}

} // namespace
