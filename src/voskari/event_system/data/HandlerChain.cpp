/*
 * Turns a type's mangled name into readable text, or returns it unchanged when demangling fails.
 */
#include "voskari/event_system/data/HandlerChain.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Voskari::EventDomain::Data {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free; the returned string is a copy.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled != nullptr)
        return demangled.get();
    return type.name();
}

} // namespace Voskari::EventDomain::Data
