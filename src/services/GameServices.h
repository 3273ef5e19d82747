#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/QFLeaderboardID.h"
#include "services/PluginInterface.h"

namespace tibba {

class QFAchievementID;

/// The saved game that carries the player's progress.
inline constexpr const char* CLOUD_SAVE_NAME = "mysave";

/// Sign-in, achievements, leaderboards and saved games. This base is a platform that has none of them.
class PluginInterface::GameServices : public Component {
public:
    /// With or without a user.
    bool signInFinished = false;
    std::vector<QFLeaderboardID> leaderBoardList;

    void Create();
    void LoadLeaderboards();

    virtual void OnStart() {}
    virtual void SignIn() {}
    virtual void SignOut() {}
    virtual bool IsSignedIn() const { return false; }

    virtual void IncrementAchievement(const QFAchievementID& /*id*/, int /*value*/) {}
    /// True only when the platform confirmed it before this returned.
    virtual bool UnlockAchievement(const QFAchievementID& /*id*/) { return false; }
    virtual void SendAchievement(const QFAchievementID& /*id*/, float /*progress*/) {}
    virtual void ShowAchievements() {}

    virtual void ShowLeaderboard(const QFLeaderboardID& /*id*/) {}
    virtual void UpdateLeaderboard(const QFLeaderboardID& /*id*/, std::int64_t /*score*/) {}
    virtual void ShowLeaderboards() {}

    /// Writes the save record, but only over a saved game that this process has read. `onDone` learns whether it was
    /// written.
    virtual void SaveCloudData(const std::string& /*filename*/, std::function<void(bool)> onDone = {}) {
        if (onDone) onDone(false);
    }
    /// The outcome shows in the flags of GameSaveData.
    virtual void LoadCloudData(const std::string& /*filename*/) {}
    virtual void DeleteSaveData(const std::string& /*filename*/) {}

    virtual bool GameServicesSupported() const { return false; }
};

}  // namespace tibba
