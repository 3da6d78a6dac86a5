// TutorialText: one text a tutorial shows, under its text key ("Tutorial_Roll") with the English text
// beside it. Resolve gives the text in the player's language through the lookup the localization service
// installs, and the English text while none is installed or the lookup has no entry for the key.
//
// The lookup is process-wide: whoever installs one removes it (SetLookup with an empty function) before
// what it calls goes away. Main thread.
#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tutorials {

struct TutorialText
{
    std::string Key;
    std::string Text;

    MORVESSA_JSON_FIELDS(Key, Text)
};

class TutorialTexts
{
public:
    using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

    static void SetLookup(Lookup lookup);
    static std::string Resolve(std::string_view key, std::string_view english);
    static std::string Resolve(const TutorialText& text) { return Resolve(text.Key, text.Text); }
};

} // namespace Tutorials
