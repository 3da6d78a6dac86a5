/*
 * Converts text between UTF-8, UTF-16 and raw bytes, replacing what cannot be carried over. UTF-8
 * input is checked and decoded by the utf8 library, whose utf8to16 throws on bad input, so
 * Utf8ToUtf16 validates first and repairs if needed. The way back joins surrogate pairs by hand
 * and encodes them with AppendUtf8. The byte functions split and join units by shifts, so the
 * host's byte order does not matter.
 */
#include "engine/text/Encoding.h"

#include <iterator>
#include <utf8.h>

namespace Engine::Encoding {

namespace {

constexpr char16_t Replacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to 0x10FFFF that is not a surrogate and does not check it; Utf16ToUtf8
// sees to that. Example: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    return utf8::is_valid(text.begin(), text.end());
}

std::string SanitiseUtf8(std::string_view text)
{
    if (IsValidUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // UTF-16 never needs more units than the UTF-8 had bytes, so this is enough.
    out.reserve(text.size());
    if (IsValidUtf8(text)) {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(out));
    } else {
        const std::string clean = SanitiseUtf8(text);
        utf8::utf8to16(clean.begin(), clean.end(), std::back_inserter(out));
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    // Only an estimate: a single unit can take three bytes, and the string then grows.
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The bounds test must come before text[i + 1] is read.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char32_t high = unit - 0xD800;
            const char32_t low = text[i + 1] - 0xDC00;
            // Example: D83D DE00 gives high 0x3D and low 0x200, hence 0x1F600.
            AppendUtf8(out, 0x10000 + ((high << 10) | low));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // Only this unit is replaced; the one after an unpaired high surrogate is examined on
            // its own.
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

Bytes Utf16LeBytes(std::u16string_view text)
{
    Bytes out;
    out.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

std::u16string FromUtf16LeBytes(ByteSpan bytes)
{
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    // Written as i + 1 < size because size - 1 would wrap round on empty input.
    for (; i + 1 < bytes.size(); i += 2) {
        out.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    if (i < bytes.size())
        out.push_back(Replacement);
    return out;
}

Bytes AsciiBytes(std::string_view text)
{
    Bytes out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        out.push_back(byte < 0x80 ? byte : static_cast<std::uint8_t>('?'));
    }
    return out;
}

} // namespace Engine::Encoding
