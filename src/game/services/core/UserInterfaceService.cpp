/*
 * Splices the highlighted number into every placeholder of a card text, copying the text between
 * them unchanged.
 */
#include "game/services/core/UserInterfaceService.h"

#include "engine/text/InvariantNumber.h"

#include <fmt/format.h>

namespace Services::Core {

std::string UserInterfaceService::GetFormattedText(std::string_view description, float value) const
{
    const std::string replacement =
        fmt::format("<size=120%><color=#0D9200>{0}</color></size>", Engine::InvariantNumber::Format(value));
    std::string result;
    result.reserve(description.size() + replacement.size());
    // Marks the first character not yet copied. In "Deal {value} damage" the match is at 5, so
    // "Deal " is copied and this moves to 12, just past the placeholder.
    std::size_t from = 0;
    for (std::size_t at = description.find(VALUE_PLACEHOLDER); at != std::string_view::npos;
         at = description.find(VALUE_PLACEHOLDER, from)) {
        result.append(description, from, at - from);
        result += replacement;
        from = at + VALUE_PLACEHOLDER.size();
    }
    // Copies the tail, or the whole description when nothing matched.
    result.append(description, from);
    return result;
}

} // namespace Services::Core
