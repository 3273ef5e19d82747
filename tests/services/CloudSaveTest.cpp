/*
 * Uses a temporary folder as the cloud and further ones as separate devices, to check how progress
 * moves between them and what happens when a copy is damaged or a write fails. A device uploads
 * when it goes to the background; the next device to start finds that save and, if its own
 * progress differs, shows the comparison panel. Most tests begin by reaching that state and then
 * choose a side. The last two turn to scores, achievements and signing out on the same services.
 */
#include <list>

#include "core/PlayerData.h"
#include "core/prefs/GameSaveData.h"
#include "platform/Files.h"
#include "services/GameServices.h"
#include "services/GameServicesAndroid.h"
#include "services/QFAchievementManager.h"
#include "services/ServicesTest.h"

namespace tibba {
namespace {

using testing::HasSubstr;

class CloudSave : public ServicesTest {
protected:
    // Members are constructed before this body runs, so `cloud` already has its folder, and the
    // setting is in place before a test launches the game.
    CloudSave() { config.settingOverrides["gameServicesDir"] = cloud.Path(); }

    static PluginInterface::GameServices& Services() { return PluginInterface::GameServicesInstance(); }
    std::filesystem::path SavedGame() const { return cloud.Path() / "saves" / CLOUD_SAVE_NAME; }

    /// Starts a new device, with a data folder of its own and that many coins.
    void StartDeviceWith(int coins) {
        // The list keeps each folder until the fixture ends, so an earlier device's data outlives
        // the switch to the next one. A list also builds the folder in place and never moves it.
        config.dataDir = devices.emplace_back().Path();
        Launch();
        SkipTutorials();
        // The coins are written between the launch and the start, so they are already there when
        // the start compares the device with the cloud.
        Preferences::SetInt("Coins", coins);
        Start();
    }

    // Going to the background is what triggers the upload; the wait gives it time to finish before
    // a test looks at the cloud.
    void Upload() { Play("background \n foreground \n wait 0.5"); }

    /// Leaves 5,000 coins in the cloud, and the comparison on a device that has 70.
    void ReachComparison() {
        StartDeviceWith(5000);
        SetInBackground(true);  // and no frame runs after that
        StartDeviceWith(70);
        Play(
            "expect text:CloudSaveSyncPanel.localCoinsText == 70 \n expect text:CloudSaveSyncPanel.cloudCoinsText == "
            "5,000");
    }

    int CoinsInCloud() {
        // One more device reads the amount through the game's own comparison. Its single coin
        // differs from the 70 that the caller expects, so the two sides cannot be mixed up.
        StartDeviceWith(1);
        return GameSaveData::Instance().GetComparisonData().cloudCoins;
    }

    playtest::TemporaryFolder cloud;
    std::list<playtest::TemporaryFolder> devices;
};

TEST_F(CloudSave, LoadingTheCloudReplacesTheDevicesProgress) {
    ReachComparison();
    // The back key comes first to show that it does not close the panel: the tap on
    // loadCloudButton needs it still open.
    Play("back \n tap CloudSaveSyncPanel.loadCloudButton \n wait 1 \n expect pref:Coins == 5000");
    EXPECT_THAT(Probe("texts"), HasSubstr("Your last cloud save has been loaded successfully."));
    Play("tap QFMsgBox.ButtonOk \n expect text:NMenuManager.CurrentCoinsLabel == 5,000");
    // After the load both sides hold 5,000 coins, so a restart has nothing to ask.
    Play("restart \n expect visible:CloudSaveSyncPanel.mainPanel == 0");
}

TEST_F(CloudSave, KeepingTheDevicesProgressReplacesTheCloud) {
    ReachComparison();
    Play("tap CloudSaveSyncPanel.keepLocalButton \n wait 1 \n expect pref:Coins == 70");
    EXPECT_THAT(Probe("texts"), HasSubstr("Your local data has been saved successfully."));
    EXPECT_EQ(CoinsInCloud(), 70);
}

TEST_F(CloudSave, AnUploadThatFailsIsNotReportedAsSaved) {
    ReachComparison();
    // A folder now has the name of the save file, so writing the file fails while the cloud folder
    // around it still works.
    std::filesystem::remove(SavedGame());
    std::filesystem::create_directory(SavedGame());
    Play("tap CloudSaveSyncPanel.keepLocalButton \n wait 1 \n expect texts lacks successfully");
    EXPECT_THAT(Probe("texts"), HasSubstr("Try again later."));
    EXPECT_TRUE(GameSaveData::Instance().cloudSaveError);
}

TEST_F(CloudSave, ASaveThatOverlapsALoadLeavesItALoad) {
    StartDeviceWith(5000);
    Upload();
    log.clear();
    // No step runs between the two calls, so the save is requested while the load is still under
    // way. It must neither turn the load into a save nor get lost: the saving line appears once in
    // the freshly cleared log.
    Services().LoadCloudData(CLOUD_SAVE_NAME);
    Services().SaveCloudData(CLOUD_SAVE_NAME);
    Step(10);
    EXPECT_TRUE(GameSaveData::Instance().cloudSavesLoaded);
    EXPECT_EQ(std::ranges::count(log, "CLOUD SAVES: Saving data"), 1);
}

TEST_F(CloudSave, ACopyThatIsUnreadOrUnreadableIsNeverOverwritten) {
    // Cut off inside an entry; too short for its count; a count below zero.
    for (const std::string& damaged :
         {std::string("\x05\0\0\0\x05Coi", 8), std::string("\x01\0", 2), std::string("\xFF\xFF\xFF\xFF")}) {
        platform::WriteFile(SavedGame(), damaged);
        // First the unread case: a save is requested straight after signing in, before the game
        // has loaded the cloud's copy, and the bytes must stay as they were.
        Launch();
        Services().SignIn();
        Services().SaveCloudData(CLOUD_SAVE_NAME);
        Step(10);
        EXPECT_EQ(platform::ReadFile(SavedGame()), damaged);

        // Now the unreadable case: the start tries to load the damaged copy, reports the error and
        // switches cloud saves off. That is why the upload afterwards leaves the file alone.
        Start();
        EXPECT_TRUE(GameSaveData::Instance().cloudSaveError);
        EXPECT_FALSE(GameSaveData::Instance().cloudSavesEnabled);
        Upload();
        EXPECT_EQ(platform::ReadFile(SavedGame()), damaged);
    }
}

TEST_F(CloudSave, TheSettingsSwitchNeedsANetworkAndSyncsSilentlyWhenBothSidesAgree) {
    StartDeviceWith(5000);
    Upload();
    // The switch is turned off while online and back on while offline. The second tap must end in
    // the message and leave the setting off.
    Play(R"(restart
            tap MenuMain.settingsButton
            tap MenuSettings.cloudSaveButton.onStateButton
            online off
            tap MenuSettings.cloudSaveButton.offStateButton
            until dialog == NO INTERNET CONNECTION
            tap QFMsgBox.ButtonOk)");
    EXPECT_FALSE(GameSaveData::Instance().cloudSavesEnabled);
    // The device and the cloud both hold 5,000 coins, so turning the switch on again only confirms
    // the sync and has no choice to offer.
    Play(
        "online on \n tap MenuSettings.cloudSaveButton.offStateButton \n wait 1 \n expect texts contains has been "
        "synced");
    EXPECT_TRUE(GameSaveData::Instance().cloudSavesEnabled);
}

TEST_F(CloudSave, DeletingClearsBothCopies) {
    StartDeviceWith(5000);
    Upload();
    Services().DeleteSaveData(CLOUD_SAVE_NAME);
    Step(5);
    EXPECT_FALSE(std::filesystem::exists(SavedGame()));
    // Deleting reaches the device as well: its 5,000 coins are gone along with the file.
    EXPECT_EQ(PlayerData::Coins().Value(), 0);
}

TEST_F(CloudSave, ThePlatformKeepsBestScoresAndUnlockedAchievements) {
    Start();
    // The best score is posted in the middle, so the board must both rise from 1,200 to 34,000 and
    // ignore the 900 that follows.
    for (const int score : {1200, 34000, 900}) Services().UpdateLeaderboard(Services().leaderBoardList.front(), score);
    Services().ShowLeaderboards();
    Play("wait 1 \n expect texts contains High Score | 34,000 \n tap GameServicesPopup.closeButton \n wait 1");

    QFAchievementManager& achievements = QFAchievementManager::Instance();
    achievements.AchievementList[3].SetProgress(1000);
    achievements.SendAchievementsToGameCenter();
    Services().ShowAchievements();
    RunFor(1);
    EXPECT_THAT(Probe("texts"), HasSubstr(achievements.AchievementList[3].Title + " | Unlocked"));
}

TEST_F(CloudSave, APickedSavedGameIsWrittenAndSigningOutEndsThePosting) {
    Start();
    // A cast to a reference throws std::bad_cast if the services are of another kind, so the test
    // cannot go on with a wrong object.
    auto& services = dynamic_cast<PluginInterface::GameServicesAndroid&>(Services());
    services.IncrementAchievement(QFAchievementManager::Instance().AchievementList[3], 1);
    services.OnSavedGameSelected(platform::SelectionStatus::SavedGameSelected, "",
                                 PluginInterface::GameServicesAndroid::SaveMode::SAVING);
    RunFor(1);
    EXPECT_TRUE(Logged("Achievement increment successful"));
    EXPECT_TRUE(Logged("Data saved successfully"));

    services.SignOut();
    services.UpdateLeaderboard(services.leaderBoardList.front(), 1);
    RunFor(1);
    // The log was never cleared, so this covers the whole test: the score sent after signing out
    // is not posted.
    EXPECT_FALSE(Logged("posted to leaderboard"));
}

}  // namespace
}  // namespace tibba
