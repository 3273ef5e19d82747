/*
 * Works out from the device's clock whether the weekend sale is on, and formats countdowns to its
 * end or its next start. Both countdowns go through TimeUntil and Next.
 */
#include "events/SaleManager.h"

namespace tibba::SaleManager {
namespace {

constexpr int DAYS_IN_WEEK = 7;

TimeSpan TimeUntil(DayOfWeek day) {
    const DateTime now = DateTime::Now();
    // Starting from midnight makes the target the start of that day: Saturday 18:30 to Monday
    // leaves 1 day 05:30:00.
    return Next(now.Date(), day) - now;
}

std::string CountdownText(TimeSpan span, std::string_view daysWord) {
    return fmt::format("{} {} {:02}:{:02}:{:02}", span.Days(), daysWord, span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace

bool IsSaleDay() {
    const DayOfWeek today = DateTime::Now().Weekday();
    return today == DayOfWeek::Saturday || today == DayOfWeek::Sunday;
}

DateTime Next(DateTime curr, DayOfWeek dayOfWeek) {
    const int days = static_cast<int>(dayOfWeek) - static_cast<int>(curr.Weekday());
    // Saturday to Monday is 1 - 6 = -5, so 2 days; the same weekday gives 0, so 7.
    return curr.AddDays(days > 0 ? days : days + DAYS_IN_WEEK);
}

std::string TimeUntilSaleEnd() {
    const TimeSpan left = TimeUntil(DayOfWeek::Monday);
    return CountdownText(left, left.Days() == 1 ? "DAY" : "DAYS");
}

std::string TimeUntilNextSale() {
    return CountdownText(TimeUntil(DayOfWeek::Saturday), "DAYS");
}

}  // namespace tibba::SaleManager
