/*
 * Lays out the costume page: a stage with the model, a caption with name and description, a
 * carousel of costumes, and a footer to buy or play. Layout stacks these from the bottom up by
 * fixed heights and stores the parts in MenuCharacter. Several parts share one place as
 * alternatives, such as the three countdowns, the price icons and the coming-soon plate over the
 * buy button, so the code that drives the page has to choose which one is visible.
 */
#include "progression/MenuCharacter.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Showcase.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float CAROUSEL_HEIGHT = 132;
constexpr float CAPTION_HEIGHT = 96;
// The buy button takes this share of the footer's width and the play button the remaining 0.36.
constexpr float BUY_SHARE = 0.64f;

void AddShowcase(MenuCharacter& menu, Node stage) {
    // Brings the tallest costume, at the scale the screen gives it, within the showcase.
    constexpr float MODEL_SCALE = 0.635f;
    GameObject& room = Group(stage, "", Fill({.left = 40, .right = 40}));
    menu.CharacterParent = Showcase(room, "CharacterParent", {440, 600}, 400);
    menu.CharacterParent->SetLocalScale(MODEL_SCALE);
}

Text& AddCountdown(Node stage, std::string name) {
    // The plate is what is hidden, not the text that is returned, so showing a countdown means
    // showing the text's parent.
    GameObject& plate = Hidden(Panel(stage, "", At(TOP_LEFT, {0, -56}, {176, 44}), SHADE, Look::Pill));
    Picture(plate, "", At(MID_LEFT, {6, 0}, {36, 36}), Icon("clock"));
    return Label(plate, std::move(name), Fill({.left = 44, .right = 10}), "", CAPTION.OneLine());
}

void AddStage(MenuCharacter& menu, Node stage) {
    AddShowcase(menu, stage);
    menu.leftArrowButton =
        IconButton(stage, "leftArrowButton", Around(MID_LEFT, {44, -16}, {84, 92}), Icon("arrowLeft"));
    menu.rightArrowButton =
        IconButton(stage, "rightArrowButton", Around(MID_RIGHT, {-44, -16}, {84, 92}), Icon("arrowRight"));
    menu.awardsButton =
        TileButton(stage, "awardsButton", Around(TOP_RIGHT, {-62, -54}, {124, 108}), Icon("awards"), "Awards", TEAL);

    // Ends 52 below the top of the stage. The countdown plates start at 56, which leaves a gap of
    // 4.
    menu.limitedTimeBanner = Hidden(Panel(stage, "limitedTimeBanner", At(TOP_LEFT, {}, {176, 52}), RED));
    Label(menu.limitedTimeBanner, "", Fill({8, 2, 8, 8}), "LIMITED TIME", CAPTION.Sized(21).OneLine());
    // All three countdowns use the same place, so showing two at once would draw one over the
    // other.
    menu.dailyEventTimerText = AddCountdown(stage, "dailyEventTimerText");
    menu.monthlyCharacterTimerText = AddCountdown(stage, "monthlyCharacterTimerText");
    menu.rorirBearTimerText = AddCountdown(stage, "rorirBearTimerText");
}

void AddCaption(MenuCharacter& menu, Node parent) {
    // Spans 144 to 240 above the bottom. The stage ends at 132 + 96 + 14 = 242, just clear of it.
    Image& plate = Panel(parent, "", AlongBottom(CAROUSEL_HEIGHT + 12, CAPTION_HEIGHT, 4), SHADE, Look::Flat);
    menu.nameText = Label(plate, "nameText", AlongTop(4, 50, 16), "", HEADING.Sized(42).In(GOLD).OneLine());
    menu.descriptionText =
        Label(plate, "descriptionText", AlongBottom(8, 34, 12), "", BODY.Sized(24).In(WHITE).OneLine());
}

/// The carousel places and names the slots.
void AddCarousel(MenuCharacter& menu, Node parent) {
    GameObject& strip = Group(parent, "Carousel", AlongBottom(0, CAROUSEL_HEIGHT));
    // Covers the middle quarter of the strip. It is made before the slots, so it lies behind them.
    Panel(strip, "Spotlight", {{0.375f, 0}, {0.625f, 1}, CENTRE, {}, {4, 10}}, GOLD, Look::Flat);
    for (CostumeCarousel::Slot& slot : menu.carousel.slots) {
        slot.rect = Group(strip, "").rectTransform();
        slot.button = BlankButton(slot.rect, "", Fill({.left = 3, .right = 3}), BLUE);
        // Starts without a sprite. The picture and the tick follow the button so that they are
        // drawn on top of it.
        slot.picture = Picture(slot.rect, "", Fill({-2, 2, -2, 10}), {});
        slot.tick = Picture(slot.rect, "", At(BOTTOM_RIGHT, {-6, 12}, {36, 36}), Icon("tickGreen")).gameObject();
    }
}

// Makes a slanted streak that crosses the face once per period. The sweep takes 0.3 of 2.2, or
// 0.66, and the streak stays out of sight for the rest.
Animator& AddShine(Node face) {
    constexpr float PERIOD = 2.2f;
    constexpr float SWEEP_SHARE = 0.3f;
    GameObject& window = Group(face, "", Fill({.top = 2}));
    // Clips the streak to the face, since it starts and ends beyond the edges and is taller than
    // the window.
    window.AddComponent<Mask>();
    Image& streak =
        Panel(window, "buttonShineAnimator", Around(MID_LEFT, {}, {36, 160}), WithAlpha(WHITE, 0.45f), Look::Pill);
    streak.transform().SetLocalRotation(Euler(0, 0, -24));
    const ClipPtr sweep = ScriptedClip(PERIOD, [](GameObject& object, float fraction) {
        // The anchor runs from -0.25 to 1.25 of the width: at fraction 0.15 it is at 0.5, the
        // middle, and from 0.3 on it is past the right edge.
        const Vec2 anchor{Lerp(-0.25f, 1.25f, fraction / SWEEP_SHARE), 0.5f};
        object.rectTransform().SetAnchors(anchor, anchor);
    });
    return streak.gameObject().AddComponent<Animator>(AnimatorController{{{"ButtonShine", sweep, true}}});
}

/// A button of the footer that spans these shares of its width.
Placement FooterSpan(float from, float to) {
    // Each button gives up 5 on either side, so neighbours stand 10 apart.
    constexpr float GAP = 10;
    return {{from, 0}, {to, 1}, CENTRE, {}, {-GAP, 0}};
}

void AddBuyButton(MenuCharacter& menu, Node footer) {
    constexpr float LOCK_WIDTH = 56;
    const Placement place = FooterSpan(0, BUY_SHARE);
    menu.buyButton = BlankButton(footer, "buyButton", place);
    // Only stored here for the menu to use. The button keeps the colour it was built with until
    // something applies one of them.
    menu.offerColor = GREEN;
    menu.noOfferColor = GREY;
    GameObject& face = FaceOf(*menu.buyButton);
    // Added before the lock, the text and the price, so the streak passes behind them.
    menu.buttonShineAnimator = AddShine(face);
    menu.lockedObj = Picture(face, "lockedObj", At(MID_LEFT, {4, 0}, {48, 48}), Icon("lock")).gameObject();
    menu.fullButtonText = Label(face, "fullButtonText", Fill({.left = LOCK_WIDTH, .right = LOCK_WIDTH / 2}), "",
                                HEADING.Sized(40).OneLine());

    // Overlaps fullButtonText almost entirely, so the button is meant to show either words or a
    // price.
    menu.MoneyParent =
        Panel(face, "MoneyParent", Fill({LOCK_WIDTH + 4, 8, 8, 6}), WithAlpha(INK, 0.35f), Look::Pill).gameObject();
    const Placement iconPlace = At(MID_LEFT, {4, 0}, {50, 50});
    menu.coinIconObject = Picture(menu.MoneyParent, "coinIconObject", iconPlace, Icon("coin")).gameObject();
    for (std::size_t i = 0; i < TOKEN_ICONS.size(); ++i) {
        // Tokens share the coin's place and start hidden, so a price appears in coins unless that
        // is changed. The array tokenObjects must have at least as many entries as TOKEN_ICONS.
        menu.tokenObjects[i] =
            Hidden(Picture(menu.MoneyParent, fmt::format("tokenObjects{}", i), iconPlace, Icon(TOKEN_ICONS[i])));
    }
    // The icon ends at 4 + 50 = 54, so the digits start 4 after it.
    menu.priceText = Label(menu.MoneyParent, "priceText", Fill({.left = 58, .right = 20}), "", NUMBER.Sized(40));

    // Comes after the buy button in the same place, so it covers the button when shown.
    menu.rorirComingSoon = Hidden(Panel(footer, "rorirComingSoon", place, GREY));
    Label(menu.rorirComingSoon, "", Fill({16, 4, 16, 12}), "COMING SOON");
}

}  // namespace

void Layout(MenuCharacter& menu) {
    menu.RequiresBanner = true;
    menu.cornerButton = IconType::Achievements;
    const PageFrame page = Page(menu, "COSTUMES", Icon("costumes"), PURPLE);
    menu.backButton = page.backButton;

    GameObject& upper = Group(page.body, "", AboveFooter());
    AddStage(menu, Group(upper, "Stage", Fill({.bottom = CAROUSEL_HEIGHT + CAPTION_HEIGHT + 14})));
    AddCaption(menu, upper);
    AddCarousel(menu, upper);
    GameObject& footer = Group(page.body, "Footer", FOOTER);
    AddBuyButton(menu, footer);
    menu.playButton = TextButton(footer, "playButton", FooterSpan(BUY_SHARE, 1), "PLAY", GREEN, Icon("play"));
}

}  // namespace tibba
