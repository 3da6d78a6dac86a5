/*
 * Stores a label's text and style, cuts the text into runs and estimates its size from them. The
 * setters that affect that estimate report a layout change, and only when the value really
 * differs, so assigning the same text repeatedly costs no new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

// UTF-8 code points (continuation bytes are not counted).
std::size_t Glyphs(std::string_view text)
{
    // Continuation bytes have the form 10xxxxxx: of the two bytes C3 A9, only the first is
    // counted, giving one glyph.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<std::uint8_t>(c) & 0xC0u) != 0x80u; }));
}

} // namespace

Label::Label()
{
    // Overrides the default of Graphic, which is to be a raycast target.
    SetRaycastTarget(false);
}

std::vector<TextRun> Label::Runs() const
{
    if (!_richText) {
        if (_text.empty()) {
            return {};
        }
        return {TextRun{_text, GetColor(), _fontSize}};
    }
    return ParseRichText(_text, GetColor(), _fontSize);
}

std::string Label::PlainText() const
{
    return _richText ? StripRichText(_text) : _text;
}

void Label::SetText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        NoteLayoutChange();
    }
}

void Label::SetFontSize(float size)
{
    if (size != _fontSize) {
        _fontSize = size;
        NoteLayoutChange();
    }
}

void Label::SetRichText(bool value)
{
    if (value != _richText) {
        _richText = value;
        NoteLayoutChange();
    }
}

// Word wrap is not considered: only '\n' starts a new line. "Hi" at size 36 measures 39.6 by 43.2.
Vector2 Label::PreferredSize() const
{
    float width = 0.0f;
    float height = 0.0f;
    float lineWidth = 0.0f;
    float lineHeight = 0.0f;
    auto endLine = [&] {
        width = std::max(width, lineWidth);
        // A line without any run, as with empty text, still takes the height of one line at the
        // label's font size.
        height += lineHeight > 0.0f ? lineHeight : _fontSize * 1.2f;
        lineWidth = 0.0f;
        lineHeight = 0.0f;
    };
    for (const TextRun& run : Runs()) {
        std::string_view rest = run.text;
        while (true) {
            const std::size_t newline = rest.find('\n');
            const std::string_view part = rest.substr(0, newline);
            // Width adds up across runs, since a line may consist of several styles; its height is
            // that of the largest run on it.
            lineWidth += static_cast<float>(Glyphs(part)) * run.size * 0.55f;
            lineHeight = std::max(lineHeight, run.size * 1.2f);
            if (newline == std::string_view::npos) {
                break;
            }
            endLine();
            rest.remove_prefix(newline + 1);
        }
    }
    // Closes the last line, which has no newline after it. Text ending in '\n' therefore counts an
    // empty line more.
    endLine();
    return Vector2(width, height);
}

} // namespace Engine
