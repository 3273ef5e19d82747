/*
 * Runs the two popups that lead to the cloud-save comparison. Both open it through
 * CloudSaveSyncPanel::ShowPanel; the toggle popup does so only while cloud saving is off, and
 * otherwise switches it off directly.
 */
#include "services/CloudSavePopups.h"

#include "core/GameData.h"
#include "services/CloudSaveSyncPanel.h"

namespace tibba {

void CloudSaveTogglePopup::Start() {
    IPopup::Start();
    enableButton->onClick.Add(this, &CloudSaveTogglePopup::enableButtonOnClick);
    TermsButton->onClick.Add(this, &CloudSaveTogglePopup::ToSButtonOnClick);
    closeButton->onClick.Add(this, &CloudSaveTogglePopup::Dismiss);
}

void CloudSaveTogglePopup::Present(bool forceShow) {
    IPopup::Present(forceShow);
    Log::Info("CSAVE: hasCloudSaveEnabled: {}", BoolText(GameData::hasCloudSaveEnabled()));
    // Read again each time the popup appears, since the setting can change elsewhere in between.
    ShowState();
}

void CloudSaveTogglePopup::ShowState() const {
    const bool enabled = GameData::hasCloudSaveEnabled();
    enableButton->image->sprite = enabled ? enabledSprite : disabledSprite;
    buttonText->SetText(enabled ? "Disable Cloud Save" : "Enable Cloud Save");
}

void CloudSaveTogglePopup::enableButtonOnClick() {
    // Nothing is switched on or redrawn here, because the player may still have to choose between
    // two saves in the panel.
    if (!GameData::hasCloudSaveEnabled()) return CloudSaveSyncPanel::Instance().ShowPanel();
    GameData::SetHasCloudSaveEnabled(false);
    ShowState();
}

void CloudSaveTogglePopup::ToSButtonOnClick() {
    const std::string& site = Settings::Text("websiteUrl");
    // Without a configured site the button does nothing. The path is simply appended, so the
    // setting should not end in a slash.
    if (!site.empty()) Device::Current().OpenLink(site + "/tos");
}

void PopupCloudSaves::Start() {
    IPopup::Start();
    closeButton->onClick.Add(this, &PopupCloudSaves::ClosePopupOnClick);
    syncButton->onClick.Add(this, &PopupCloudSaves::SyncOnClick);
}

void PopupCloudSaves::SyncOnClick() {
    // In this order, because no popup leaves while the comparison is up.
    Dismiss();
    CloudSaveSyncPanel::Instance().ShowPanel();
}

}  // namespace tibba
