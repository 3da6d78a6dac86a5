/*
 * Turns styled runs into placed boxes of text. Tokenise cuts the runs into words, spaces and
 * newlines; Place gathers these into lines, joins a line's neighbouring tokens of one run into
 * measured pieces, and walks down from the block's top to give each piece its box. Text is
 * measured at the size PixelSize gives and divided by pixelsPerUnit at once, so breaking and
 * placing work in rect units with y pointing up. Nothing is kept between calls.
 */
#include "engine/backend/window/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

enum class TokenKind
{
    Word,
    Space,
    Break,
};

struct Token
{
    // Index into the runs given to Tokenise; Place looks up size, style and colour through it.
    std::size_t run = 0;
    std::string text;
    TokenKind kind = TokenKind::Word;
};

struct Line
{
    std::vector<Token> tokens;
    std::size_t breakRun = 0; // the run whose size an empty line takes
};

// Cuts each run by itself, so no token spans two runs and each has one style. "Hi you\n" gives
// Word, Space, Word, Break; an empty run gives no token.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs)
{
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t at = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '\n') {
                tokens.push_back(Token{r, "", TokenKind::Break});
                ++at;
                continue;
            }
            // Carriage returns are dropped, so "\r\n" makes a single Break.
            if (c == '\r') {
                ++at;
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            std::string piece;
            // The first character matches its own class, so at least one is taken and the outer
            // loop moves on. A tab becomes one space, which lets the filter at the end of Place
            // look for ' ' alone.
            while (at < text.size() && text[at] != '\n' && text[at] != '\r' &&
                   ((text[at] == ' ' || text[at] == '\t') == space)) {
                piece.push_back(text[at] == '\t' ? ' ' : text[at]);
                ++at;
            }
            tokens.push_back(Token{r, std::move(piece), space ? TokenKind::Space : TokenKind::Word});
        }
    }
    return tokens;
}

} // namespace

int TextLayout::PixelSize(float size, float pixelsPerUnit)
{
    const float pixels = size * pixelsPerUnit;
    // lround has no defined result for NaN or infinity.
    if (!std::isfinite(pixels)) {
        return 1;
    }
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, MaxPixelSize);
}

std::vector<PlacedText> TextLayout::Place(const std::vector<TextRun>& runs, Rect rect,
                                          TextAlignment alignment, bool wordWrap, float pixelsPerUnit,
                                          TextMeasurer& measurer)
{
    std::vector<PlacedText> placed;
    // The negated comparison refuses NaN as well as zero and negatives, since all measures are
    // divided by pixelsPerUnit. Refusing empty runs also keeps runs.size() - 1 further down from
    // wrapping round.
    if (runs.empty() || !(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        return placed;
    }
    auto keyFor = [&](std::size_t run, std::string text) {
        const TextRun& style = runs[run];
        return TextKey{std::move(text), PixelSize(style.size, pixelsPerUnit), style.bold, style.italic};
    };
    // Width in rect units. With the estimating measurer, a four-letter word of size 20 at 2 pixels
    // per unit is measured at 40 pixels: 4 x 40 x 0.55 = 88 pixels, so 44 units.
    auto widthOf = [&](const Token& token) {
        const TextKey key = keyFor(token.run, token.text);
        return measurer.Measure(key.text, key.pixelSize, key.bold, key.italic).width / pixelsPerUnit;
    };

    // Break into lines.
    std::vector<Line> lines(1);
    float lineWidth = 0.0f;
    float pendingWidth = 0.0f; // spaces waiting for the next word
    std::vector<Token> pending;
    bool lineHasWord = false;
    bool lineWrapped = false;
    for (Token& token : Tokenise(runs)) {
        switch (token.kind) {
        case TokenKind::Break:
            // An empty line takes its height from the run its newline is in. The new line gets the
            // same run, so text ending in a newline still has a size for its last line.
            lines.back().breakRun = token.run;
            lines.emplace_back();
            lines.back().breakRun = token.run;
            lineWidth = pendingWidth = 0.0f;
            pending.clear();
            lineHasWord = lineWrapped = false;
            break;
        case TokenKind::Space:
            if (lineWrapped && !lineHasWord) {
                break; // a wrapped line does not start with the spaces it was broken at
            }
            pendingWidth += widthOf(token);
            pending.push_back(std::move(token));
            break;
        case TokenKind::Word: {
            const float width = widthOf(token);
            // A word moves down only if the line already has one, so a word too wide for the rect
            // leaves no empty line above it. In a rect 100 wide, a line at 60 plus a space of 5
            // and a word of 40 makes 105, and the word starts a new line. The small margin absorbs
            // float rounding when text fits exactly.
            if (wordWrap && lineHasWord && lineWidth + pendingWidth + width > rect.width + 1e-3f) {
                lines.emplace_back();
                lines.back().breakRun = token.run;
                lineWidth = 0.0f;
                pendingWidth = 0.0f;
                // The spaces at the break belong to neither line, so they do not shift centred or
                // right-aligned text.
                pending.clear();
                lineWrapped = true;
            }
            // Now that a word follows, the spaces count towards the line; this also keeps an
            // indent before a first word.
            for (Token& space : pending) {
                lines.back().tokens.push_back(std::move(space));
            }
            pending.clear();
            lineWidth += pendingWidth + width;
            pendingWidth = 0.0f;
            lines.back().tokens.push_back(std::move(token));
            lineHasWord = true;
            break;
        }
        }
    }
    // Spaces at the very end of a line that has words are dropped; a line of spaces only keeps them.
    if (!lineHasWord) {
        for (Token& space : pending) {
            lines.back().tokens.push_back(std::move(space));
        }
    }

    // Measure each line as pieces of one run each.
    struct Piece
    {
        TextKey key;
        TextMetrics metrics; // in rect units
        Color color;
    };
    struct MeasuredLine
    {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
    };
    std::vector<MeasuredLine> measured;
    float blockHeight = 0.0f;
    for (const Line& line : lines) {
        MeasuredLine out;
        for (std::size_t i = 0; i < line.tokens.size();) {
            const std::size_t run = line.tokens[i].run;
            std::string text;
            // Moves i past at least one token each time, which is why the outer loop has no step
            // of its own.
            while (i < line.tokens.size() && line.tokens[i].run == run) {
                text += line.tokens[i].text;
                ++i;
            }
            Piece piece{keyFor(run, std::move(text)), {}, runs[run].color};
            TextMetrics m =
                measurer.Measure(piece.key.text, piece.key.pixelSize, piece.key.bold, piece.key.italic);
            piece.metrics =
                TextMetrics{m.width / pixelsPerUnit, m.height / pixelsPerUnit, m.ascent / pixelsPerUnit};
            out.width += piece.metrics.width;
            // Ascent and descent are maximised separately because the pieces share a baseline. By
            // the estimate at one pixel per unit, size 20 has 19 above and 5 below, size 40 has 38
            // and 10, so their line is 48 tall.
            out.ascent = std::max(out.ascent, piece.metrics.ascent);
            out.descent = std::max(out.descent, piece.metrics.height - piece.metrics.ascent);
            out.pieces.push_back(std::move(piece));
        }
        if (out.pieces.empty()) {
            // An empty line still takes the height of its text size.
            const TextKey key = keyFor(std::min(line.breakRun, runs.size() - 1), " ");
            const TextMetrics m = measurer.Measure(key.text, key.pixelSize, key.bold, key.italic);
            out.ascent = m.ascent / pixelsPerUnit;
            out.descent = (m.height - m.ascent) / pixelsPerUnit;
        }
        blockHeight += out.ascent + out.descent;
        measured.push_back(std::move(out));
    }

    // Upper alignments keep the rect's top and overflow downwards. In a rect from 0 to 100, a
    // block 48 tall starts at 50 + 24 = 74 when centred and at 48 when aligned low.
    float top = rect.YMax();
    switch (alignment) {
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
        top = rect.CenterY() + blockHeight / 2.0f;
        break;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight:
        top = rect.YMin() + blockHeight;
        break;
    default:
        break;
    }
    for (MeasuredLine& line : measured) {
        float x = rect.x;
        switch (alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            x = rect.CenterX() - line.width / 2.0f;
            break;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            x = rect.XMax() - line.width;
            break;
        default:
            break;
        }
        const float baseline = top - line.ascent;
        for (Piece& piece : line.pieces) {
            // Smaller text starts lower: with a line ascent of 38 and its own of 19, its box
            // begins 19 below the line's top.
            const float pieceTop = baseline + piece.metrics.ascent;
            placed.push_back(PlacedText{
                std::move(piece.key),
                Rect{x, pieceTop - piece.metrics.height, piece.metrics.width, piece.metrics.height},
                piece.color});
            x += piece.metrics.width;
        }
        top -= line.ascent + line.descent;
    }
    // Blank pieces go only now, after their widths have moved x for the pieces behind them.
    std::erase_if(placed,
                  [](const PlacedText& p) { return p.key.text.find_first_not_of(' ') == std::string::npos; });
    return placed;
}

} // namespace Engine
