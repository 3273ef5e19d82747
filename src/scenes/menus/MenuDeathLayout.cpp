/*
 * Builds the widgets of the screen shown after a run and stores those that MenuDeath has fields
 * for. Layout sets the menu's flags, makes the sheet and fills it: the character stage and the
 * title above, then the results, the double-coins offer and a row of buttons, which stack up from
 * the bottom. The constants chain these lower blocks, so a change to one height moves what stands
 * above it, and the stage gives up the room.
 */
#include "core/ui/ThreeDots.h"
#include "menus/MenuDeath.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Showcase.h"
#include "scenes/menus/MenuLayouts.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float WIDTH = 608;
constexpr float GAP = 10;
constexpr float WAYS_ON_HEIGHT = 112;
constexpr float OFFER_HEIGHT = 84;
constexpr float RESULTS_HEIGHT = 206;
// Offsets count up from the bottom edge: the offer starts at 10 + 112 + 10 = 132 and the results
// at 132 + 84 + 10 = 226. The results end at 226 + 206 = 432, where the stage begins.
constexpr float OFFER_BOTTOM = GAP + WAYS_ON_HEIGHT + GAP;
constexpr float RESULTS_BOTTOM = OFFER_BOTTOM + OFFER_HEIGHT + GAP;
constexpr float TITLE_HEIGHT = 72;

void AddStage(MenuDeath& menu, GameObject& content) {
    constexpr float LARGEST_SCALE = 1.45f;
    constexpr float MODEL_SCALE = 0.9f;  // keeps the tallest ears clear of the title
    GameObject& room = Group(
        content, "", Fill({.top = CURRENCY_BAR_HEIGHT + TITLE_HEIGHT, .bottom = RESULTS_BOTTOM + RESULTS_HEIGHT}));
    menu.characterParent = Showcase(room, "characterParent", {400, 464}, 320, LARGEST_SCALE);
    menu.characterParent->SetLocalScale(MODEL_SCALE);
}

// Two wells share the card's width: each is 608 / 2 - 26 = 278 wide and stands 20 in from its
// side, which leaves 12 between them. A corner other than BOTTOM_LEFT gets the offset for the
// right side.
Text& Result(Node card, std::string name, Vec2 corner, std::string_view icon) {
    const Vec2 offset{corner == BOTTOM_LEFT ? 20 : -20, 28};
    Image& well = Well(card, "", At(corner, offset, {WIDTH / 2 - 26, 64}));
    return Amount(well, std::move(name), Fill({10, 6, 12, 6}), Icon(icon), BODY.Sized(38).OneLine());
}

void AddResults(MenuDeath& menu, GameObject& content) {
    Image& card = Panel(content, "Results", At(BOTTOM, {0, RESULTS_BOTTOM}, {WIDTH, RESULTS_HEIGHT}));
    Picture(card, "", At(TOP_LEFT, {28, -20}, {80, 80}), Icon("score"));
    menu.scoreText = Label(card, "scoreText", AlongTop(14, 92, 124), "0", NUMBER.Sized(80).In(GOLD));
    Image& badge = Panel(card, "", At(TOP_RIGHT, {-20, -32}, {100, 56}), NAVY, Look::Pill);
    menu.scoreMultiplierText = MultiplierLabel(badge, "scoreMultiplierText", Fill(6), 36);
    menu.distanceText = Result(card, "distanceText", BOTTOM_LEFT, "distance");
    menu.coinsText = Result(card, "coinsText", BOTTOM_RIGHT, "coin");
}

void AddDoubleCoinsOffer(MenuDeath& menu, GameObject& content) {
    menu.doubleItUpAdButton =
        BlankButton(content, "doubleItUpAdButton", At(BOTTOM, {0, OFFER_BOTTOM}, {WIDTH, OFFER_HEIGHT}), ORANGE);
    GameObject& face = FaceOf(*menu.doubleItUpAdButton);
    Picture(face, "", At(MID_LEFT, {14, 0}, {58, 58}), Icon("video"));
    Picture(face, "", At(MID_RIGHT, {-14, 0}, {58, 58}), Icon("doubleCoins"));
    menu.doubleUpExtraCoinsText =
        Label(face, "doubleUpExtraCoinsText", Fill({.left = 84, .right = 84}), "", HEADING.OneLine());

    // Hangs from the button itself and not from its face, so that it can cover the whole button,
    // and starts hidden. The label and the ThreeDots prefix carry the same word, so change both
    // together.
    menu.loadingAdButton = Hidden(Panel(menu.doubleItUpAdButton, "loadingAdButton", Fill(), GREY));
    Text& loading = Label(menu.loadingAdButton, "", Fill({.bottom = 10}), "Loading");
    loading.gameObject().AddComponent<ThreeDots>().prefixText = "Loading";
}

void AddWaysOn(MenuDeath& menu, GameObject& content) {
    constexpr float TILE_WIDTH = 116;
    constexpr float SPACING = 8;
    GameObject& row = Row(content, "", At(BOTTOM, {0, GAP}, {WIDTH, WAYS_ON_HEIGHT}), SPACING);
    const Placement tile = Around(CENTRE, {}, {TILE_WIDTH, WAYS_ON_HEIGHT});
    menu.homeButton = TileButton(row, "homeButton", tile, Icon("home"), "Home");
    menu.boostsButton = TileButton(row, "boostsButton", tile, Icon("boost"), "Boosts");
    menu.missionsButton = TileButton(row, "missionsButton", tile, Icon("missions"), "Missions");
    // NEXT takes what three tiles and their gaps leave: 608 - 3 * (116 + 8) = 236. With a fourth
    // tile the 3 must rise too, or the row outgrows WIDTH.
    const Vec2 rest{WIDTH - 3 * (TILE_WIDTH + SPACING), WAYS_ON_HEIGHT};
    menu.nextButton = TextButton(row, "nextButton", Around(CENTRE, {}, rest), "NEXT", GREEN, Icon("next"));
}

}  // namespace

void Layout(MenuDeath& menu) {
    menu.RequiresCoinsGemsShown = true;
    menu.RequiresBanner = true;
    menu.cornerButton = IconType::Prizes;
    GameObject& content = Sheet(menu, PURPLE);

    AddStage(menu, content);
    Label(content, "Title", AlongTop(CURRENCY_BAR_HEIGHT, TITLE_HEIGHT), "WHAT A RUN!", TITLE.Sized(62));
    AddResults(menu, content);
    AddDoubleCoinsOffer(menu, content);
    AddWaysOn(menu, content);
}

}  // namespace tibba
