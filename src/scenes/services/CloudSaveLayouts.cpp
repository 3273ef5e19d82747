/*
 * Builds the cloud-save widgets: the panel that compares two saves, two popups and a row for the
 * settings. Each builder stores its widgets in the fields of the component that runs them. The
 * panel and the popups attach their click handlers to those fields in Start, so the fields must be
 * filled before Start runs. Captions, amounts and costume pictures left empty here are filled in
 * later by those components.
 */
#include "menus/CloudSaveButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceLayouts.h"
#include "scenes/services/ServicesScene.h"
#include "services/CloudSavePopups.h"
#include "services/CloudSaveSyncPanel.h"

namespace tibba {

using namespace kit;

namespace {

constexpr const char* TITLE_TEXT = "CLOUD SAVE";

/// One of the two saves of the comparison: its costume's picture and name, coins, gems and play time.
std::tuple<Image&, Text&, Text&, Text&, Text&> SaveColumn(Node parent, Vec2 side, const std::string& prefix,
                                                          const char* heading, Sprite icon) {
    constexpr TextStyle VALUE = NUMBER.Sized(30).Left();
    // The column starts 80 units down, 16 below the 64-unit text above it. Two columns of 268 take
    // 536 of the card's 600 units, which leaves 64 for the gap and the margins.
    Image& well = Well(parent, "", At(side, {0, -80}, {268, 450}));
    Amount(well, "", AlongTop(14, 48, 12), std::move(icon), BODY.OneLine()).SetText(heading);
    // The order must match the std::tie lists in BuildComparison. The last four are all Text, so a
    // swap would still compile and put, say, gems in the coins field. The amount rows start 48
    // units apart and are 44 high; the last ends at 388 + 44 = 432, inside the well's 450.
    return {Picture(well, prefix + "SelectedSkinIcon", At(TOP, {0, -66}, {200, 180}), {}),
            Label(well, prefix + "SelectedSkinNameText", AlongTop(248, 36, 10), "", BODY.Sized(26).OneLine()),
            Amount(well, prefix + "CoinsText", AlongTop(292, 44, 14, 8), Icon("coin"), VALUE),
            Amount(well, prefix + "GemsText", AlongTop(340, 44, 14, 8), Icon("gem"), VALUE),
            Amount(well, prefix + "TimePlayedText", AlongTop(388, 44, 14, 8), Icon("clock"), VALUE.Sized(26))};
}

void BuildComparison(CloudSaveSyncPanel& panel) {
    constexpr Vec2 CHOICE_SIZE{268, 100};
    GameObject& body = Card(panel.dataPanel, TITLE_TEXT, {600, 744}).body;
    Label(body, "", AlongTop(0, 64), "Your saves are different.\nThe one you choose replaces the other.",
          BODY.Sized(26));
    // The prefix gives the widgets the same names as their fields: "local" + "CoinsText" is
    // localCoinsText.
    std::tie(panel.localSelectedSkinIcon, panel.localSelectedSkinNameText, panel.localCoinsText, panel.localGemsText,
             panel.localTimePlayedText) = SaveColumn(body, TOP_LEFT, "local", "This device", Icon("phone"));
    std::tie(panel.cloudSelectedSkinIcon, panel.cloudSelectedSkinNameText, panel.cloudCoinsText, panel.cloudGemsText,
             panel.cloudTimePlayedText) = SaveColumn(body, TOP_RIGHT, "cloud", "Cloud", Icon("cloud"));
    panel.keepLocalButton =
        TextButton(body, "keepLocalButton", At(BOTTOM_LEFT, {}, CHOICE_SIZE), "KEEP", ORANGE, Icon("phone"));
    panel.loadCloudButton =
        TextButton(body, "loadCloudButton", At(BOTTOM_RIGHT, {}, CHOICE_SIZE), "LOAD", BLUE, Icon("cloud"));
}

/// A large cloud over a line or two of text, from the top of a card's body down to 290 units.
Image& CloudMessage(Node body, std::string_view icon, std::string text) {
    Label(body, "", AlongTop(184, 106, 8), std::move(text), BODY.Sized(30));
    // The picture is placed by its centre: 92 units down and 180 high, it covers 2 to 182 and ends
    // just above the text, which starts at 184.
    return Picture(body, "", Around(TOP, {0, -92}, {180, 180}), Icon(icon));
}

}  // namespace

// The component sits on an outer group and mainPanel is a child of it, so hiding mainPanel leaves
// the component's own object active.
void BuildCloudSaveSyncPanel(GameObject& canvas) {
    auto& panel = Group(canvas, "CloudSaveSyncPanel").AddComponent<CloudSaveSyncPanel>();
    const ModalFrame frame = Modal(panel, "mainPanel");
    panel.mainPanel = frame.panel;
    panel.loadingPanel = Group(frame.content, "loadingPanel");
    Pulse(
        CloudMessage(Card(panel.loadingPanel, TITLE_TEXT, {520, 390}).body, "cloudSync", "Fetching your cloud save..."),
        0.1f);
    // Starts hidden, because a comparison opens on the loading card. The field has to be set
    // before BuildComparison, which puts its card inside it.
    panel.dataPanel = Hidden(Group(frame.content, "dataPanel"));
    BuildComparison(panel);
}

void Layout(CloudSaveTogglePopup& popup) {
    const CardFrame frame = Popup(popup, TITLE_TEXT, {570, 600});
    CloudMessage(frame.body, "cloud", "Keep your progress safe, and carry on from any device.");
    // The caption is empty because the popup's ShowState writes it on each Present.
    popup.enableButton = TextButton(frame.body, "enableButton", AlongBottom(92, 108, 8), "", GREEN, Icon("cloud"));
    popup.buttonText = Named(CaptionOf(*popup.enableButton), "buttonText");
    // The state shows in the icon, since the kit's faces differ by tint alone.
    popup.enableButton->image = IconOf(*popup.enableButton);
    // ShowState puts one of these two into the button's icon: the tick while cloud saving is on,
    // the cloud while it is off.
    popup.enabledSprite = Icon("tick");
    popup.disabledSprite = Icon("cloud");
    popup.TermsButton = TextButton(frame.body, "TermsButton", At(BOTTOM, {}, {340, 76}), "TERMS OF SERVICE", BLUE);
    popup.closeButton = CloseButton(frame);
}

void Layout(PopupCloudSaves& popup) {
    const CardFrame frame = Popup(popup, TITLE_TEXT, {560, 510});
    CloudMessage(frame.body, "cloudSync", "Compare the progress on this device with your save in the cloud.");
    popup.syncButton = TextButton(frame.body, "syncButton", At(BOTTOM, {}, {380, 108}), "SYNC");
    popup.closeButton = CloseButton(frame);
}

GameObject& BuildCloudSaveRow(GameObject& parent, const Placement& placement, CloudSaveButton& record) {
    const Placement switchPlace = At(MID_RIGHT, {-10, 0}, {124, 74});
    record.wholePanel = Group(parent, "cloudSaveButton", placement);
    Image& row = Well(record.wholePanel, "wholePanel", Fill());
    Picture(row, "", At(MID_LEFT, {14, 0}, {64, 64}), Icon("cloud"));
    // The margins keep the title clear of its neighbours. The icon ends at 14 + 64 = 78, before
    // 92, and the switch reaches 10 + 124 = 134 in from the right, less than 140. A row 440 wide
    // leaves 208 units for the text.
    Label(row, "", Fill({.left = 92, .right = 140}), TITLE_TEXT, BODY.Sized(32).Left());
    record.onState = Group(row, "onState");
    record.onStateButton = TextButton(record.onState, "onStateButton", switchPlace, "ON");
    // Both switch buttons use the same place, so only one of the two groups may be active at a
    // time. The row starts as ON.
    record.offState = Hidden(Group(row, "offState"));
    record.offStateButton = TextButton(record.offState, "offStateButton", switchPlace, "OFF", GREY);
    return *record.wholePanel;
}

}  // namespace tibba
