/*
 * Builds the full list of the game's reminders and hands it over in one go whenever the game is
 * paused. SetUpNotifications empties m_scheduled, three methods add to it through Schedule, and
 * ReplaceAll passes the result to the client. Reminders with a fixed text repeat by themselves,
 * while those that name a costume are laid out week by week.
 */
#include "services/ShowNotification.h"

#include "content/CharacterData.h"
#include "content/RemoteConfigData.h"
#include "core/QFUtility.h"
#include "events/TTDailyEvents.h"

namespace tibba {
namespace {

// These are repeat intervals in days, with 0 for no repeat. WEEKLY also spaces the costume
// reminders that are scheduled one by one.
constexpr int ONCE = 0;
constexpr int DAILY = 1;
constexpr int WEEKLY = 7;

// Ids must not clash within a set-up: 0 to 2 are used here and 3 to 7 by EventReminders, and later
// weeks add multiples of 10.
constexpr int SATURDAY_SALE_ID = 0;
constexpr int SUNDAY_SALE_ID = 1;
constexpr int COME_BACK_ID = 2;
constexpr int COME_BACK_HOUR = 16;

/// A reminder that names a costume cannot repeat, so this many weeks are scheduled one by one.
constexpr int WEEKS_AHEAD = 5;
/// Each further week's id is this much higher.
constexpr int WEEK_ID_STEP = 10;

struct EventReminder {
    int id;
    DayOfWeek day;
    std::string title;
    std::string text;
    /// Only for the days whose text names the costume of its week.
    std::function<std::string(DateTime)> costumeName;
};

std::vector<EventReminder> EventReminders() {
    using Remote = RemoteConfigData;
    // The costume is looked up for the reminder's own date, not for today, so each scheduled week
    // names its own.
    const auto mondayCostume = [](DateTime date) {
        return TTDailyEvents::Instance().GetMondayCharacterOfferFromDate(date).Name;
    };
    const auto thursdayCostume = [](DateTime date) {
        return TTDailyEvents::Instance().GetThursdayCharacterFromDate(date).Name;
    };
    return {
        {3, DayOfWeek::Monday, Remote::MondayNotifTitle(), Remote::MondayNotifText(), mondayCostume},
        {4, DayOfWeek::Tuesday, Remote::TuesdayNotifTitle(), Remote::TuesdayNotifText()},
        {5, DayOfWeek::Wednesday, Remote::WednesdayNotifTitle(), Remote::WednesdayNotifText()},
        {6, DayOfWeek::Thursday, Remote::ThursdayNotifTitle(), Remote::ThursdayNotifText(), thursdayCostume},
        {7, DayOfWeek::Friday, Remote::FridayNotifTitle(), Remote::FridayNotifText()},
    };
}

DateTime Next(DayOfWeek day, int hour, int minute) {
    return QFUtility::GetNextOccurringDay(DateTime::Now(), day,
                                          TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute));
}

}  // namespace

void ShowNotification::Start() {
    m_client->RegisterChannel(notificationChannel);
}

void ShowNotification::OnApplicationPause(bool paused) {
    if (paused) SetUpNotifications();
}

void ShowNotification::SetUpNotifications() {
    m_scheduled.clear();
    ScheduleWeekendNotifications();
    SchedulePeriodicNotifications();
    ScheduleDailyEventsNotifications();
    m_client->ReplaceAll(m_scheduled);
}

void ShowNotification::ScheduleWeekendNotifications() {
    for (const auto& [id, day] :
         {std::pair(SATURDAY_SALE_ID, DayOfWeek::Saturday), {SUNDAY_SALE_ID, DayOfWeek::Sunday}}) {
        Schedule(id, "Go to the Sale!", "Get extra Coins and Gems in the Sale!", Next(day, 11, 45), WEEKLY);
    }
}

void ShowNotification::SchedulePeriodicNotifications() {
    const DateTime now = DateTime::Now();
    // Before 16:00 the reminder is due today, from 16:00 on tomorrow: a pause at 15:59 gives 16:00
    // the same day, and one at 16:05 gives 16:00 the next day.
    const DateTime fireTime = now.Date().AddDays(now.Hour() < COME_BACK_HOUR ? 0 : 1).AddHours(COME_BACK_HOUR);
    Schedule(COME_BACK_ID, "Return to Tovi Tibba Run!", "Tovi Tibba needs your help!", fireTime, DAILY);
}

void ShowNotification::ScheduleDailyEventsNotifications() {
    for (const EventReminder& reminder : EventReminders()) {
        const DateTime first = Next(reminder.day, 8, 30);
        if (!reminder.costumeName) {
            Schedule(reminder.id, reminder.title, reminder.text, first, WEEKLY);
            continue;
        }
        // For Thursday, whose id is 6, this makes ids 6, 16, 26, 36 and 46 at 0, 7, 14, 21 and 28
        // days after the first date. After those five weeks the costume reminders stop until the
        // game is paused again.
        for (int week = 0; week < WEEKS_AHEAD; ++week) {
            const DateTime date = first.AddDays(week * WEEKLY);
            // The marker &&& in the text gives way to the costume's name in capitals, so "The
            // Panda" reads "THE PANDA".
            const std::string text = ReplaceAll(reminder.text, "&&&", ToUpper(reminder.costumeName(date)));
            Schedule(reminder.id + week * WEEK_ID_STEP, reminder.title, text, date, ONCE);
        }
    }
}

void ShowNotification::Schedule(int id, std::string title, std::string text, DateTime fireTime, int repeatDays) {
    m_scheduled.push_back({id, notificationChannel.id, std::move(title), std::move(text), fireTime.ToString(),
                           repeatDays, smallIconIdentifier});
}

}  // namespace tibba
