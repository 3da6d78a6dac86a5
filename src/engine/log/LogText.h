// How a log line's text is shown outside the game. Messages may carry the in-game console's rich-text
// tags (<color=#00FF00>, </color>, <size=...>, </size>, <b>, </b>, <i>, </i>); the game's own displays
// keep them, while the log file and a plain standard error drop them, and a terminal gets ANSI escapes
// instead: a #RGB, #RRGGBB or #RRGGBBAA colour as a 24-bit foreground (a named or unreadable colour
// keeps the colour around it), bold and italic as such, sizes dropped. A closing tag ends the innermost
// open tag of its kind and one with nothing open is dropped. Anything else in angle brackets is text.
#pragma once

#include <string>
#include <string_view>

namespace Engine::LogText {

// The text without its rich-text tags.
std::string Plain(std::string_view text);

// The text with its tags turned into ANSI escapes; ends with a reset when it set anything.
std::string Ansi(std::string_view text);

} // namespace Engine::LogText
