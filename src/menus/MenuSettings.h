#pragma once

#include "core/ui/ToggleButtons.h"
#include "menus/CloudSaveButton.h"
#include "menus/IPopup.h"

namespace tibba {

/// The settings popup: music and sound, cloud saving, advert consent, the privacy page and a feedback mail.
class MenuSettings : public IPopup {
public:
    /// False while a run is paused, when the saved game must not be swapped.
    bool showWithCloudSaveOption = true;
    Ref<Button> closeButton, privacyPolicyButton, contactButton, GDPRConsentFormButton;
    ToggleButtons musicToggle, soundToggle;
    CloudSaveButton cloudSaveButton;
    Ref<Text> versionText;
    /// The source that plays the music.
    Ref<AudioSource> mainCameraAudioSource;

    void Present(bool forceShow) override;
    void Dismiss() override;
    std::string ToString() const override { return "Options"; }

    void OnMusicToggle(bool isOn);
    void OnSoundToggle(bool isOn);
    void OnTopRunFriendsToggle(bool isOn);

    /// Escapes a text for a mail link, where a blank must be "%20" rather than "+".
    static std::string MyEscapeURL(std::string_view url);

protected:
    void Start() override;

private:
    void BackButtonOnClick() { Dismiss(); }
    void PrivacyPolicyButtonOnClick();
    void ContactButtonOnClick();
    void ConsentFormClick();
    void ApplyMusicSetting() const;
};

}  // namespace tibba
