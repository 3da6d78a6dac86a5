/*
 * Turns rich-text tags into nothing or into ANSI escapes. Walk does the scanning for both: it
 * copies ordinary text, asks ReadTag about each opening bracket it meets, and passes recognised
 * tags to a callback that may append to the output. Plain's callback appends nothing; Ansi's keeps
 * a stack of colours and depths for bold and italic, so that nested tags restore what was around
 * them. Whatever ReadTag refuses stays in the text as written.
 */
#include "engine/log/LogText.h"

#include <fmt/format.h>
#include <optional>
#include <vector>

namespace Engine::LogText {
namespace {

enum class TagKind
{
    Color,
    Size,
    Bold,
    Italic,
};

struct Tag
{
    TagKind kind;
    bool closing = false;
    // A view into the scanned text, so usable only while that text lives.
    std::string_view value; // for an opening color or size tag
    std::size_t length = 0; // of the whole tag, brackets included
};

// A tag value longer than this is not taken for a tag (no real colour or size needs it).
constexpr std::size_t kMaxValue = 32;

// The tag that starts at text[at] (a '<'), if it is one of ours.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at)
{
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    Tag tag;
    tag.length = close - at + 1;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    std::string_view name = inner;
    if (const std::size_t eq = inner.find('='); eq != std::string_view::npos) {
        if (tag.closing)
            return std::nullopt;
        name = inner.substr(0, eq);
        tag.value = inner.substr(eq + 1);
        // An opening bracket inside the value means that a later tag may start there. Refusing
        // this one makes Walk step past a single character and find the later tag.
        if (tag.value.empty() || tag.value.size() > kMaxValue ||
            tag.value.find_first_of("< \t") != std::string_view::npos) {
            return std::nullopt;
        }
    }
    const bool hasValue = !tag.value.empty();
    // Names match exactly, in lower case. An opening color or size needs a value, while b and i
    // take none, so a bare "color" or a "b=1" in brackets stays text.
    if (name == "color" && (hasValue || tag.closing))
        tag.kind = TagKind::Color;
    else if (name == "size" && (hasValue || tag.closing))
        tag.kind = TagKind::Size;
    else if (name == "b" && !hasValue)
        tag.kind = TagKind::Bold;
    else if (name == "i" && !hasValue)
        tag.kind = TagKind::Italic;
    else
        return std::nullopt;
    return tag;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "38;2;R;G;B" for a hexadecimal colour; empty for anything else.
std::string Foreground(std::string_view value)
{
    if (value.empty() || value.front() != '#')
        return {};
    const std::string_view hex = value.substr(1);
    for (char c : hex) {
        if (HexDigit(c) < 0)
            return {};
    }
    int rgb[3];
    // A short digit stands for itself doubled, hence the 17: "#0F8" gives 0, 15 * 17 = 255 and 8 *
    // 17 = 136, so "38;2;0;255;136".
    if (hex.size() == 3) {
        for (int i = 0; i < 3; ++i)
            rgb[i] = HexDigit(hex[static_cast<std::size_t>(i)]) * 17;
    } else if (hex.size() == 6 || hex.size() == 8) {
        // With eight digits the last two, the alpha, are checked above but not used.
        for (std::size_t i = 0; i < 3; ++i)
            rgb[i] = HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
    } else {
        return {};
    }
    return fmt::format("38;2;{};{};{}", rgb[0], rgb[1], rgb[2]);
}

template <class OnTag>
std::string Walk(std::string_view text, OnTag&& onTag)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        if (const auto tag = ReadTag(text, open)) {
            onTag(*tag, out);
            at = open + tag->length;
        } else {
            out.push_back('<');
            at = open + 1;
        }
    }
    return out;
}

} // namespace

std::string Plain(std::string_view text)
{
    return Walk(text, [](const Tag&, std::string&) {});
}

std::string Ansi(std::string_view text)
{
    // The colours open now, innermost last; an empty entry keeps the colour around it.
    std::vector<std::string> colours;
    int bold = 0;
    int italic = 0;
    bool styled = false;
    // The code to return to when a colour closes: the nearest readable one still open, or 39, the
    // terminal's default foreground.
    auto currentColour = [&colours]() -> std::string {
        for (auto it = colours.rbegin(); it != colours.rend(); ++it) {
            if (!it->empty())
                return *it;
        }
        return "39";
    };
    std::string out = Walk(text, [&](const Tag& tag, std::string& to) {
        auto emit = [&](const std::string& code) {
            to.append("\x1b[").append(code).append("m");
            styled = true;
        };
        switch (tag.kind) {
        case TagKind::Color:
            if (!tag.closing) {
                colours.push_back(Foreground(tag.value));
                if (!colours.back().empty())
                    emit(colours.back());
            } else if (!colours.empty()) {
                // An unreadable colour emitted nothing when it opened, so closing it emits nothing
                // either. With the name red inside #F00, the first closing tag is silent and the
                // second emits 39.
                const bool hadColour = !colours.back().empty();
                colours.pop_back();
                if (hadColour)
                    emit(currentColour());
            }
            break;
        case TagKind::Bold:
            if (!tag.closing) {
                // Only the outermost pair emits; inner ones just count.
                if (bold++ == 0)
                    emit("1");
            } else if (bold > 0 && --bold == 0) {
                // The count never drops below 0, so a stray closing tag does not upset a later
                // pair.
                emit("22");
            }
            break;
        case TagKind::Italic:
            if (!tag.closing) {
                if (italic++ == 0)
                    emit("3");
            } else if (italic > 0 && --italic == 0) {
                emit("23");
            }
            break;
        case TagKind::Size: // a terminal has one size
            break;
        }
    });
    // Covers tags left open too; their style would otherwise run into whatever the terminal shows
    // next.
    if (styled)
        out.append("\x1b[0m");
    return out;
}

} // namespace Engine::LogText
