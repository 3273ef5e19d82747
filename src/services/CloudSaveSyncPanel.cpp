/*
 * Compares the device's progress with the cloud save and, where they differ, lets the player
 * choose which one to keep. ShowPanel starts Compare, which asks for the cloud data, waits for the
 * loaded flag and ends in a message or in OfferChoice. InitialDataCheck makes the same comparison
 * with cloud data that is already there. Both choice buttons go through BeginChoice before the
 * saves are filled from the chosen side and the game is refreshed.
 */
#include "services/CloudSaveSyncPanel.h"

#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "core/QFUtility.h"
#include "core/prefs/GameSaveData.h"
#include "menus/MenuMain.h"
#include "menus/MenuSettings.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"
#include "run/csTibbaRun.h"
#include "services/AnalyticsManager.h"
#include "services/GameServices.h"

namespace tibba {
namespace {

constexpr const char* TITLE = "Cloud Save";
constexpr const char* FAILURE_TEXT = "There was in issue when getting your cloud save. Try again later.";
constexpr float START_UP_DELAY_SECONDS = 1;

void RefreshSettingsSwitch() {
    NMenuManager::Instance().menuSettings->cloudSaveButton.SetButtons();
}

/// Everything on screen may be showing values that have just been replaced.
void RefreshGame() {
    NMenuManager& menus = NMenuManager::Instance();
    menus.menuMain->Show();
    csTibbaRun::Instance().EndGame();
    // The set is brought up to date before the tabs that show missions are redrawn.
    Mission::UpdateCurrentMissionSet();
    menus.UpdateAllMissionTabs();
}

}  // namespace

// Each Summary is filled by position, in the order coins, gems, costume, play time. A swap at one
// of these places would make equal saves look different.
CloudSaveSyncPanel::Summary CloudSaveSyncPanel::Summary::OfCloud() {
    const GameSaveData::ComparisonData& cloud = GameSaveData::Instance().GetComparisonData();
    return {cloud.cloudCoins, cloud.cloudGems, cloud.cloudSkin, cloud.cloudTimePlayed};
}

void CloudSaveSyncPanel::Start() {
    keepLocalButton->onClick.Add(this, &CloudSaveSyncPanel::KeepLocalDataOnClick);
    loadCloudButton->onClick.Add(this, &CloudSaveSyncPanel::LoadCloudSaveOnClick);
}

void CloudSaveSyncPanel::ShowPanel() {
    mainPanel->SetActive(true);
    StartRoutine(Compare());
}

// Hides the main panel only and stops no routine. The two inner panels keep their state, so
// Compare and OfferChoice set both of them each time.
void CloudSaveSyncPanel::Dismiss() const {
    mainPanel->SetActive(false);
}

Routine CloudSaveSyncPanel::Compare() {
    loadingPanel->SetActive(true);
    dataPanel->SetActive(false);
    // Taken before the cloud data is requested, so that nothing the load changes can get into the
    // device's side.
    const Summary local{PlayerData::Coins().Value(), PlayerData::Gems().Value(), PlayerData::SkinSelected().Value(),
                        GameData::Instance().totalPlayTime.Value()};
    GameSaveData& record = GameSaveData::Instance();
    PluginInterface::GameServicesInstance().LoadCloudData(CLOUD_SAVE_NAME);
    float waited = 0;
    // The flag is tested before the first wait, so data that is already there costs no frame.
    while (!record.cloudSavesLoaded && waited <= maxLoadingTimeAllowed) {
        Log::Debug("Getting cloud data, GameSaveData.Instance.cloudSavesLoaded = False|| time: {}", waited);
        co_await NextFrame();
        waited += Time::Delta();
    }

    // The flag decides and not the time, so data that arrives during the last wait still counts.
    if (!record.cloudSavesLoaded) {
        QFMsgBox::Show(TITLE, FAILURE_TEXT);
        loadingPanel->SetActive(false);
        Dismiss();
    } else if (local.Matches(Summary::OfCloud())) {
        // A match covers only the four values of a Summary. The rest of the two saves may differ,
        // and here the cloud's copy is taken without asking.
        record.PopulateAllWithCloudData();
        Dismiss();
        QFMsgBox::Show(TITLE, "Your save has been synced. Enjoy playing.");
    } else {
        OfferChoice(local, Summary::OfCloud());
    }
}

// Starts no load of its own, so the cloud's comparison data must be in place before this runs.
// Equal saves are settled without a message.
Routine CloudSaveSyncPanel::InitialDataCheck() {
    const Summary cloud = Summary::OfCloud();
    // Cloud saving is on by now, so the preference values would answer with the cloud's numbers.
    const Summary local{Preferences::GetInt("Coins"), Preferences::GetInt(QFUtility::ScrambleStringFlip("GemValue")),
                        Preferences::GetInt("SkinSelected"), Preferences::GetInt("TotalPlayTime")};
    if (local.Matches(cloud)) {
        GameSaveData::Instance().PopulateAllWithCloudData();
        Dismiss();
        co_return;
    }
    co_await Seconds(START_UP_DELAY_SECONDS);
    OfferChoice(local, cloud);
}

void CloudSaveSyncPanel::OfferChoice(const Summary& local, const Summary& cloud) const {
    // The order here is coins, gems, name, picture, time, unlike the order in which the layout
    // builds them. Four of the five are Text, so the compiler will not notice two of those
    // swapped.
    const auto fill = [](const Summary& side, Text& coins, Text& gems, Text& name, Image& icon, Text& time) {
        const CharacterData& costume = TTCharacterData::WornAs(side.skinSelected);
        coins.SetText(Grouped(side.coins));
        gems.SetText(Grouped(side.gems));
        name.SetText(costume.Name);
        icon.sprite = costume.characterSprite;
        time.SetText(GameData::ConvertTimeSpan(side.timePlayed));
    };
    fill(local, *localCoinsText, *localGemsText, *localSelectedSkinNameText, *localSelectedSkinIcon,
         *localTimePlayedText);
    fill(cloud, *cloudCoinsText, *cloudGemsText, *cloudSelectedSkinNameText, *cloudSelectedSkinIcon,
         *cloudTimePlayedText);
    // InitialDataCheck gets here without ShowPanel, so the main panel may still be off. After
    // Compare it is already on.
    mainPanel->SetActive(true);
    loadingPanel->SetActive(false);
    dataPanel->SetActive(true);
}

// The part that both answers share. It copies no progress; the caller does that afterwards, with
// cloud saving already on.
void CloudSaveSyncPanel::BeginChoice(const char* choice) const {
    Dismiss();
    PluginInterface::AnalyticsManager::LogEvent("CloudSaves", "CloudSavesSyncMenu", choice);
    // Set before the settings switch is refreshed, so that the switch can show the new state.
    GameSaveData::Instance().cloudSavesEnabled = true;
    RefreshSettingsSwitch();
}

void CloudSaveSyncPanel::KeepLocalDataOnClick() {
    BeginChoice("PlayerKeptLocalData");
    // Comes before the save is requested, so that the record already holds the device's values
    // when writing starts.
    GameSaveData::Instance().PopulateAllWithLocalData();
    // The callback captures nothing, so it does not depend on the panel when the result comes in.
    // A failed write shows the same text as a failed load.
    PluginInterface::GameServicesInstance().SaveCloudData(CLOUD_SAVE_NAME, [](bool written) {
        QFMsgBox::Show(TITLE, written ? "Your local data has been saved successfully." : FAILURE_TEXT);
    });
    RefreshGame();
}

void CloudSaveSyncPanel::LoadCloudSaveOnClick() {
    BeginChoice("PlayerUsedCloudData");
    PluginInterface::GameServicesInstance().LoadCloudData(CLOUD_SAVE_NAME);
    GameSaveData::Instance().PopulateAllWithCloudData();
    QFMsgBox::Show(TITLE, "Your last cloud save has been loaded successfully.");
    RefreshGame();
}

}  // namespace tibba
