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

void AddSummary(MenuMissions& menu, Node content) {
    constexpr float HEIGHT = 60;
    const float panelTop = MISSION_PANEL.position.y + MISSION_PANEL.sizeDelta.y / 2;
    Image& strip =
        Panel(content, "", Around(CENTRE, {0, panelTop + HEIGHT / 2 + 6}, {MISSION_PANEL.sizeDelta.x, HEIGHT}), SHADE,
              Look::Pill);
    menu.missionsCompletedText =
        Label(strip, "missionsCompletedText", Fill({.left = 24, .right = 190}), "", CAPTION.Sized(26).Left().OneLine());
    menu.multiplierText =
        Amount(strip, "multiplierText", At(MID_RIGHT, {-14, 0}, {170, 52}), Icon("scoreMultiplier"), NUMBER.Sized(44));
    menu.multiplierText->glyphs = MultiplierGlyphs();
}

}  // namespace

void Layout(MenuMissions& menu) {
    menu.RequiresBanner = true;
    menu.RequiresMissionPanel = true;
    menu.cornerButton = IconType::Achievements;
    const PageFrame page = Page(menu, "MISSIONS", Icon("missions"), BLUE, "BackButton");
    menu.BackButton = page.backButton;
    AddSummary(menu, *page.body.transform().Parent());

    const Placement tab = At(CENTRE, {}, {296, footer::HEIGHT});
    GameObject& tabs = Row(page.body, "", footer::Span(0, 1));
    menu.TasksButton = TextButton(tabs, "TasksButton", tab, "DAILY WORD", PURPLE, Icon("dailyWord"));
    menu.WeeklyButton = TextButton(tabs, "WeeklyButton", tab, "HUNT", TEAL, Icon("calendar"));
}

}  // namespace tibba
