// IDateTimeApi: a remote source of the current UTC time. GetDateTime answers later, on the main thread,
// through the callback: success and the date, or failure (with the device's now). The source must not
// call back once it is destroyed.
#pragma once

#include "voskari/time_system/data/DateTime.h"

#include <functional>

namespace Voskari::TimeDomain::Abstraction {

class IDateTimeApi
{
public:
    using Answer = std::function<void(bool success, Data::DateTime utc)>;

    virtual ~IDateTimeApi() = default;

    virtual void GetDateTime(Answer currentDateTime) = 0;
};

} // namespace Voskari::TimeDomain::Abstraction
