/*
 * Checks what the settings screen changes and which links it opens. The music test reads the
 * volume of the audio source itself, before and after a restart, so a toggle that only looked
 * right would fail. The link test fills in the configuration and device facts before the start,
 * then compares what the buttons handed to the device.
 */
#include "core/AudioManager.h"
#include "menus/RunScreensTest.h"

namespace tibba {
namespace {

using MenuSettingsTest = RunScreensTest;

TEST_F(MenuSettingsTest, MusicStaysOffAfterARestart) {
    const auto musicVolume = [] { return AudioManager::Instance().cameraAudioSource->Volume(); };
    Start();
    EXPECT_FLOAT_EQ(musicVolume(), 0.6f);
    Play("tap MenuMain.settingsButton \n tap MenuSettings.musicToggle.toggle");
    EXPECT_EQ(musicVolume(), 0);

    // The volume is read with the settings screen open again, so building its toggles must not
    // switch the music back on.
    Play("restart \n tap MenuMain.settingsButton \n wait 1");
    EXPECT_EQ(musicVolume(), 0);
    Play("expect visible:MenuSettings.musicToggle.crossedOut == 1");
    Play("expect visible:MenuSettings.soundToggle.crossedOut == 0");
}

TEST_F(MenuSettingsTest, OpensThePrivacyPageAndAnEscapedFeedbackMail) {
    // The plus sign here and the ampersand in "A&B" have a meaning of their own in a link. Left
    // unescaped, the ampersand would end the mail body early.
    config.version = "1.2+3";
    config.settingOverrides["websiteUrl"] = "https://example.org";
    config.settingOverrides["supportMail"] = "help@example.org";
    device.facts = {"An OS", "A&B", "Vendor", "Card", 4096};
    Play("start \n tap MenuMain.settingsButton \n tap MenuSettings.privacyPolicyButton");
    Play("tap MenuSettings.contactButton");

    ASSERT_EQ(device.openedLinks.size(), 2U);
    EXPECT_EQ(device.openedLinks[0], "https://example.org/privacy.php");
    // Compared in lower case because the hex digits of an escape may take either case: %2B and %2b
    // mean the same.
    EXPECT_EQ(ToLower(device.openedLinks[1]),
              "mailto:help@example.org?subject=tovi%20tibba%20run%3a%20feedback%20%281.2%2b3%29"
              "&body=an%20os%3da%26b%3dvendor%3dcard%0a%20screen%20size%3a%20540%20x%20960");
}

}  // namespace
}  // namespace tibba
