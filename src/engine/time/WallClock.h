// WallClock: the device's UTC date and time, injectable so that dates (daily rewards, notifications,
// countdowns) can be tested. Code asks WallClock::Current().UtcNow(); the process uses the system clock
// unless a test or tool installs another with SetCurrent (which does not take ownership; pass nullptr to
// go back to the system clock). ManualWallClock is the test clock: it stands still until set or advanced.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace Engine {

class WallClock
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint UtcNow() const = 0;

    // Seconds since 1970-01-01 00:00:00 UTC.
    std::int64_t UnixSeconds() const
    {
        return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
    }

    static WallClock& Current();
    // Installs a clock (kept by reference: it must outlive its use); nullptr restores the system clock.
    static void SetCurrent(WallClock* clock);
};

class SystemWallClock final : public WallClock
{
public:
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

class ManualWallClock final : public WallClock
{
public:
    explicit ManualWallClock(TimePoint start = TimePoint{}) : _now(start) {}

    TimePoint UtcNow() const override
    {
        std::lock_guard lock(_mutex);
        return _now;
    }
    void Set(TimePoint now)
    {
        std::lock_guard lock(_mutex);
        _now = now;
    }
    void SetUnixSeconds(std::int64_t seconds) { Set(TimePoint{std::chrono::seconds(seconds)}); }
    void Advance(std::chrono::system_clock::duration by)
    {
        std::lock_guard lock(_mutex);
        _now += by;
    }

private:
    mutable std::mutex _mutex;
    TimePoint _now;
};

} // namespace Engine
