/*
 * Converts between DateTime, a count of milliseconds since 1 January of the year 1, and the date
 * library's time points, which do the calendar work. Calendar parts are read through ToMoment and
 * DayOf, and results come back through FromMoment. FromMoment and the Add methods all go through
 * operator+, which keeps the count between FIRST and LAST.
 */
#include "engine/base/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/Device.h"

namespace engine {
namespace {

using std::chrono::milliseconds;
using Moment = date::sys_time<milliseconds>;

constexpr int LAST_YEAR = 9999;
constexpr int DAYS_IN_WEEK = 7;
constexpr Moment FIRST = date::sys_days(date::year(1) / 1 / 1);
constexpr Moment LAST = date::sys_days(date::year(LAST_YEAR + 1) / 1 / 1) - milliseconds(1);

Moment ToMoment(DateTime time) {
    return FIRST + milliseconds((time - DateTime::Min()).TotalMilliseconds());
}

DateTime FromMoment(Moment moment) {
    // The detour through double loses nothing: the whole range is about 3.2e14 ms, well below
    // 2^53.
    return DateTime::Min() + TimeSpan::FromMilliseconds(static_cast<double>((moment - FIRST).count()));
}

date::sys_days DayOf(DateTime time) {
    return date::floor<date::days>(ToMoment(time));
}

bool IsBetween(int value, int min, int max) {
    return value >= min && value <= max;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double LONGEST = 1e15;
    // Not-a-number is tested first because clamp would let it through and llround has no defined
    // result for it. The limit leaves ample room in 64 bits for adding spans.
    return TimeSpan(std::isnan(milliseconds) ? 0 : std::llround(std::clamp(milliseconds, -LONGEST, LONGEST)));
}

std::string TimeSpan::ToString() const {
    // The parts of a negative span are themselves negative, so the sign is written once and the
    // positive span formatted.
    if (m_milliseconds < 0) return "-" + TimeSpan(-m_milliseconds).ToString();
    const std::string days = Days() > 0 ? fmt::format("{}.", Days()) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, Hours(), Minutes(), Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before the day because DaysInMonth needs a valid one.
    if (!IsBetween(year, 1, LAST_YEAR) || !IsBetween(month, 1, 12) || !IsBetween(day, 1, DaysInMonth(year, month)) ||
        !IsBetween(hour, 0, 23) || !IsBetween(minute, 0, 59) || !IsBetween(second, 0, 59)) {
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = FromMoment(date::sys_days(date::year(year) / month / day)).AddHours(hour).AddSeconds(minute * 60 + second);
}

DateTime DateTime::Now() {
    return Device::Current().LocalTime();
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((date::year(year) / month / date::last).day()));
}

std::string DateTime::ToString() const {
    return Format("%FT%T");
}

std::string DateTime::Format(const char* pattern) const {
    // Without the floor to whole seconds, %T would print the milliseconds too.
    return date::format(std::locale::classic(), pattern, date::floor<std::chrono::seconds>(ToMoment(*this)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const char* pattern : {"%FT%T", "%F"}) {
        std::istringstream stream{std::string(text)};
        stream.imbue(std::locale::classic());
        date::sys_seconds moment;
        date::from_stream(stream, pattern, moment);
        // "%F" alone would accept the front of "2026-06-02Tjunk"; requiring the end of the text
        // rejects it. fail() comes before peek(), which can itself set the fail bit at the end.
        const bool isWhole = !stream.fail() && stream.peek() == std::istringstream::traits_type::eof();
        if (isWhole && moment >= FIRST && moment <= LAST) return FromMoment(moment);
    }
    return std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    // c_encoding counts from Sunday as 0, which is the order of DayOfWeek.
    return static_cast<DayOfWeek>(date::weekday(DayOf(*this)).c_encoding());
}

int DateTime::WeekOfYear() const {
    // The difference of two weekdays is 0 to 6, so this steps back to the Monday of the same week.
    // Thursday 1 January 2026 goes to 29 December 2025, day 363, and (363 - 1) / 7 + 1 gives week
    // 52.
    const DateTime monday = AddDays(-(date::weekday(DayOf(*this)) - date::Monday).count());
    return (monday.DayOfYear() - 1) / DAYS_IN_WEEK + 1;
}

DateTime DateTime::Date() const {
    return FromMoment(DayOf(*this));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime later;
    // ToMoment and the calendar parts rely on this range. One day after 31 December 9999 stays at
    // LAST, the final millisecond of that year.
    later.m_sinceMin = std::clamp(m_sinceMin + span, TimeSpan(), TimeSpan((LAST - FIRST).count()));
    return later;
}

}  // namespace engine
