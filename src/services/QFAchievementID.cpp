/*
 * Stores an achievement's progress and completes it once. Load has to come after Title is set,
 * because both preference keys contain it. SetProgress caps the value at Goal, and on reaching it
 * marks the achievement complete and shows a notification.
 */
#include "services/QFAchievementID.h"

#include <algorithm>

#include "menus/NotificationDropdown.h"

namespace tibba {

void QFAchievementID::Load() {
    m_isComplete.emplace("CompletedAchieve" + Title, false, true);
    m_progress.emplace("Achiev" + Title, 0, true);
}

void QFAchievementID::SetProgress(int value) {
    // Completion is final: later values, a reset to 0 included, change nothing and announce
    // nothing.
    if (IsComplete()) return;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    m_progress.value().SetValue(std::min(value, Goal));
    if (value < Goal) return;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    m_isComplete.value().SetValue(true);
    NotificationDropdown::Instance().ShowNotification({.notificationType = NotificationType::Achievement,
                                                       .achievementNameString = Title,
                                                       .achievementDescriptionString = Description});
}

std::string QFAchievementID::GetFilename() const {
    // For example, "Don't Stop!" becomes "dont_stop".
    std::string name = ReplaceAll(ToLower(Title), " ", "_");
    std::erase_if(name, [](char c) { return c == '\'' || c == '!'; });
    return name;
}

}  // namespace tibba
