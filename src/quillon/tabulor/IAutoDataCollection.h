// The row list of a generated table, as its readers see it.
#pragma once

#include <vector>

namespace Quillon::Core::Tabulor::Abstraction {

template <class T>
class IAutoDataCollection
{
public:
    virtual ~IAutoDataCollection() = default;

    // The rows themselves, not a copy; read them, do not change them.
    virtual const std::vector<T>& Items() const = 0;
    virtual const std::vector<T>& GetItems() const = 0;
};

} // namespace Quillon::Core::Tabulor::Abstraction
