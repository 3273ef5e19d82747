/*
 * Builds the main menu's widgets on an overlay and stores them in MenuMain's fields. The logo and
 * the record hang in the upper part, offers and events form columns at the two sides, and the
 * tabs, the play button and the hunt button stack up from the bottom. The record, both columns,
 * the hunt slot and the tabs also go into hideOnFirstPlay, while the logo, the settings button and
 * the play button stay out of it.
 */
#include "menus/MenuMain.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuLayouts.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float MARGIN = 12;
constexpr float TABS_HEIGHT = 124;
constexpr Vec2 PLAY_SIZE{380, 132};
// The play button stands above the tabs, 12 + 124 + 18 = 154 up from the bottom edge. It is 132
// high and so ends at 286; the hunt button starts 12 above that, at 298.
constexpr float PLAY_BOTTOM = MARGIN + TABS_HEIGHT + 18;
constexpr Vec2 LOGO_SIZE{420, 225};
constexpr Vec2 SIDE_TILE{112, 108};

/// The logo keeps to the upper part of the sky, however tall the screen.
void AddLogoAndRecord(MenuMain& menu, GameObject& content) {
    constexpr Vec2 SKY{0.5f, 0.8f};
    Image& logo = Picture(content, "Logo", Around(SKY, {}, LOGO_SIZE), Art("logo"));
    Pulse(logo, 0.025f, 3);

    // The record's centre lies 225 / 2 + 26 = 138.5 below the logo's. Half its height is 28, so
    // its top edge overlaps the logo's lower edge by 2 units.
    Image& record = Panel(content, "Record", Around(SKY, {0, -LOGO_SIZE.y / 2 - 26}, {350, 56}), INK, Look::Pill);
    menu.highScoreText =
        Amount(record, "highScoreText", Fill({14, 4, 104, 4}), Icon("score"), NUMBER.Sized(32).In(GOLD));
    menu.multiplierText = MultiplierLabel(record, "multiplierText", At(MID_RIGHT, {-14, 0}, {88, 44}), 34);
    menu.hideOnFirstPlay.push_back(record.gameObject());
}

/// Hangs at one side of the screen and closes up around the tiles that are hidden.
GameObject& SideColumn(MenuMain& menu, GameObject& content, Vec2 side, float offset) {
    // The pivot is a top corner, so the column's top stays at 0.66 of the height and the column
    // grows downwards as fitsHeight adjusts it; SIDE_TILE is just the starting size. The offset
    // must point inwards: MARGIN at the left, -MARGIN at the right.
    GameObject& column = Column(content, "", {{side.x, 0.66f}, {side.x, 0.66f}, side, {offset, 0}, SIDE_TILE}, 8);
    column.GetComponent<VerticalLayoutGroup>()->fitsHeight = true;
    menu.hideOnFirstPlay.push_back(column);
    return column;
}

Button& SideTile(Node column, std::string name, std::string_view icon, std::string caption, Color color) {
    Button& tile = TileButton(column, std::move(name), Around(CENTRE, {}, SIDE_TILE), Icon(icon), caption, color);
    CaptionOf(tile).format.size = 22;
    return tile;
}

void AddOffers(MenuMain& menu, GameObject& content) {
    GameObject& column = SideColumn(menu, content, TOP_LEFT, MARGIN);
    menu.videoDoubleCoinsButton = SideTile(column, "videoDoubleCoinsButton", "doubleCoins", "Double", PURPLE);
    menu.videoButton = SideTile(column, "videoButton", "gem", "Free", PURPLE);
    menu.youtubeButton = SideTile(column, "youtubeButton", "video", "Watch", RED);
    menu.fbInstaAd = SideTile(column, "fbInstaAd", "thumbsUp", "Follow", BLUE);
    // Must run after both fields are set, since it hangs the video mark on the buttons they refer
    // to.
    for (const auto& paidByVideo : {menu.videoDoubleCoinsButton, menu.videoButton}) {
        Picture(paidByVideo, "", Around(TOP_RIGHT, {-8, -10}, {40, 40}), Icon("video"));
    }
}

void AddEvents(MenuMain& menu, GameObject& content) {
    GameObject& column = SideColumn(menu, content, TOP_RIGHT, -MARGIN);
    menu.dailyEventsButton = SideTile(column, "dailyEventsButton", "calendar", "", ORANGE);
    // The tile gets an empty caption because that label serves for the time remaining: it is
    // renamed and stored in the menu's field. The bear event below does the same.
    menu.dailyEventTimeRemainingText = Named(CaptionOf(*menu.dailyEventsButton), "dailyEventTimeRemainingText");
    menu.gachaMachineButton = SideTile(column, "gachaMachineButton", "mysteryBox", "Prizes", ORANGE);
    menu.gachaAlertIcon = Badge(menu.gachaMachineButton, "gachaAlertIcon");
    menu.astrotibbaEventButton = SideTile(column, "astrotibbaEventButton", "rocket", "Space", ORANGE);

    // The column holds this slot and not the button, so hiding just the button leaves the slot in
    // the column.
    GameObject& bearSlot = Group(column, "", Around(CENTRE, {}, SIDE_TILE));
    menu.rorirBearEventButton = SideTile(bearSlot, "rorirBearEventButton", "bear", "", ORANGE);
    menu.rorirBearTimeRemainingText = Named(CaptionOf(*menu.rorirBearEventButton), "rorirBearTimeRemainingText");
}

void AddHuntButton(MenuMain& menu, GameObject& content) {
    constexpr Vec2 SIZE{PLAY_SIZE.x - 20, 88};
    // The slot goes into hideOnFirstPlay and the button inside it into its own field, so the two
    // can be shown or hidden independently.
    GameObject& slot = Group(content, "", At(BOTTOM, {0, PLAY_BOTTOM + PLAY_SIZE.y + 12}, SIZE));
    menu.hideOnFirstPlay.push_back(slot);
    menu.collectableButton = BlankButton(slot, "collectableButton", Fill(), PINK);

    GameObject& face = FaceOf(*menu.collectableButton);
    menu.collectableCharacterHeadImage =
        Picture(face, "collectableCharacterHeadImage", At(BOTTOM_LEFT, {-4, 0}, {88, 88}), {});
    menu.collectableCharacterNameText =
        Label(face, "collectableCharacterNameText", Fill({.left = 80, .right = 100}), "", CAPTION.Sized(26));
    menu.collectableButtonImage = Picture(face, "collectableButtonImage", At(TOP_RIGHT, {-18, 24}, {68, 68}), {});
    menu.collectableCounterText =
        Label(face, "collectableCounterText", At(BOTTOM_RIGHT, {0, 2}, {104, 28}), "", CAPTION.Sized(22).OneLine());
}

void AddPlayButton(MenuMain& menu, GameObject& content) {
    // Placed by its middle, hence the added half height (154 + 66 = 220), so that the pulse swells
    // evenly to all sides and not upwards from the bottom edge.
    GameObject& slot = Group(content, "", Around(BOTTOM, {0, PLAY_BOTTOM + PLAY_SIZE.y / 2}, PLAY_SIZE));
    Pulse(slot, 0.035f);
    menu.playButton = TextButton(slot, "playButton", Fill(), "PLAY", GREEN, Icon("play"));
}

void AddTabs(MenuMain& menu, GameObject& content) {
    GameObject& row = Row(content, "Tabs", AlongBottom(MARGIN, TABS_HEIGHT), 8);
    menu.hideOnFirstPlay.push_back(row);
    // Four tabs of 148 and three gaps of 8 need 616 units of width.
    const Placement tab = Around(CENTRE, {}, {148, TABS_HEIGHT});
    menu.charactersButton = TileButton(row, "charactersButton", tab, Icon("costumes"), "Costumes");
    menu.characterButtonCalendarIcon = Badge(menu.charactersButton, "characterButtonCalendarIcon", Icon("calendar"));
    menu.boostsButton = TileButton(row, "boostsButton", tab, Icon("boost"), "Boosts");
    menu.missionsButton = TileButton(row, "missionsButton", tab, Icon("missions"), "Missions");
    menu.newIcon = Picture(menu.missionsButton, "newIcon", Around(TOP_RIGHT, {-28, -8}, {68, 68}), Icon("newBadge"));
    Pulse(menu.newIcon, 0.1f);
    menu.tasksButton = TileButton(row, "tasksButton", tab, Icon("dailyWord"), "Daily Word");
}

}  // namespace

void Layout(MenuMain& menu) {
    menu.RequiresCoinsGemsShown = true;
    menu.cornerButton = IconType::Achievements;
    GameObject& content = Overlay(menu);

    AddLogoAndRecord(menu, content);
    menu.settingsButton = IconButton(content, "settingsButton",
                                     At(TOP_RIGHT, {-MARGIN, -CURRENCY_BAR_HEIGHT - 4}, {76, 78}), Icon("settings"));
    AddOffers(menu, content);
    AddEvents(menu, content);
    AddHuntButton(menu, content);
    AddPlayButton(menu, content);
    AddTabs(menu, content);
}

}  // namespace tibba
