// The error of a dependency cycle: a chain of constructor arguments that comes back to a type whose
// creation is still in progress. Nothing of the cycle is created.
#pragma once

#include <stdexcept>
#include <typeindex>

namespace Voskari::DependencyInjection::Data {

class CircleDependencyException : public std::logic_error
{
public:
    // firstType opened the chain of creations; argumentType is the parameter type that closed the cycle.
    CircleDependencyException(std::type_index firstType, std::type_index argumentType);
};

} // namespace Voskari::DependencyInjection::Data
