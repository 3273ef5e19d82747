/*
 * Lays out the missions page around the shared mission panel, which it requests with
 * RequiresMissionPanel and does not build. AddSummary puts the completed count and the multiplier
 * above that panel, and AddTabs puts two buttons below it. Both take their position from
 * BesideMissionPanel, so they follow the panel's size and place.
 */
#include "progression/MenuMissions.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;

/// As wide as the mission panel, from one edge of it outwards. It takes a share of the extra height of a tall screen.
Placement BesideMissionPanel(Vec2 edge, float leastHeight) {
    constexpr float GAP = 8;
    // On a parent as tall as SAFE_SIZE the height is exactly leastHeight, because the subtracted
    // share cancels the stretch. A parent 100 taller adds 26.
    constexpr float GROWTH = 0.26f;
    const float side = edge == TOP ? 1 : -1;
    const Vec2 outer = CENTRE + Vec2(0, side * GROWTH);
    // Below the panel the outer anchor is the lower one, so min and max keep the two corners in
    // order.
    return {glm::min(CENTRE, outer),
            glm::max(CENTRE, outer),
            edge == TOP ? BOTTOM : TOP,
            {0, MISSION_PANEL.position.y + side * (MISSION_PANEL.sizeDelta.y / 2 + GAP)},
            {MISSION_PANEL.sizeDelta.x, leastHeight - GROWTH * SAFE_SIZE.y}};
}

void AddTabs(MenuMissions& menu, Node content) {
    // Anchored from bottom to top, so each tab is as tall as the row and 296 wide.
    const Placement tab{BOTTOM, TOP, CENTRE, {}, {296, 0}};
    GameObject& tabs = Row(content, "", BesideMissionPanel(BOTTOM, 104));
    menu.TasksButton = TileButton(tabs, "TasksButton", tab, Icon("dailyWord"), "Daily Word", PURPLE);
    menu.WeeklyButton = TileButton(tabs, "WeeklyButton", tab, Icon("calendar"), "City Hunt", TEAL);
}

void AddSummary(MenuMissions& menu, Node content) {
    Image& board = Panel(content, "", BesideMissionPanel(TOP, 62), SHADE, Look::Flat);
    menu.missionsCompletedText =
        Label(board, "missionsCompletedText", Fill({24, 2, 310, 2}), "", HEADING.Sized(38).Left());
    Picture(board, "", Fill({296, 6, 196, 6}), Icon("star"));
    menu.multiplierText = MultiplierLabel(board, "multiplierText", Fill({410, 2, 16, 2}), 92);
}

}  // namespace

void Layout(MenuMissions& menu) {
    menu.RequiresBanner = true;
    menu.RequiresMissionPanel = true;
    menu.cornerButton = IconType::Achievements;
    const PageFrame page = Page(menu, "MISSIONS", Icon("missions"), BLUE, "BackButton");
    menu.BackButton = page.backButton;
    Image& newIcon = Picture(page.title, "NewIcon", Around(MID_RIGHT, {6, 0}, {80, 80}), Icon("newBadge"));
    newIcon.gameObject().tag = "NewIcon";
    Pulse(newIcon, 0.12f);
    // Uses the parent of the page's body, so the shares of height are measured against that
    // parent. The body must therefore have one.
    const Transform& content = *page.body.transform().Parent();
    AddSummary(menu, content);
    AddTabs(menu, content);
}

}  // namespace tibba
