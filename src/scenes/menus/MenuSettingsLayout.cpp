/*
 * Builds the settings popup as one column of rows and stores its controls in MenuSettings' fields.
 * The column takes its height from the rows, and FitToRows then gives the card that height plus
 * its frame, so hiding a row shrinks the whole popup. Rows appear in the order in which Layout
 * makes them.
 */
#include "core/CameraManager.h"
#include "menus/MenuSettings.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuLayouts.h"
#include "scenes/services/ServicesScene.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float CARD_WIDTH = 540;
constexpr float SWITCH_HEIGHT = 100;
constexpr float LINK_HEIGHT = 84;

/// Keeps the card as high as the rows that are shown.
class FitToRows : public Widget {
public:
    FitToRows(RectTransform& rows, float frameHeight) : m_rows(rows), m_frameHeight(frameHeight) {}

private:
    // Replaces the starting height of 600 every frame. The rows hang from the top with a height of
    // their own, so resizing the card does not change them in turn.
    void LateUpdate() override { rectTransform().SetSizeDelta({CARD_WIDTH, m_rows->Size().y + m_frameHeight}); }

    Ref<RectTransform> m_rows;
    float m_frameHeight;
};

ToggleButtons SwitchRow(GameObject& rows, std::string name, const std::string& title, std::string_view icon) {
    Image& row = Well(rows, std::move(name), AlongTop(0, SWITCH_HEIGHT));
    Image& picture = Picture(row, "", At(MID_LEFT, {18, 0}, {68, 68}), Icon(icon));
    // The title starts empty because its wording depends on the switch: a title of "Music" gives
    // the pair "Music On" and "Music Off" to choose from.
    return {.toggle = CheckBox(row, "toggle", At(MID_RIGHT, {-12, 0}, {80, 80})),
            .titleText = Label(row, "titleText", Fill({.left = 104, .right = 100}), "", BODY.Sized(36).Left()),
            .onText = title + " On",
            .offText = title + " Off",
            .crossedOut = Picture(picture, "crossedOut", Fill(-4), Icon("crossedOut")).gameObject()};
}

Button& LinkRow(GameObject& rows, std::string name, std::string caption, std::string_view icon) {
    return TextButton(rows, std::move(name), AlongTop(0, LINK_HEIGHT), std::move(caption), BLUE, Icon(icon));
}

}  // namespace

void Layout(MenuSettings& popup) {
    const CardFrame card = Popup(popup, "SETTINGS", {CARD_WIDTH, 600}, TEAL);
    popup.closeButton = CloseButton(card);
    // The source lives on the main camera and not on the popup, so CameraManager and its
    // MainCamera must exist before this runs.
    popup.mainCameraAudioSource = CameraManager::Instance().MainCamera->gameObject().AddComponent<AudioSource>();

    GameObject& rows = Column(card.body, "Rows", AlongTop(0, 0));
    rows.GetComponent<VerticalLayoutGroup>()->fitsHeight = true;
    // The body is stretched inside the card, so its size delta is minus the space around it. If
    // that space were 130, the delta would be -130 and the frame height 130, and 500 of rows would
    // make a card 630 high.
    card.card.AddComponent<FitToRows>(rows.rectTransform(), -card.body.rectTransform().SizeDelta().y);

    popup.musicToggle = SwitchRow(rows, "musicToggle", "Music", "music");
    popup.soundToggle = SwitchRow(rows, "soundToggle", "Sound", "sound");
    BuildCloudSaveRow(rows, AlongTop(0, SWITCH_HEIGHT), popup.cloudSaveButton);
    popup.GDPRConsentFormButton = LinkRow(rows, "GDPRConsentFormButton", "Advert Choices", "info");
    popup.privacyPolicyButton = LinkRow(rows, "privacyPolicyButton", "PRIVACY POLICY", "shieldPrivacy");
    popup.contactButton = LinkRow(rows, "contactButton", "CONTACT US", "mail");
    popup.versionText = Label(rows, "versionText", AlongTop(0, 32), "", BODY.Sized(24));
}

}  // namespace tibba
