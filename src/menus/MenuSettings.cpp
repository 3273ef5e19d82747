/*
 * Connects the settings popup to the stored preferences. Start applies the saved music setting and
 * wires the controls, and Present reads the preferences again each time, so the toggles match what
 * is stored. A toggle writes its preference first; for music, ApplyMusicSetting then reads it back
 * and passes it to the music source and the adverts. The link buttons do nothing when their
 * address is not configured.
 */
#include "menus/MenuSettings.h"

#include "core/PlayerData.h"
#include "core/prefs/GameSaveData.h"
#include "menus/MenuPause.h"
#include "menus/NMenuManager.h"
#include "services/AdvertClient.h"
#include "services/ConsentFormPopup.h"

namespace tibba {
namespace {

constexpr float MUSIC_VOLUME = 0.6f;

std::string DescribeDevice() {
    const DeviceFacts& facts = Device::Current().Facts();
    return fmt::format("{}={}={}={}\n Screen size: {} x {}", facts.operatingSystem, facts.model, facts.graphicsVendor,
                       facts.graphicsName, Screen::Width(), Screen::Height());
}

}  // namespace

void MenuSettings::Start() {
    IPopup::Start();
    ApplyMusicSetting();
    closeButton->onClick.Add(this, &MenuSettings::BackButtonOnClick);
    privacyPolicyButton->onClick.Add(this, &MenuSettings::PrivacyPolicyButtonOnClick);
    contactButton->onClick.Add(this, &MenuSettings::ContactButtonOnClick);
    GDPRConsentFormButton->onClick.Add(this, &MenuSettings::ConsentFormClick);
    musicToggle.Init(PlayerData::Music() == 1, std::bind_front(&MenuSettings::OnMusicToggle, this));
    soundToggle.Init(PlayerData::Sound() == 1, std::bind_front(&MenuSettings::OnSoundToggle, this));
    cloudSaveButton.Init();
}

void MenuSettings::Present(bool forceShow) {
    versionText->SetText("Version: " + Application::Version());
    const GameSaveData& save = GameSaveData::Instance();
    // The cloud panel needs all three: the caller's permission, a save in the cloud and no cloud
    // error.
    cloudSaveButton.wholePanel->SetActive(showWithCloudSaveOption && save.hasCloudData && !save.cloudSaveError);
    GDPRConsentFormButton->SetActive(ConsentFormPopup::isInEEAOrUnknown());
    musicToggle.toggle->SetIsOn(PlayerData::Music() == 1);
    soundToggle.toggle->SetIsOn(PlayerData::Sound() == 1);
    cloudSaveButton.SetButtons();
    IPopup::Present(forceShow);
}

void MenuSettings::Dismiss() {
    IPopup::Dismiss();
    const NMenuManager& menus = NMenuManager::Instance();
    // Over the pause menu, closing the popup also switches that menu's gachaShine on.
    if (menus.currentMenu == menus.menuPause) menus.menuPause->gachaShine->SetActive(true);
}

void MenuSettings::OnMusicToggle(bool isOn) {
    // Stored before it is applied, since ApplyMusicSetting takes no argument and works from the
    // preference.
    PlayerData::Music().SetValue(isOn ? 1 : 0);
    ApplyMusicSetting();
    Log::Info("AdMute:: SetAdsMuted = {}", BoolText(isOn));
}

void MenuSettings::ApplyMusicSetting() const {
    const int music = PlayerData::Music().Value();
    // The preference is 0 or 1, so the volume is either 0 or 0.6. Adverts follow the music: they
    // are muted when it is off.
    mainCameraAudioSource->SetVolume(static_cast<float>(music) * MUSIC_VOLUME);
    AdvertClient::Current().SetApplicationMuted(music == 0);
}

void MenuSettings::OnSoundToggle(bool isOn) {
    PlayerData::Sound().SetValue(isOn ? 1 : 0);
}

void MenuSettings::OnTopRunFriendsToggle(bool isOn) {
    PlayerData::ShowTopRunFriends().SetValue(isOn);
}

void MenuSettings::PrivacyPolicyButtonOnClick() {
    const std::string& site = Settings::Text("websiteUrl");
    if (!site.empty()) Device::Current().OpenLink(site + "/privacy.php");
}

void MenuSettings::ContactButtonOnClick() {
    const std::string& address = Settings::Text("supportMail");
    if (address.empty()) return;
    const std::string subject = fmt::format("Tovi Tibba Run: Feedback ({})", Application::Version());
    // Subject and body are escaped one by one, so that blanks, line breaks or an "&" in them
    // cannot break up the link, while its own "?" and "&" stay as they are.
    Device::Current().OpenLink(
        fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(DescribeDevice())));
}

void MenuSettings::ConsentFormClick() {
    NMenuManager::Instance().DisplayConsentForm();
}

std::string MenuSettings::MyEscapeURL(std::string_view url) {
    // The order matters: "a b" first becomes "a+b" and then "a%20b". A plus sign in the text
    // itself has to be escaped by the first step, or it would turn into a blank.
    return ReplaceAll(WebRequest::Escape(url), "+", "%20");
}

}  // namespace tibba
