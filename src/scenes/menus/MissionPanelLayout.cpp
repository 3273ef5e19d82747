/*
 * Builds the hidden mission panel and hands its parts to NMenuManager through that object's
 * fields. BuildMissionPanel makes the panel, its content and its animator, then fills one card
 * with a row for each entry of MissionTabs and a prize track along the bottom. The texts and the
 * prize picture start empty, so they show nothing until other code sets them.
 */
#include "menus/Chrome.h"
#include "menus/NMenuManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/ChromeLayout.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float ROW_HEIGHT = 128;
// Six more than the row height, which leaves a gap of 6 between rows: row 2 starts at 268, and row
// 1 ends at 134 + 128 = 262.
constexpr float ROW_PITCH = 134;
constexpr float SKIP_WIDTH = 146;
constexpr int MISSIONS_PER_PRIZE = 10;

NMenuManager::MissionTabObject AddMissionRow(Node card, std::size_t index) {
    NMenuManager::MissionTabObject tab;
    Image& row =
        Panel(card, fmt::format("MissionTabs{}", index), AlongTop(static_cast<float>(index) * ROW_PITCH, ROW_HEIGHT));
    // The right inset keeps the text clear of the skip column, which reaches 14 + 146 = 160 in
    // from the right edge, while the text stops at 168.
    tab.descriptionText =
        Label(row, "descriptionText", AlongTop(12, 62, 22, SKIP_WIDTH + 22), "", BODY.Sized(27).Left());
    tab.progressBarSlider = Bar(row, "progressBarSlider", AlongBottom(20, 32, 20, SKIP_WIDTH + 26));
    tab.progressText = Label(tab.progressBarSlider, "progressText", Fill(), "", NUMBER.Sized(22));

    // The skip button and the green tick share this place and neither is hidden here, so the
    // caller must show one at a time.
    const Placement side = At(MID_RIGHT, {-14, 3}, {SKIP_WIDTH, 96});
    tab.skipPanel = Group(row, "skipPanel", side);
    tab.skipMissionButton = BlankButton(tab.skipPanel, "skipMissionButton", Fill(), ORANGE);
    GameObject& face = FaceOf(*tab.skipMissionButton);
    Label(face, "", AlongTop(6, 34), "SKIP", HEADING.Sized(28));
    tab.costToSkipText = Amount(face, "costToSkipText", AlongBottom(5, 30, 2), Icon("coin"), NUMBER.Sized(24));
    tab.completedPanel = Picture(row, "completedPanel", side, Icon("tickGreen")).gameObject();
    return tab;
}

void AddPrizeTrack(NMenuManager& menus, Node card) {
    // The sprites are stored first because the loop below reads greyChevron.
    menus.TokenPrizeImage = Icon("token");
    menus.GemPrizeImage = Icon("gems");
    menus.CoinPrizeImage = Icon("coins");
    menus.greyChevron = Icon("chevronGrey");
    menus.greenChevron = Icon("chevronGreen");

    Image& track = Panel(card, "", AlongBottom(0, 100), NAVY);
    Label(track, "", AlongTop(10, 26, 22, 170), "Complete ten missions for a prize", CAPTION.Sized(22).Left());
    GameObject& chevrons = Row(track, "", AlongBottom(16, 46, 16, 170), -5);
    for (int i = 0; i < MISSIONS_PER_PRIZE; ++i) {
        // Appends, so building the panel twice for one manager would leave twenty entries in the
        // list.
        menus.gachaChevrons.emplace_back(Picture(chevrons, "", At(MID_LEFT, {}, {46, 46}), menus.greyChevron));
    }
    menus.tenMissionsPrizeImage = Picture(track, "tenMissionsPrizeImage", At(MID_RIGHT, {-92, 4}, {74, 74}), {});
    menus.tenMissionsPrizeAmountText =
        Label(track, "tenMissionsPrizeAmountText", At(MID_RIGHT, {-10, 4}, {80, 48}), "", NUMBER.In(GOLD));
}

}  // namespace

void BuildMissionPanel(NMenuManager& menus, Node parent) {
    GameObject& panel = Hidden(Group(parent, "MissionPanel"));
    GameObject& content = Group(panel, "Content");
    menus.missionProgressPanelRect = panel.rectTransform();
    menus.missionProgressPanelAnimator = AddTransitions(panel, content, RiseIn);
    menus.missionProgressPanelAnimator->speed = Chrome::ANIMATOR_SPEED;

    GameObject& card = Group(content, "", MISSION_PANEL);
    for (std::size_t i = 0; i < menus.MissionTabs.size(); ++i) menus.MissionTabs[i] = AddMissionRow(card, i);
    AddPrizeTrack(menus, card);
}

}  // namespace tibba
