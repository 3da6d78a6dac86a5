// ITimeData: a named end date kept by the trusted clock.
#pragma once

#include "voskari/time_system/data/DateTime.h"

namespace Voskari::TimeDomain::Abstraction {

class ITimeData
{
public:
    virtual ~ITimeData() = default;

    virtual Data::DateTime EndDate() const = 0;
    virtual void SetEndDate(Data::DateTime endDate) = 0;
};

} // namespace Voskari::TimeDomain::Abstraction
