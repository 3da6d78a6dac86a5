/*
 * Splits marked-up text into styled runs, or strips the markup, with one scanner behind both
 * results. Walk cuts the input into plain pieces and recognised tags in source order and hands
 * them to two callbacks, while ReadTag decides whether a bracketed body counts as a tag.
 * ParseRichText keeps a current style that the tag callback changes and the text callback stamps
 * on each piece; StripRichText ignores the tags and joins the pieces. Since both rely on the same
 * scanner, the stripped text equals the run texts joined together.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/ColorText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

struct Style
{
    Color color;
    float size;
    bool bold = false;
    bool italic = false;
};

// The values double as indices into ParseRichText's array of stacks, so a new kind needs a larger
// array there.
enum class TagKind
{
    Color,
    Size,
    Bold,
    Italic,
};

// For an opening tag, only the field of its own kind carries meaning; a closing tag carries no
// value. With relative set, size is a percentage rather than a size.
struct Tag
{
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0.0f;
    bool relative = false;
};

std::optional<float> ParseNumber(std::string_view text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "45px" stops at the p and is refused, as is empty text.
    // from_chars can also read "inf" and "nan", hence the finite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f) {
        return std::nullopt;
    }
    return value;
}

// Reads the tag between '<' and '>' (exclusive), or nothing when it is not one we know.
std::optional<Tag> ReadTag(std::string_view body)
{
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    if (body == "b") {
        return Tag{TagKind::Bold, closing};
    }
    if (body == "i") {
        return Tag{TagKind::Italic, closing};
    }
    // Closing colour and size tags must match exactly, so "/color=red" ends up as plain text. Past
    // this point the body is an opening tag that needs a value.
    if (closing) {
        if (body == "color") {
            return Tag{TagKind::Color, true};
        }
        if (body == "size") {
            return Tag{TagKind::Size, true};
        }
        return std::nullopt;
    }
    const auto equals = body.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = body.substr(0, equals);
    std::string_view value = body.substr(equals + 1);
    // Two characters are required so that a lone quote is not taken for both the opening and the
    // closing one. Mismatched quotes stay in the value for the parsers below to judge.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (name == "color") {
        if (auto color = ParseColor(value)) {
            Tag tag{TagKind::Color};
            tag.color = *color;
            return tag;
        }
        return std::nullopt;
    }
    if (name == "size") {
        Tag tag{TagKind::Size};
        // The quotes are already gone here, so a percent sign is seen only as the last character
        // inside them.
        if (!value.empty() && value.back() == '%') {
            value.remove_suffix(1);
            tag.relative = true;
        }
        if (auto number = ParseNumber(value)) {
            tag.size = *number;
            return tag;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Pieces and tags arrive in reading order, and pieces may be empty: "<b>x" yields an empty piece,
// the tag, then "x". Callbacks must cope with that.
template <class OnText, class OnTag>
void Walk(std::string_view text, OnText onText, OnTag onTag)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            onText(text.substr(i));
            return;
        }
        // A tag holds no '<': when another one comes before the '>', this '<' is plain text. Looking only
        // that far keeps the walk linear however many stray brackets the text holds.
        const std::size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string_view::npos) {
            onText(text.substr(i));
            return;
        }
        // For "a<<b>" this emits "a<" and resumes at the second bracket, which then opens a real
        // tag.
        if (text[close] == '<') {
            onText(text.substr(i, close - i));
            i = close;
            continue;
        }
        const auto tag = ReadTag(text.substr(open + 1, close - open - 1));
        if (!tag) {
            // Only the text up to and including the '<' is emitted, so "<x>" comes out as "<" and
            // then "x>". ParseRichText joins the two again because no style change lies between
            // them.
            onText(text.substr(i, open + 1 - i));
            i = open + 1;
            continue;
        }
        onText(text.substr(i, open - i));
        onTag(*tag);
        i = close + 1;
    }
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float baseSize)
{
    std::vector<TextRun> runs;
    // The style before each open tag, one stack per kind: a closing tag finds its match at once, so a
    // text full of unmatched tags still parses in linear time.
    std::array<std::vector<Style>, 4> open;
    Style style{baseColor, baseSize};
    auto onText = [&](std::string_view part) {
        if (part.empty()) {
            return;
        }
        // Comparing with the last run also hides tags that enclose nothing: "a<b></b>c" becomes
        // the single run "ac".
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
                last.italic == style.italic) {
                last.text.append(part);
                return;
            }
        }
        runs.push_back(TextRun{std::string(part), style.color, style.size, style.bold, style.italic});
    };
    auto onTag = [&](const Tag& tag) {
        std::vector<Style>& stack = open[static_cast<std::size_t>(tag.kind)];
        if (tag.closing) {
            if (stack.empty()) {
                return;
            }
            // Only the closed kind's property returns to what it was before its tag.
            const Style before = stack.back();
            stack.pop_back();
            switch (tag.kind) {
            case TagKind::Color:
                style.color = before.color;
                break;
            case TagKind::Size:
                style.size = before.size;
                break;
            case TagKind::Bold:
                style.bold = before.bold;
                break;
            case TagKind::Italic:
                style.italic = before.italic;
                break;
            }
            return;
        }
        // Saved before the change below, so it holds the style outside the tag. Tags may cross: in
        // "<b>x<i>y</b>z</i>", x is bold, y is bold italic and z is italic only.
        stack.push_back(style);
        switch (tag.kind) {
        case TagKind::Color:
            style.color = tag.color;
            break;
        case TagKind::Size:
            // A percentage applies to the size in force, so it compounds when nested: with a base
            // of 20, 150% gives 30 and 50% inside that gives 15.
            style.size = tag.relative ? style.size * tag.size / 100.0f : tag.size;
            break;
        case TagKind::Bold:
            style.bold = true;
            break;
        case TagKind::Italic:
            style.italic = true;
            break;
        }
    };
    Walk(text, onText, onTag);
    return runs;
}

std::string StripRichText(std::string_view text)
{
    std::string plain;
    Walk(
        text, [&plain](std::string_view part) { plain.append(part); }, [](const Tag&) {});
    return plain;
}

} // namespace Engine
