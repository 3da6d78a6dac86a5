/*
 * Turns a type_index into readable text: FullName demangles through the C++ ABI, and SimpleName
 * cuts the namespaces off that result.
 */
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Voskari::DependencyInjection::Extensions {

std::string FullName(std::type_index type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    return demangled.get();
}

std::string SimpleName(std::type_index type)
{
    const std::string full = FullName(type);
    // The last "::" outside template arguments ends the namespaces.
    std::size_t start = 0;
    int depth = 0;
    // Colons inside template arguments are skipped by depth: a::B<c::D> sets start to 3 and gives
    // B<c::D>.
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace Voskari::DependencyInjection::Extensions
