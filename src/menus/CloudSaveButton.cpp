/*
 * Runs a two-button switch for cloud saving, where the button of the present state asks for the
 * opposite one. ChangeState stores the answer in the save data, and SetButtons redraws from that
 * stored value, not from isOn.
 */
#include "menus/CloudSaveButton.h"

#include "core/GameData.h"
#include "core/QFMsgBox.h"
#include "core/prefs/GameSaveData.h"
#include "services/CloudSaveSyncPanel.h"
#include "services/GameServices.h"

namespace tibba {
namespace {

void StartSyncing() {
    GameData::CalculateMultiplier();
    PluginInterface::GameServicesInstance().LoadCloudData(CLOUD_SAVE_NAME);
    if (GameSaveData::Instance().hasCloudData) {
        CloudSaveSyncPanel::Instance().ShowPanel();
    } else {
        QFMsgBox::Show("Cloud Save", "Your game data will now be saved automatically");
    }
}

}  // namespace

void CloudSaveButton::Init() {
    // Clearing first keeps a second Init from making one press call ChangeState twice.
    onStateButton->onClick.Clear();
    offStateButton->onClick.Clear();
    onStateButton->onClick.Add([this] { ChangeState(false); });
    offStateButton->onClick.Add([this] { ChangeState(true); });
}

void CloudSaveButton::SetButtons() const {
    const bool enabled = GameSaveData::Instance().cloudSavesEnabled;
    Log::Info("CSAVE: Setting buttons to cloudSavesEnabled: {}", BoolText(enabled));
    onState->SetActive(enabled);
    offState->SetActive(!enabled);
}

void CloudSaveButton::ChangeState(bool newOn) {
    // Offline, the method ends before anything changes, so isOn, the stored flag and the buttons
    // keep agreeing as before.
    if (!Device::Current().IsOnline()) {
        QFMsgBox::Show("No Internet Connection", "Connect to the internet and try again.");
        return;
    }
    // Must come before isOn is overwritten: only the step from off to on starts a sync.
    if (!isOn && newOn) StartSyncing();
    isOn = newOn;
    GameSaveData::Instance().cloudSavesEnabled = isOn;
    PluginInterface::AnalyticsManager::LogEvent("CloudSaves", "CloudSavesSwitchedOnOff",
                                                fmt::format("CloudSaves Switched {} - Android", BoolText(isOn)));
    Log::Info("CSAVE: THIS SHOULD NOT BE CALLED UNLESS I PRESS A BUTTON cloudSavesEnabled: {}", BoolText(isOn));
    SetButtons();
}

}  // namespace tibba
