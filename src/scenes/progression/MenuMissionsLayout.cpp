#include "progression/MenuMissions.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/Footer.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;

std::vector<Sprite> MultiplierGlyphs() {
    std::vector<Sprite> glyphs;
    for (const char glyph : std::string_view("0123456789x"))
        glyphs.push_back(Art(fmt::format("glyphs/digits/{}", glyph)));
    return glyphs;
}

/// Stands on the mission panel, and grows with the room that a tall screen leaves above it.
void AddSummary(MenuMissions& menu, Node content) {
    constexpr float LEAST_HEIGHT = 62;
    constexpr float GROWTH = 0.36f;
    const float panelTop = MISSION_PANEL.position.y + MISSION_PANEL.sizeDelta.y / 2;
    const Placement place{CENTRE,
                          CENTRE + Vec2(0, GROWTH),
                          BOTTOM,
                          {0, panelTop + 6},
                          {MISSION_PANEL.sizeDelta.x, LEAST_HEIGHT - GROWTH * SAFE_SIZE.y}};
    Image& board = Panel(content, "", place, SHADE, Look::Flat);
    menu.missionsCompletedText =
        Label(board, "missionsCompletedText", Fill({24, 2, 310, 2}), "", HEADING.Sized(38).Left());
    Picture(board, "", Fill({296, 6, 196, 6}), Icon("star"));
    menu.multiplierText = Label(board, "multiplierText", Fill({410, 2, 16, 2}), "", NUMBER.Sized(92));
    menu.multiplierText->glyphs = MultiplierGlyphs();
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
    AddSummary(menu, *page.body.transform().Parent());

    const Placement tab = At(CENTRE, {}, {296, footer::HEIGHT});
    GameObject& tabs = Row(page.body, "", footer::Span(0, 1));
    menu.TasksButton = TextButton(tabs, "TasksButton", tab, "DAILY WORD", PURPLE, Icon("dailyWord"));
    menu.WeeklyButton = TextButton(tabs, "WeeklyButton", tab, "HUNT", TEAL, Icon("calendar"));
}

}  // namespace tibba
