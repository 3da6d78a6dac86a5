// ITimeSystemConfig: the trusted clock's configuration.
#pragma once

#include <cstdint>

namespace Voskari::TimeDomain::Abstraction {

class ITimeSystemConfig
{
public:
    virtual ~ITimeSystemConfig() = default;

    // Seconds of (trusted date - device now) at or below which the trusted date wins; negative means the
    // device clock must run that far past the trusted date.
    virtual std::int32_t RemoteAndStaticTimeThreshold() const = 0;
};

} // namespace Voskari::TimeDomain::Abstraction
