/*
 * Keeps one process-wide lookup and resolves text keys through it, with the English text as the
 * fallback.
 */
#include "game/tutorials/TutorialText.h"

#include <utility>

namespace Tutorials {

namespace {

TutorialTexts::Lookup& CurrentLookup()
{
    static TutorialTexts::Lookup lookup;
    return lookup;
}

} // namespace

void TutorialTexts::SetLookup(Lookup lookup)
{
    CurrentLookup() = std::move(lookup);
}

std::string TutorialTexts::Resolve(std::string_view key, std::string_view english)
{
    if (const Lookup& lookup = CurrentLookup(); lookup && !key.empty()) {
        // An empty translation counts as a missing one, so the player sees English rather than a
        // blank.
        if (std::optional<std::string> text = lookup(key); text.has_value() && !text->empty()) {
            return *std::move(text);
        }
    }
    return std::string(english);
}

} // namespace Tutorials
