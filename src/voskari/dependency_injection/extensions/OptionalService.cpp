/*
 * Composes a missing service's warning and logs it once per note.
 */
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include "engine/log/Log.h"

namespace Voskari::DependencyInjection {

NullObjectNote::NullObjectNote(std::string_view service, std::string_view consequence)
    : _text(std::string(service) + " is missing: " + std::string(consequence))
{}

void NullObjectNote::Say() const
{
    // If Warning throws, the flag stays unset and the next call retries.
    std::call_once(_said, [this] { Engine::Log::Warning(_text); });
}

} // namespace Voskari::DependencyInjection
