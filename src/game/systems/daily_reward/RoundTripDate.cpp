/*
 * Converts between clock instants and UTC date text, and cuts an instant to its midnight. Format
 * splits the instant into a day number and the ticks within that day, and CivilFromDays turns the
 * day number into a date. Parse goes the other way: Digits and Expect read the text through a
 * shared cursor that moves only on success, and DaysFromCivil gives the day number from which the
 * tick count is rebuilt. Both day conversions count years from 1 March, which puts the leap day at
 * the end of the counted year.
 */
#include "game/systems/daily_reward/RoundTripDate.h"

#include <cctype>
#include <cstdint>
#include <fmt/format.h>

namespace Systems::DailyReward::RoundTripDate {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // January and February belong to the previous counted year, as its last two months.
    year -= month <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first: year -1 becomes -400 /
    // 400, era -1, and yearOfEra stays within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May. Adding -3 to the unsigned month wraps round to the right value.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 gives 584388 and dayOfEra is
    // 135080, which together make 719468, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct Civil
{
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil, using the same eras and March-based years.
Civil CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Leap days are taken out before dividing by 365: day 1460, the last of the first four years,
    // gives (1460 - 1) / 365 = 3, where a plain division would already give 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// The month must be 1 to 12, as it indexes the table.
unsigned DaysInMonth(std::int64_t year, unsigned month)
{
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value)
{
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        // The cast matters because isdigit is undefined for negative char values other than EOF.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    // A failed read leaves the cursor where it was, though value may hold part of a number.
    at += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c)
{
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::string Format(TimePoint instant)
{
    // Floor keeps instants before 1970 right: one tick before the epoch is day -1 with
    // 863,999,999,999 ticks in it, written as 1969-12-31T23:59:59.9999999Z.
    const Ticks ticks = std::chrono::floor<Ticks>(instant.time_since_epoch());
    const std::int64_t days = std::chrono::floor<Days>(ticks).count();
    const Ticks inDay = ticks - std::chrono::duration_cast<Ticks>(Days(days));
    const std::int64_t t = inDay.count();
    const Civil date = CivilFromDays(days);
    const std::int64_t seconds = t / 10'000'000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", date.year, date.month, date.day,
                       seconds / 3600, seconds / 60 % 60, seconds % 60, t % 10'000'000);
}

std::optional<TimePoint> Parse(std::string_view text)
{
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !Digits(text, at, 2, second)) {
        return std::nullopt;
    }
    // The month range is tested before DaysInMonth is called, and the short circuit keeps a bad
    // month away from its table.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, at, '.')) {
        int digits = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            if (digits < 7) {
                fraction = fraction * 10 + (text[at] - '0');
            }
            ++digits;
            ++at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Short fractions are scaled up to ticks: ".25" reads as 25 and becomes 2,500,000.
        for (int i = digits; i < 7; ++i) {
            fraction *= 10;
        }
    }
    std::int64_t offsetMinutes = 0;
    if (at < text.size()) {
        // Nothing is left to do for "Z": Expect has already consumed it and the offset stays zero.
        if (Expect(text, at, 'Z')) {
        } else if (text[at] == '+' || text[at] == '-') {
            const int sign = text[at] == '-' ? -1 : 1;
            ++at;
            int offsetHours = 0, offsetMinute = 0;
            if (!Digits(text, at, 2, offsetHours)) {
                return std::nullopt;
            }
            // The result is ignored because the colon is optional.
            Expect(text, at, ':');
            if (!Digits(text, at, 2, offsetMinute) || offsetHours > 14 || offsetMinute > 59) {
                return std::nullopt;
            }
            // The sign covers hours and minutes alike, so "-05:30" gives -330. The offset is
            // subtracted below, which turns 10:00+01:00 into 09:00 UTC.
            offsetMinutes = sign * (offsetHours * 60 + offsetMinute);
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const Ticks ticks =
        std::chrono::duration_cast<Ticks>(Days(days)) +
        std::chrono::duration_cast<Ticks>(std::chrono::seconds(hour * 3600 + minute * 60 + second)) +
        Ticks(fraction) - std::chrono::duration_cast<Ticks>(std::chrono::minutes(offsetMinutes));
    // The system clock's range (about 1678 to 2262 with nanosecond ticks) bounds what can be held.
    const Ticks lowest = std::chrono::ceil<Ticks>(TimePoint::min().time_since_epoch());
    const Ticks highest = std::chrono::floor<Ticks>(TimePoint::max().time_since_epoch());
    // The check is made in ticks, before the conversion to the clock's own unit, which could
    // overflow. The limits are rounded inwards so that a value equal to either one still fits.
    if (ticks < lowest || ticks > highest) {
        return std::nullopt;
    }
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(ticks));
}

// Floor gives the earlier midnight for instants before 1970 too, where truncation would give the
// later one.
TimePoint StartOfDay(TimePoint instant)
{
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
        std::chrono::floor<Days>(instant.time_since_epoch())));
}

} // namespace Systems::DailyReward::RoundTripDate
