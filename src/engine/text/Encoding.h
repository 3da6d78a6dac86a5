// Text encodings the engine reads and writes: UTF-8 (the engine's own string form), UTF-16 (std::u16string,
// as the saved files and hashes see text), UTF-16 little-endian bytes (no byte-order mark) and ASCII bytes.
//
// Conversions never fail: an invalid UTF-8 sequence (a stray byte, a truncated or overlong sequence, an
// encoded surrogate) or a lone UTF-16 surrogate becomes one U+FFFD, so damaged outside text degrades
// instead of aborting a load.
#pragma once

#include "engine/base/Bytes.h"

#include <string>
#include <string_view>

namespace Engine::Encoding {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Two bytes per code unit, low byte first. An odd trailing byte of FromUtf16LeBytes' input becomes U+FFFD.
Bytes Utf16LeBytes(std::u16string_view text);
std::u16string FromUtf16LeBytes(ByteSpan bytes);

// One byte per UTF-8 byte; every byte above 0x7F becomes '?'.
Bytes AsciiBytes(std::string_view text);

bool IsValidUtf8(std::string_view text);

// Replaces every invalid sequence by U+FFFD; valid text comes back unchanged.
std::string SanitiseUtf8(std::string_view text);

} // namespace Engine::Encoding
