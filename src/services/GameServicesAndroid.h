#pragma once

#include <memory>
#include <set>

#include "platform/services/GameServicesClient.h"
#include "services/GameServices.h"

namespace tibba {

/// Game services over the platform's client. They are supported when the setting `gameServicesDir` names a folder.
class PluginInterface::GameServicesAndroid : public PluginInterface::GameServices {
public:
    enum class SaveMode { SAVING, LOADING };

    void OnStart() override;
    void SignIn() override;
    void SignOut() override;
    bool IsSignedIn() const override { return GameServicesSupported() && isSignedIn; }

    void IncrementAchievement(const QFAchievementID& id, int value) override;
    bool UnlockAchievement(const QFAchievementID& id) override;
    void ShowAchievements() override;

    void ShowLeaderboard(const QFLeaderboardID& id) override;
    void UpdateLeaderboard(const QFLeaderboardID& id, std::int64_t score) override;
    void ShowLeaderboards() override;

    void SaveCloudData(const std::string& filename, std::function<void(bool)> onDone = {}) override;
    void LoadCloudData(const std::string& filename) override;
    void DeleteSaveData(const std::string& filename) override;
    /// For a platform's screen on which the player picks a saved game to load or to write.
    void OnSavedGameSelected(platform::SelectionStatus status, const std::string& name, SaveMode purpose);

    bool GameServicesSupported() const override;

private:
    void Update() override;
    platform::GameServicesClient& Client();
    void ShowScores(std::vector<QFLeaderboardID> boards);
    void OnSavedGameRead(const std::string& filename, platform::ServiceStatus status, const std::string& bytes);
    void WriteSavedGame(const std::string& filename, std::function<void(bool)> onDone);

    std::unique_ptr<platform::GameServicesClient> m_client;
    bool isSignedIn = false;
    /// The saved games whose latest read has succeeded. Writing any other could replace progress we have never seen.
    std::set<std::string> m_safeToWrite;
};

}  // namespace tibba
