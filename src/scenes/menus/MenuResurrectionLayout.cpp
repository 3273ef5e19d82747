/*
 * Builds the offer to carry on after a fall and stores its widgets in MenuResurrection's fields.
 * Layout puts a card on the overlay and fills its body from the top with the emblem, the countdown
 * bar, the two ways to pay and the gems left. The skip button and the guidance hang from the
 * overlay's content instead, because they belong below the card; the guidance comes last so that
 * it lies over the button.
 */
#include "menus/MenuResurrection.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuLayouts.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float BUTTON_WIDTH = 440;
constexpr float SKIP_OFFSET = -376;

void AddEmblem(MenuResurrection& menu, GameObject& body) {
    GameObject& emblem = Group(body, "", At(TOP, {}, {200, 200}));
    Rays(emblem, Fill(-50));
    Pulse(Picture(emblem, "", Fill(), Icon("resurrection")), 0.08f, 0.7f);

    // Shifted by 12 and 24 narrower than the buttons, so that its right end still meets theirs at
    // 12 + 208 = 220, while the clock centred on its left end has room to stick out.
    menu.countdownSlider = Bar(body, "countdownSlider", At(TOP, {12, -212}, {BUTTON_WIDTH - 24, 36}), ORANGE);
    Picture(menu.countdownSlider, "", Around(MID_LEFT, {0, 2}, {64, 64}), Icon("clock"));
}

void AddChoices(MenuResurrection& menu, GameObject& body) {
    // The insets keep the buttons clear of their neighbours: the bar ends at 212 + 36 = 248, and
    // the purse takes the lowest 44.
    GameObject& choices = Column(body, "", Fill({.top = 262, .bottom = 52}), 10);
    menu.gemsSaveMeButton = BlankButton(choices, "gemsSaveMeButton", Around(CENTRE, {}, {BUTTON_WIDTH, 116}));
    GameObject& face = FaceOf(*menu.gemsSaveMeButton);
    Label(face, "", Fill({.left = 10, .right = 190}), "SAVE ME!", TITLE.Sized(48));
    Image& price = Panel(face, "", At(MID_RIGHT, {-10, 0}, {172, 68}), WithAlpha(INK, 0.4f), Look::Pill);
    menu.gemsRequiredText = Amount(price, "gemsRequiredText", Fill({10, 8, 12, 8}), Icon("gem"), NUMBER.Sized(42));

    menu.videoSaveMeButton = TextButton(choices, "videoSaveMeButton", Around(CENTRE, {}, {BUTTON_WIDTH, 88}),
                                        "WATCH A VIDEO", PURPLE, Icon("video"));

    GameObject& purse = Group(body, "", At(BOTTOM, {}, {BUTTON_WIDTH, 44}));
    // The two parts meet a little right of the middle: this label ends at 440 - 212 = 228, and the
    // amount starts at 220 + 18 = 238.
    Label(purse, "", Fill({.right = BUTTON_WIDTH / 2 - 8}), "You have", BODY.Right());
    menu.gemsRemainingText =
        Amount(purse, "gemsRemainingText", Fill({.left = BUTTON_WIDTH / 2 + 18}), Icon("gem"), BODY.Sized(32).Left());
}

/// The note lies over the skip button, which does nothing in the guided offer.
void AddGuidance(MenuResurrection& menu, GameObject& content) {
    menu.tutorialParent = Hidden(Group(content, "tutorialParent"));
    // Has the skip button's centre and, at 540 by 124, covers all of its 260 by 80. Both use
    // SKIP_OFFSET, so they move together.
    Image& note = Panel(menu.tutorialParent, "", Around(CENTRE, {0, SKIP_OFFSET}, {540, 124}), BLUE);
    Picture(note, "", At(MID_LEFT, {14, 6}, {96, 96}), Icon("tibba"));
    Label(note, "", Fill({116, 10, 18, 20}), "Gems put me back on my feet. The first one is on me!", HEADING.Sized(30));
    Pulse(Picture(menu.tutorialParent, "", Around(CENTRE, {214, -196}, {120, 120}), Icon("hand")), 0.18f, 0.7f);
}

}  // namespace

void Layout(MenuResurrection& menu) {
    GameObject& content = Overlay(menu, 0.55f);
    const CardFrame card = Card(Group(content, "", Fill({.bottom = 80})), "KEEP RUNNING?", {540, 630}, PINK);
    AddEmblem(menu, card.body);
    AddChoices(menu, card.body);
    menu.skipButton = TextButton(content, "skipButton", Around(CENTRE, {0, SKIP_OFFSET}, {260, 80}), "NO THANKS", RED);
    AddGuidance(menu, content);
}

}  // namespace tibba
