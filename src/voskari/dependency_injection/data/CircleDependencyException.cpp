/*
 * Composes the message during construction from both types' readable names, so whoever catches the
 * error can print what() without having to look up either type again.
 */
#include "voskari/dependency_injection/data/CircleDependencyException.h"

#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <fmt/format.h>

namespace Voskari::DependencyInjection::Data {

CircleDependencyException::CircleDependencyException(std::type_index firstType, std::type_index argumentType)
    : std::logic_error(fmt::format("There are circle dependency reference between type {0} & {1}",
                                   Extensions::FullName(firstType), Extensions::FullName(argumentType)))
{}

} // namespace Voskari::DependencyInjection::Data
