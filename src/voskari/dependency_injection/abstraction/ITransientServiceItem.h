// ITransientServiceItem: a transient registration as the build prepares it.
#pragma once

#include <string_view>

namespace Voskari::DependencyInjection::Abstraction {

class ITransientServiceItem
{
public:
    virtual ~ITransientServiceItem() = default;

    // Prepares the record with the collection's initialisation-method name. Only touches the record itself,
    // so records may be prepared in parallel.
    virtual void SetupParams(std::string_view initMethodName) = 0;
};

} // namespace Voskari::DependencyInjection::Abstraction
