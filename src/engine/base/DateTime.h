#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A length of time, to the millisecond. Saturates at some 30,000 years.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The parts of the span: 1 day 2 hours has Days() 1 and Hours() 2. Negative for a negative span.
    int Days() const { return static_cast<int>(m_milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(m_milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(m_milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(m_milliseconds / 1000 % 60); }

    std::int64_t TotalMilliseconds() const { return m_milliseconds; }
    double TotalSeconds() const { return static_cast<double>(m_milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// "[-][d.]hh:mm:ss"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_milliseconds + other.m_milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_milliseconds - other.m_milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;
    explicit constexpr TimeSpan(std::int64_t milliseconds) : m_milliseconds(milliseconds) {}
    std::int64_t m_milliseconds = 0;
};

/// A moment on the device's local calendar, from the year 1 to 9999; arithmetic stops at those ends.
class DateTime {
public:
    /// The minimum date: 1 January of the year 1.
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static constexpr DateTime Min() { return {}; }
    static int DaysInMonth(int year, int month);

    /// "2026-06-02T10:00:00", whatever the locale.
    std::string ToString() const;
    /// With a strftime pattern, in English.
    std::string Format(const char* pattern) const;
    /// Reads what ToString writes, or a date alone.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    /// Weeks start on Monday, and week 1 is the year's first full one; earlier days belong to last year's last week.
    int WeekOfYear() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return m_sinceMin - other.m_sinceMin; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan m_sinceMin;
};

}  // namespace engine
