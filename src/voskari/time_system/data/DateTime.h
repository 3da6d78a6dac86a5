// DateTime: a UTC date and time as 100 ns ticks since 0001-01-01 00:00:00, from 0001-01-01 to
// 9999-12-31 23:59:59.9999999 (MaxValue). This range does not fit a nanosecond clock, so dates stay in
// ticks and meet the device clock only through FromTimePoint. Arithmetic saturates at both ends.
//
// The 64-bit binary form (ToBinary/FromBinary) is the saved form: the ticks in the low 62 bits and the
// kind in the top two (1: UTC). FromBinary takes any kind's ticks as they stand and refuses a value whose
// ticks lie outside the range.
//
// Parse reads ISO 8601 text: "YYYY-MM-DDTHH:MM:SS" (or a blank for the T; the seconds may be left out),
// optional fraction of up to seven digits (more are cut), then "Z", "+HH:MM"/"-HH:MM" (the result is
// converted to UTC) or nothing (taken as UTC). Anything else, an impossible date or one outside the range,
// gives nothing.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace Voskari::TimeDomain::Data {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class DateTime
{
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    // Ticks outside the range are clamped to it.
    static constexpr DateTime FromTicks(std::int64_t ticks)
    {
        return DateTime(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks));
    }
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);
    // Nothing outside the range.
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    static std::optional<DateTime> Parse(std::string_view text);
    // The device's UTC now (through the injectable wall clock).
    static DateTime UtcNow();

    constexpr std::int64_t Ticks() const { return _ticks; }
    std::int64_t ToBinary() const { return _ticks | (std::int64_t{1} << 62); }
    // "YYYY-MM-DDTHH:MM:SS.fffffffZ"
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    // this - other, in seconds.
    double SecondsSince(DateTime other) const
    {
        return static_cast<double>(_ticks - other._ticks) / static_cast<double>(TicksPerSecond);
    }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    explicit constexpr DateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

// Seconds (finite, any size) as a span, saturating at the span's range.
TimeSpan SecondsSpan(double seconds);

} // namespace Voskari::TimeDomain::Data
