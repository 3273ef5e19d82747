/*
 * Builds the bear event popup and also supplies its mission data: goals, descriptions and rewards.
 * One index ties together a mission, its tab and its reward panel. AddMissions walks the table
 * once and fills the three for each entry, then Layout adds the bar for the event as a whole.
 */
#include "events/RorirBearEvent.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

// The goal is both the number to reach and the number printed in the description, so the two
// cannot drift apart. The reward here is text and a picture for display.
struct MissionRow {
    int goal;
    const char* description;  // {} is the goal
    const char* reward;
    const char* rewardIcon;
};

constexpr std::array<MissionRow, RorirBearEvent::MISSION_COUNT> MISSIONS{{
    {40, "Smash {} robots", "1,500 Coins", "coinPile"},
    {10'000, "Run {} metres", "30 Double Jumps", "doubleJump"},
    {200, "Collect {} coins with the magnet", "2 Super Resurrections", "superResurrection"},
    {10, "Dodge {} robots in a row", "2 Gems", "gems"},
    {2, "Complete {} daily words", "The Bear Costume", "bear"},
}};

void DescribeMission(RorirBearEvent::Mission& mission, const MissionRow& row) {
    mission.missionGoal = row.goal;
    // The pattern comes from a table at run time, so it can't be checked by the compiler, and a
    // malformed one would throw. The first row becomes "Smash 40 robots".
    mission.missionDescription = fmt::format(fmt::runtime(row.description), Grouped(row.goal));
    mission.missionRewardDescription = row.reward;
}

void AddTab(RorirBearEvent::MissionTabs& tab, Node row, int index) {
    // Names count from 0 and the visible numbers from 1: missionsTabs0 shows "1".
    tab.baseSprite = TabBack(row, fmt::format("missionsTabs{}", index), At(MID_LEFT, {}, {98, 88}));
    const Placement face = Fill({12, 8, 12, 18});
    tab.missionNumberPanel =
        Label(tab.baseSprite, "missionNumberPanel", face, std::to_string(index + 1), TITLE.Sized(44)).gameObject();
    // Covers the same area as the number, so the popup should show one or the other.
    tab.completePanel = Picture(tab.baseSprite, "completePanel", face, Icon("tickGreen")).gameObject();
    tab.padlock =
        Picture(tab.baseSprite, "padlock", Around(TOP_RIGHT, {-14, -12}, Vec2(40)), Icon("lock")).gameObject();
}

void AddMissions(RorirBearEvent& popup, Node body) {
    popup.currentMissionSprite = Art("events/tabCurrent");
    popup.completedMissionSprite = Art("events/tabComplete");
    popup.futureMissionSprite = Art("events/tabLocked");

    // Five tabs of 98 with gaps of 10 take 530, and the card leaves 590 - 2 * 26 = 538. A sixth
    // would not fit at this size.
    GameObject& tabs = Row(body, "", AlongTop(292, 88), 10);
    Image& well = Well(body, "", AlongTop(388, 214));
    popup.missionText = Label(well, "missionText", AlongTop(16, 52, 16), "", BODY.Sized(36).In(INK).OneLine());
    popup.currentMissionProgressBarSlider = Bar(well, "currentMissionProgressBarSlider", AlongTop(74, 44, 24));
    popup.currentMissionProgressBarValueText =
        BarLabel(*popup.currentMissionProgressBarSlider, "currentMissionProgressBarValueText");

    for (int i = 0; i < RorirBearEvent::MISSION_COUNT; ++i) {
        DescribeMission(popup.missions[i], MISSIONS[i]);
        AddTab(popup.missionsTabs[i], tabs, i);
        // The reward panels share one place at the foot of the well, so the popup has to show just
        // the current mission's.
        popup.rewardPanels[i] = Group(well, fmt::format("rewardPanels{}", i), AlongBottom(12, 72, 16));
        Amount(popup.rewardPanels[i], "", Fill(), Icon(MISSIONS[i].rewardIcon), BODY.Sized(34))
            .SetText(MISSIONS[i].reward);
    }
}

}  // namespace

void Layout(RorirBearEvent& popup) {
    const CardFrame frame = Popup(popup, "BEAR EVENT", {590, 770}, ORANGE);
    popup.closeButton = CloseButton(frame);

    Image& art = EventArt(frame.body, "", "bear", 0, 400);
    popup.timerRemainingText = Countdown(art, "timerRemainingText", Around(BOTTOM, {}, {210, 46}));
    AddMissions(popup, frame.body);

    // Stops 50 short of the right edge to make room for the bear, which is 74 wide and overlaps
    // the bar's end.
    popup.allMissionsProgressBarSlider =
        Bar(frame.body, "allMissionsProgressBarSlider", AlongBottom(8, 44, 0, 50), ORANGE);
    popup.allMissionProgressBarValueText =
        BarLabel(*popup.allMissionsProgressBarSlider, "allMissionProgressBarValueText");
    Picture(frame.body, "", At(BOTTOM_RIGHT, {0, -6}, Vec2(74)), Icon("bear"));
}

}  // namespace tibba
