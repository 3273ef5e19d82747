/*
 * Looks an achievement up by its position in the manager's list, then either sets its progress to
 * 1 or adds 1 to the progress it has.
 */
#include "run/hero/RunAchievements.h"

#include "services/QFAchievementManager.h"

namespace tibba::RunAchievements {
namespace {

QFAchievementID* Find(std::size_t achievement) {
    auto& list = QFAchievementManager::Instance().AchievementList;
    return achievement < list.size() ? &list[achievement] : nullptr;
}

}  // namespace

void Reach(std::size_t achievement) {
    if (QFAchievementID* entry = Find(achievement)) entry->SetProgress(1);
}

void CountOne(std::size_t achievement) {
    // Saturating, so a count at its maximum stays there and does not wrap.
    if (QFAchievementID* entry = Find(achievement)) entry->SetProgress(SaturatingAdd(entry->Progress(), 1));
}

}  // namespace tibba::RunAchievements
