/*
 * Turns outside text into a short printable form for messages. Escaped walks the input, asking
 * PrintableSequence at each position whether a whole character can be copied or a single byte must
 * be escaped. The two public functions differ only in the quotes, and both append Tail when
 * something was cut.
 */
#include "engine/text/Excerpt.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The length of the well-formed UTF-8 sequence of a printable character at text[at], or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t at)
{
    // Read as unsigned, since a plain char may be negative from 0x80 up and would fail the range
    // tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead >= 0x20 && lead < 0x7F)
        return 1;
    std::size_t length = 0;
    char32_t code = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 would pass 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. E0 9F BF decodes to 0x7FF,
    // below 0x800, and is refused as overlong.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    if (code >= 0x80 && code <= 0x9F)
        return 0; // C1 controls
    if (code == 0xFEFF || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
        (code >= 0x2066 && code <= 0x2069)) {
        return 0; // invisible marks and text-direction overrides
    }
    return length;
}

// The escaped head of the text; cut tells whether anything was left out.
std::string Escaped(std::string_view text, std::size_t maxBytes, bool& cut)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t sequence = PrintableSequence(text, at);
        const std::size_t step = sequence == 0 ? 1 : sequence;
        // The limit counts input bytes, not output: an escaped byte may add four characters. With
        // a limit of 40, a three-byte character at offset 39 is left out whole.
        if (at + step > maxBytes)
            break;
        const char c = text[at];
        if (sequence == 1 && c != '\\' && c != '"') {
            out.push_back(c);
        } else if (sequence > 1) {
            out.append(text.substr(at, sequence));
        } else if (c == '\\' || c == '"') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out.append("\\n");
        } else if (c == '\t') {
            out.append("\\t");
        } else if (c == '\r') {
            out.append("\\r");
        } else {
            out.append(fmt::format("\\x{:02X}", static_cast<unsigned char>(c)));
        }
        at += step;
    }
    cut = at < text.size();
    return out;
}

// Reports the size of the whole input, not of the part left out.
std::string Tail(std::string_view text)
{
    return fmt::format("... ({0} bytes)", text.size());
}

} // namespace

std::string Excerpt(std::string_view text, std::size_t maxBytes)
{
    bool cut = false;
    std::string out = Escaped(text, maxBytes, cut);
    return cut ? out + Tail(text) : out;
}

std::string QuotedExcerpt(std::string_view text, std::size_t maxBytes)
{
    bool cut = false;
    // Quotes inside the text are already escaped, so the closing one is unambiguous.
    std::string out = "\"" + Escaped(text, maxBytes, cut) + "\"";
    return cut ? out + Tail(text) : out;
}

} // namespace Engine
