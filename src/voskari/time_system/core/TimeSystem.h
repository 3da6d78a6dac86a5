// TimeSystem: the trusted clock. It asks the registered remote time sources for the UTC time, one at a
// time and in turn, keeps the newest accepted answer as the trusted date, and answers a "now" that a
// device clock set ahead cannot push past it. It also keeps a table of named end dates (ITimeData, shared
// with whoever saves them) and their remaining time against that "now".
//
// - BaseUtcNow: the trusted date when there is one and (trusted - device now) is at most the threshold
//   (-30 s unless configured: the device clock runs 30 s or more past the trusted date); else the device's
//   now. IsBaseTimeValid: a trusted date exists and (trusted - device now) is above the threshold.
// - OverrideMinDate moves an existing trusted date forward only.
// - UpdateBaseTime(isForce, retryCount): while a request is out only a forced call changes the retry count.
//   Otherwise, without network reachability, OnTimeUpdate(NoInternet) and nothing is asked; with no source
//   registered, OnTimeUpdate(Failed) and no request is left pending; else the next source is asked. On its
//   answer the next call moves on to the source after it. An answer later than the newest accepted one
//   becomes the trusted date; a success is reported (Success) only while a trusted date exists. A failure
//   lowers the retry count and asks the next source at once while the count is above 0, else reports
//   Failed.
// - ClearRemoteDate forgets the trusted date and the newest accepted answer, so the next honest answer is
//   accepted even if an earlier one ran ahead.
// - MentionTime adds an entry and throws std::invalid_argument for an id already present; AddNewTime
//   answers false for one. TimeOffset of an unknown key is -1 s.
//
// OnTimeUpdate handlers are added and removed under a lock (any thread) and called with a copy of the
// list. Everything else is main-thread only; the sources answer on the main thread, and an answer that
// arrives after the clock is gone is dropped.
#pragma once

#include "engine/delegate/Delegate.h"
#include "voskari/time_system/abstraction/ITime.h"
#include "voskari/time_system/abstraction/ITimeSystemConfig.h"
#include "voskari/time_system/data/ETimeUpdateState.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Voskari::TimeDomain::Core {

class TimeSystem final : public Abstraction::ITime
{
public:
    using TimeUpdated = Engine::Delegate<void(Data::ETimeUpdateState)>;

    static constexpr int DEFAULT_THRESHOLD = -30;

    // config may be null (the default threshold); it is read once.
    explicit TimeSystem(const Abstraction::ITimeSystemConfig* config = nullptr);
    ~TimeSystem() override;
    TimeSystem(const TimeSystem&) = delete;
    TimeSystem& operator=(const TimeSystem&) = delete;

    void AddOnTimeUpdate(TimeUpdated handler);
    void RemoveOnTimeUpdate(const TimeUpdated& handler);

    bool IsBaseTimeValid() const override;
    std::optional<Data::DateTime> RemoteDateTime() const override { return _minDataTime; }
    Data::DateTime BaseUtcNow() const override;
    void RegisterTimeUpdateApi(std::shared_ptr<Abstraction::IDateTimeApi> item) override;
    void OverrideMinDate(Data::DateTime minDate) override;
    void MentionTime(std::string_view id, std::shared_ptr<Abstraction::ITimeData> data) override;
    Data::TimeSpan TimeOffset(std::string_view key) const override;
    bool AddNewTime(std::string_view key, std::shared_ptr<Abstraction::ITimeData> data) override;
    bool UpdateTime(std::string_view key, Data::TimeSpan offset) override;
    bool UpdateTime(std::string_view key, Data::DateTime date) override;
    bool HasKey(std::string_view key) const override;
    std::optional<Data::DateTime> FindDate(std::string_view key) const override;
    void UpdateBaseTime(bool isForce, int retryCount) override;
    void ClearRemoteDate() override;

    bool IsUpdateingTime() const { return _isCheckingTime; }
    int RemoteAndStaticThreshold() const { return _remoteAndStaticThreshold; }
    int RetryCount() const { return _retryCount; }

private:
    void AskNext();
    void UpdateBaseTimeDone(bool success, Data::DateTime utc);
    void Raise(Data::ETimeUpdateState state);

    std::map<std::string, std::shared_ptr<Abstraction::ITimeData>, std::less<>> _startTimeTable;
    std::vector<std::shared_ptr<Abstraction::IDateTimeApi>> _apiList;
    std::optional<Data::DateTime> _minDataTime;
    bool _isCheckingTime = false;
    int _retryCount = 0;
    std::size_t _apiIndex = 0;
    std::optional<Data::DateTime> _lastValidOnlineDate;
    int _remoteAndStaticThreshold = DEFAULT_THRESHOLD;
    std::shared_ptr<TimeSystem*> _self; // answers hold it weakly

    std::mutex _handlersLock;
    std::vector<TimeUpdated> _onTimeUpdate;
};

} // namespace Voskari::TimeDomain::Core
