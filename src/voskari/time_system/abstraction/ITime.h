// ITime: the trusted clock. See TimeSystem.
#pragma once

#include "voskari/time_system/abstraction/IDateTimeApi.h"
#include "voskari/time_system/abstraction/ITimeData.h"
#include "voskari/time_system/data/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Voskari::TimeDomain::Abstraction {

// Connects remote time sources, a trusted date and a table of named end dates behind one
// interface. Sources are registered first, then UpdateBaseTime starts a refresh whose answer
// arrives later, so BaseUtcNow may still follow the device clock right after that call. TimeOffset
// measures entries against BaseUtcNow.
class ITime
{
public:
    virtual ~ITime() = default;

    virtual bool IsBaseTimeValid() const = 0;
    // Empty until a source has answered with success, and empty again after ClearRemoteDate.
    virtual std::optional<Data::DateTime> RemoteDateTime() const = 0;
    virtual Data::DateTime BaseUtcNow() const = 0;
    virtual void RegisterTimeUpdateApi(std::shared_ptr<IDateTimeApi> item) = 0;
    virtual void OverrideMinDate(Data::DateTime minDate) = 0;
    virtual void MentionTime(std::string_view id, std::shared_ptr<ITimeData> data) = 0;
    virtual Data::TimeSpan TimeOffset(std::string_view key) const = 0;
    virtual bool AddNewTime(std::string_view key, std::shared_ptr<ITimeData> data) = 0;
    virtual bool UpdateTime(std::string_view key, Data::TimeSpan offset) = 0;
    virtual bool UpdateTime(std::string_view key, Data::DateTime date) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<Data::DateTime> FindDate(std::string_view key) const = 0;
    virtual void UpdateBaseTime(bool isForce, int retryCount) = 0;
    virtual void ClearRemoteDate() = 0;
};

} // namespace Voskari::TimeDomain::Abstraction
