/*
 * Runs a refresh as a chain: UpdateBaseTime sets the retry count, AskNext sends one request, and
 * UpdateBaseTimeDone stores the answer, asks again or reports the end through Raise.
 * _isCheckingTime ties them together: it stays set from a request until its answer and keeps a
 * second request from starting. The stored _minDataTime feeds BaseUtcNow, which TimeOffset and the
 * offset form of UpdateTime take as their now, so a new trusted date can shift remaining times
 * without touching an entry.
 */
#include "voskari/time_system/core/TimeSystem.h"

#include "engine/net/Reachability.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <stdexcept>

namespace Voskari::TimeDomain::Core {

using Data::DateTime;
using Data::ETimeUpdateState;
using Data::TimeSpan;

TimeSystem::TimeSystem(const Abstraction::ITimeSystemConfig* config)
    : _self(std::make_shared<TimeSystem*>(this))
{
    if (config != nullptr) {
        _remoteAndStaticThreshold = config->RemoteAndStaticTimeThreshold();
    }
}

TimeSystem::~TimeSystem() = default;

void TimeSystem::AddOnTimeUpdate(TimeUpdated handler)
{
    // Raise calls handlers without testing them, so an empty one is kept out here.
    if (handler.IsEmpty()) {
        return;
    }
    std::lock_guard lock(_handlersLock);
    _onTimeUpdate.push_back(std::move(handler));
}

void TimeSystem::RemoveOnTimeUpdate(const TimeUpdated& handler)
{
    std::lock_guard lock(_handlersLock);
    // Removes the first match only: a handler added twice is still called once per raise
    // afterwards.
    const auto found = std::find(_onTimeUpdate.begin(), _onTimeUpdate.end(), handler);
    if (found != _onTimeUpdate.end()) {
        _onTimeUpdate.erase(found);
    }
}

void TimeSystem::Raise(ETimeUpdateState state)
{
    // Handlers run on a copy with the lock released, because one that adds or removes a handler
    // would otherwise lock the same non-recursive mutex again. A handler removed during a raise
    // may therefore still get that call.
    std::vector<TimeUpdated> handlers;
    {
        std::lock_guard lock(_handlersLock);
        handlers = _onTimeUpdate;
    }
    for (const TimeUpdated& handler : handlers) {
        handler(state);
    }
}

bool TimeSystem::IsBaseTimeValid() const
{
    // With the threshold at -30, a device 10 s past the trusted date gives -10 and is valid; 40 s
    // past gives -40 and is not, and BaseUtcNow then returns the trusted date.
    return _minDataTime && _minDataTime->SecondsSince(DateTime::UtcNow()) > _remoteAndStaticThreshold;
}

DateTime TimeSystem::BaseUtcNow() const
{
    const DateTime device = DateTime::UtcNow();
    if (_minDataTime && _minDataTime->SecondsSince(device) <= _remoteAndStaticThreshold) {
        return *_minDataTime;
    }
    return device;
}

void TimeSystem::RegisterTimeUpdateApi(std::shared_ptr<Abstraction::IDateTimeApi> item)
{
    // AskNext calls a source without a null check, so null never enters the list.
    if (item != nullptr) {
        _apiList.push_back(std::move(item));
    }
}

void TimeSystem::OverrideMinDate(DateTime minDate)
{
    if (_minDataTime && minDate > *_minDataTime) {
        _minDataTime = minDate;
    }
}

void TimeSystem::ClearRemoteDate()
{
    _minDataTime.reset();
    _lastValidOnlineDate.reset();
}

void TimeSystem::MentionTime(std::string_view id, std::shared_ptr<Abstraction::ITimeData> data)
{
    if (id.empty()) {
        return;
    }
    if (!_startTimeTable.try_emplace(std::string(id), std::move(data)).second) {
        throw std::invalid_argument(
            fmt::format("An item with the same key has already been added. Key: {0}", id));
    }
}

bool TimeSystem::AddNewTime(std::string_view key, std::shared_ptr<Abstraction::ITimeData> data)
{
    return _startTimeTable.try_emplace(std::string(key), std::move(data)).second;
}

bool TimeSystem::HasKey(std::string_view key) const
{
    return _startTimeTable.contains(key);
}

std::optional<DateTime> TimeSystem::FindDate(std::string_view key) const
{
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end() || found->second == nullptr) {
        return std::nullopt;
    }
    return found->second->EndDate();
}

TimeSpan TimeSystem::TimeOffset(std::string_view key) const
{
    // A null entry counts as unknown here, although HasKey answers true for it. The -1 s result
    // equals that of an entry which ended a second ago, so only HasKey or FindDate can tell them
    // apart.
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end() || found->second == nullptr) {
        return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(-1));
    }
    return found->second->EndDate() - BaseUtcNow();
}

bool TimeSystem::UpdateTime(std::string_view key, TimeSpan offset)
{
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end() || found->second == nullptr) {
        return false;
    }
    found->second->SetEndDate(BaseUtcNow() + offset);
    return true;
}

bool TimeSystem::UpdateTime(std::string_view key, DateTime date)
{
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end() || found->second == nullptr) {
        return false;
    }
    found->second->SetEndDate(date);
    return true;
}

void TimeSystem::UpdateBaseTime(bool isForce, int retryCount)
{
    if (_isCheckingTime) {
        if (isForce) {
            _retryCount = retryCount;
        }
        return;
    }
    _retryCount = retryCount;
    AskNext();
}

void TimeSystem::AskNext()
{
    if (!Engine::Net::Reachability::IsReachable()) {
        Raise(ETimeUpdateState::NoInternet);
        return;
    }
    if (_apiList.empty()) {
        Raise(ETimeUpdateState::Failed);
        return;
    }
    // Set before the call, since a source that answers inside GetDateTime clears it in
    // UpdateBaseTimeDone; setting it afterwards would leave it stuck on true.
    _isCheckingTime = true;
    if (_apiIndex >= _apiList.size()) {
        _apiIndex = 0;
    }
    const std::shared_ptr<Abstraction::IDateTimeApi> api = _apiList[_apiIndex];
    api->GetDateTime([self = std::weak_ptr<TimeSystem*>(_self)](bool success, DateTime utc) {
        if (const auto alive = self.lock()) {
            (*alive)->UpdateBaseTimeDone(success, utc);
        }
    });
}

void TimeSystem::UpdateBaseTimeDone(bool success, DateTime utc)
{
    _apiIndex = _apiIndex + 1 >= _apiList.size() ? 0 : _apiIndex + 1;
    _isCheckingTime = false;
    if (success) {
        if (!_lastValidOnlineDate || utc > *_lastValidOnlineDate) {
            _lastValidOnlineDate = utc;
            _minDataTime = utc;
        }
        _retryCount = 0;
        Raise(_minDataTime ? ETimeUpdateState::Success : ETimeUpdateState::Failed);
        return;
    }
    // A count of 3 allows three requests: failures lower it to 2 and 1, which ask again, then to
    // 0, which reports. Counts of 0 and 1 both give a single request.
    --_retryCount;
    if (_retryCount > 0) {
        AskNext();
    } else {
        Raise(ETimeUpdateState::Failed);
    }
}

} // namespace Voskari::TimeDomain::Core
