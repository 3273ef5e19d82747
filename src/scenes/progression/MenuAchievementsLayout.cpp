/*
 * Lays out the page with the player's statistics above a scrolling list of achievements. Layout
 * places the board of six figures from the STATISTICS table, then the list and the footer buttons,
 * and stores what the screen needs in MenuAchievements. Achievement rows are not made here: the
 * menu receives a template whose builder is BuildRow, and an AchievementPicture in each row picks
 * the icon from the row's description.
 */
#include "progression/MenuAchievements.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;

// The member pointer says which field of the menu receives the label, and the string of the same
// name becomes the name of the label's object.
struct Statistic {
    Ref<Text> MenuAchievements::*label;
    const char* field;
    const char* icon;
    const char* caption;
};

/// Records on the left, totals on the right.
#define FIELD(name) &MenuAchievements::name, #name
// The order sets the place: even entries go to the left column and odd ones to the right.
constexpr Statistic STATISTICS[] = {
    {FIELD(BestScore), "score", "BEST SCORE"},
    {FIELD(TotalTimePlayed), "clock", "TIME PLAYED"},
    {FIELD(MostCoins), "coins", "MOST COINS"},
    {FIELD(TotalCoins), "coinChest", "TOTAL COINS"},
    {FIELD(FarthestDistance), "distance", "FARTHEST RUN"},
    {FIELD(TotalDistance), "globe", "TOTAL DISTANCE"},
};
#undef FIELD

constexpr float TILE_HEIGHT = 74;
// Three rows of tiles with 8 above and 8 below, 238 in all. A seventh statistic would need a
// fourth row here.
constexpr float BOARD_HEIGHT = TILE_HEIGHT * 3 + 16;
constexpr float HEADING_HEIGHT = 52;
constexpr float ROW_HEIGHT = 108;

void AddStatistics(MenuAchievements& menu, Node body) {
    Image& board = Panel(body, "", AlongTop(0, BOARD_HEIGHT, 12), SHADE, Look::Flat);
    for (int i = 0; const Statistic& statistic : STATISTICS) {
        const int column = i % 2;
        // The increment comes after the column has been read. Entry 3, TotalCoins, gets column 1
        // and row 1, so its left share is 0.5 and its top is 74 + 8 = 82.
        const int row = i++ / 2;
        const float left = static_cast<float>(column) / 2;
        const float top = static_cast<float>(row) * TILE_HEIGHT + 8;
        GameObject& tile = Group(board, "", {{left, 1}, {left + 0.5f, 1}, TOP, {0, -top}, {-16, TILE_HEIGHT}});
        Picture(tile, "", At(MID_LEFT, {4, 0}, {56, 56}), Icon(statistic.icon));
        Label(tile, "", AlongTop(6, 26, 68, 0), statistic.caption, BODY.Sized(20).In(GOLD).Left().OneLine());
        menu.*statistic.label = Label(tile, statistic.field, AlongTop(30, 38, 68, 0), "", NUMBER.Sized(30).Left());
    }
}

/// Pictures an achievement by what its description asks for.
class AchievementPicture : public Component {
public:
    Ref<Text> description;
    Ref<Image> faded, earned;

protected:
    // The description must have its text by the time this runs. The first word found wins, and if
    // none is found both pictures keep the general icon from BuildRow.
    void Start() override {
        for (const auto& [word, icon] : SUBJECTS) {
            if (description->GetText().find(word) == std::string::npos) continue;
            faded->sprite = earned->sprite = Icon(icon);
            return;
        }
    }

private:
    // Order and capitals both count. A text with "boost" and "coin" gets the boost icon because
    // that pair comes first, and "Run" does not match "run".
    static constexpr std::pair<const char*, const char*> SUBJECTS[] = {
        {"costume", "costumes"}, {"Upgrade", "spanner"},
        {"robot", "robot"},      {"resurrection", "resurrection"},
        {"boost", "boost"},      {"multiplier", "scoreMultiplier"},
        {"coin", "coins"},       {"points", "score"},
        {"Run", "distance"},
    };
};

void BuildRow(GameObject& root) {
    auto& picture = root.AddComponent<AchievementPicture>();
    Panel(root, "", Fill());
    Image& well = Well(root, "", At(MID_LEFT, {14, 3}, {82, 78}));
    picture.faded = Picture(well, "", Fill(8), Icon("achievements"));
    picture.faded->color = WithAlpha(WHITE, 0.45f);
    // Made after the faded picture and filling the same well, so it covers that picture while it
    // is shown.
    Image& earned = Panel(well, "CompletedIcon", Fill(), GOLD, Look::Flat);
    picture.earned = Picture(earned, "", Fill(3), Icon("achievements"));
    Picture(earned, "", At(BOTTOM_RIGHT, {12, -6}, {44, 44}), Icon("tickGreen"));
    Label(root, "Name", AlongTop(16, 34, 116, 16), "", BODY.Left().OneLine());
    picture.description = Label(root, "Desc", AlongTop(44, 48, 116, 16), "", BODY.Sized(22).In(BROWN).Left());
}

}  // namespace

void Layout(MenuAchievements& menu) {
    menu.RequiresBanner = true;
    const PageFrame page = Page(menu, "STATISTICS", Icon("statistics"), TEAL);
    menu.backButton = page.backButton;
    AddStatistics(menu, page.body);

    Label(page.body, "", AlongTop(BOARD_HEIGHT + 2, HEADING_HEIGHT, 20), "ACHIEVEMENTS", HEADING.Sized(30).Left());
    // The list starts below the board and the heading, at 238 + 52 = 290.
    menu.scrollRect = List(page.body, "scrollRect", AboveFooter(BOARD_HEIGHT + HEADING_HEIGHT), 6);
    menu.achievementContainer = menu.scrollRect->content;
    menu.achievementPanelPrefab = Template("Achievement", AlongTop(0, ROW_HEIGHT), BuildRow);

    GameObject& footer = Footer(page);
    menu.nativeAchievementsButton = FooterButton(footer, "nativeAchievementsButton", "RANKINGS", "leaderboard", PURPLE);
    menu.nativeAchievementsButtonIcon = IconOf(*menu.nativeAchievementsButton);
    // Read from the button just built, so this has to follow the two lines above.
    menu.gameServicesIcon = menu.nativeAchievementsButtonIcon->sprite;
    menu.charactersButton = FooterButton(footer, "charactersButton", "COSTUMES", "costumes", BLUE);
}

}  // namespace tibba
