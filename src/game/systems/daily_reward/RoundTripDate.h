// RoundTripDate: dates as the round-trip text the saved models keep, always in UTC:
// "2027-01-04T23:55:00.1234567Z" (seven fractional digits, ticks of 100 ns, and "Z").
//
// Parse also takes the forms such a text may come in from elsewhere: fewer or no fractional digits (more
// than seven are cut), and an offset ("+01:00", "-0530") instead of "Z", which is taken off so that the
// result is UTC; a text without either is read as UTC. Anything else (an impossible date or time, trailing
// characters, an instant outside what the system clock can hold) gives nothing.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Systems::DailyReward::RoundTripDate {

using TimePoint = std::chrono::system_clock::time_point;

std::string Format(TimePoint instant);
std::optional<TimePoint> Parse(std::string_view text);

// The start of the instant's UTC day (midnight).
TimePoint StartOfDay(TimePoint instant);

} // namespace Systems::DailyReward::RoundTripDate
