#pragma once

#include <deque>

#include "core/Singleton.h"
#include "services/QFAchievementID.h"

namespace tibba {

/// The achievements of the Keys resource.
class QFAchievementManager : public Singleton<QFAchievementManager> {
public:
    /// The list is read here, so that it is there for whoever wakes first.
    QFAchievementManager();

    /// In the order of the resource: gameplay addresses them by position.
    std::deque<QFAchievementID> AchievementList;

    void LoadAchievements();
    void LoadAll();
    /// Updates those that are earned in the shops.
    void CheckAchievements();
    void SendAchievementsToGameCenter() const;
    int CompletedAchievements() const;
    void ResetOneRunAchievements();
};

}  // namespace tibba
