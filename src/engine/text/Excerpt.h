// Excerpt: a short, printable piece of outside text for a message (a bad script token, a command-line
// value), so that an error never echoes megabytes or puts raw control bytes on a terminal. The text is
// cut after maxBytes bytes (at a character boundary) with "..." and the total length; printable ASCII and
// well-formed UTF-8 letters stay as they are; a control character, a C1 control, a stray or malformed
// byte, a backslash and a double quote are escaped (\n, \t, \r, \\, \", \xNN).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

std::string Excerpt(std::string_view text, std::size_t maxBytes = 40);

// The excerpt in double quotes, the cut mark after the closing quote.
std::string QuotedExcerpt(std::string_view text, std::size_t maxBytes = 40);

} // namespace Engine
