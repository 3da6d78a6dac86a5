// ITimeService: the game's clock over the trusted clock: a UTC "now" that a device clock set ahead does not
// move, named end-date timers that survive restarts, and two idle-coin dates. See TimeService.
#pragma once

#include "voskari/time_system/data/DateTime.h"

#include <optional>
#include <string_view>

namespace Services::Abstraction::TimeCenter {

class ITimeService
{
public:
    using DateTime = Voskari::TimeDomain::Data::DateTime;
    using TimeSpan = Voskari::TimeDomain::Data::TimeSpan;

    virtual ~ITimeService() = default;

    virtual bool IsTimeValid() const = 0;
    virtual bool HasRemoteTime() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Nothing for "no date".
    virtual std::optional<DateTime> DefaultIdleCoin() const = 0;
    virtual std::optional<DateTime> FestivalIdleCoin() const = 0;
    virtual TimeSpan RemainTime(std::string_view key) const = 0;
    virtual bool StartTime(std::string_view key, TimeSpan offset) = 0;
    virtual void UpdateTime(std::string_view key, TimeSpan offset) = 0;
    virtual void RefreshTime(std::string_view key, TimeSpan offset) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool EndTime(std::string_view key) = 0;
    virtual void UpdateIdelCoin(DateTime date) = 0;
    virtual void UpdateFestivalIdelCoin(DateTime date) = 0;
    virtual void ForceUpdateRemoteTime() = 0;
};

} // namespace Services::Abstraction::TimeCenter
