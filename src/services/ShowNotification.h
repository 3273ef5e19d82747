/*
 * Declares the reminder scheduler, which registers its channel at the start and rebuilds its whole
 * list on a pause, working through a client that keeps its data in a file.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/services/NotificationClient.h"

namespace tibba {

/// Replaces the game's reminders on the device each time it goes to the background.
class ShowNotification : public Singleton<ShowNotification> {
public:
    std::string smallIconIdentifier = "icon_0";

    // Starts from an empty list, so repeated calls do not pile up reminders.
    void SetUpNotifications();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ScheduleWeekendNotifications();
    void SchedulePeriodicNotifications();
    void ScheduleDailyEventsNotifications();
    void Schedule(int id, std::string title, std::string text, DateTime fireTime, int repeatDays);

    std::unique_ptr<platform::NotificationClient> m_client =
        platform::NotificationClient::InFile(Application::DataDir() / "notifications.json");
    platform::NotificationChannel notificationChannel{"NotificaitonID", "NotificationTitle", "NotificationDescription",
                                                      platform::NotificationChannel::HIGH_IMPORTANCE};
    // Filled afresh by each set-up; nothing in it reaches the client before ReplaceAll.
    std::vector<platform::Notification> m_scheduled;
};

}  // namespace tibba
