/*
 * Builds the space event's popup as two pages in one card: the event page, with the moon, a grid
 * of days and a countdown banner, and a page for an event that has run out. The helpers of the
 * event page hang their widgets on mainPanel, so that is made first. Most state is left for the
 * popup's own code to set through the fields wired here, but the line that announces the win looks
 * after itself by watching the banner.
 */
#include <numbers>

#include "content/TTCharacterData.h"
#include "events/AstrotibbaEvent.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

// Shared by both pages, so their pictures match; EventArt derives a height of 325 from it.
constexpr float ART_WIDTH = 500;

/// A somersault in the moon's gravity.
void PoseWin(GameObject& costume, float fraction) {
    constexpr float JUMP_HEIGHT = 24;
    // Rises from 0 to 1 at the middle of the clip and falls back to 0. Halfway through, the
    // costume is 24 up, upside down at 180 degrees and 1.15 times its size; at the end it is
    // upright again at its starting place and size, so the clip finishes without a jump.
    const float flight = std::sin(fraction * std::numbers::pi_v<float>);
    costume.rectTransform().SetAnchoredPosition({0, flight * JUMP_HEIGHT});
    costume.transform().SetLocalRotation(Euler(0, 0, 360 * SmoothStep(fraction)));
    costume.transform().SetLocalScale(1 + flight * 0.15f);
}

void AddMoon(AstrotibbaEvent& popup) {
    constexpr float WIN_SECONDS = 1.6f;
    Image& moon = EventArt(popup.mainPanel, "", "space", 0, ART_WIDTH);
    popup.characterHolder = Group(moon, "characterHolder", Around(CENTRE, {10, -4}, Vec2(270)));
    Rays(popup.characterHolder, Fill(), WithAlpha(WHITE, 0.3f));
    Image& costume =
        Picture(popup.characterHolder, "winAnimator", Fill(), TTCharacterData::Instance().Astrotibba.characterSprite);
    popup.winAnimator = costume.gameObject().AddComponent<Animator>(
        AnimatorController{{{AstrotibbaEvent::WIN_STATE, ScriptedClip(WIN_SECONDS, PoseWin)}}});
    // Left off so that the somersault does not play as soon as the popup is built; it waits until
    // the animator is enabled.
    popup.winAnimator->SetEnabled(false);
}

void AddDays(AstrotibbaEvent& popup) {
    GameObject& days = Group(popup.mainPanel, "", AlongTop(384, 180));
    auto& grid = days.AddComponent<GridLayoutGroup>();
    // Six cells of 82 with five gaps of 6 make a row 522 wide, and two rows take 178 of the 180
    // given to the grid, so there is room for twelve days.
    grid.cellSize = {82, 86};
    grid.columns = 6;
    grid.spacing = 6;
    for (int day = 0; day < AstrotibbaEvent::DAYS_TO_COMPLETE; ++day) {
        // Days count from 0 here and from 1 on the labels. The last one is gold.
        const bool isLast = day + 1 == AstrotibbaEvent::DAYS_TO_COMPLETE;
        Image& cell = Panel(days, "", At(TOP, {}, grid.cellSize), isLast ? GOLD : BLUE);
        Label(cell, "", Fill({.bottom = 10}), std::to_string(day + 1), NUMBER);
        Image& tick = Panel(cell, fmt::format("dayTicks{}", day), Fill(), GREEN);
        Picture(tick, "", Fill({14, 10, 14, 20}), Icon("tick"));
        // The tick is a green panel over the whole cell, so showing it also hides the day's
        // number.
        popup.dayTicks[day] = Hidden(tick).rectTransform();
    }
}

void AddEventPage(AstrotibbaEvent& popup, Node body) {
    popup.mainPanel = Group(body, "mainPanel");
    AddMoon(popup);
    Label(popup.mainPanel, "", AlongTop(334, 42),
          fmt::format("Visit on {} days to unlock Astrotibba!", AstrotibbaEvent::DAYS_TO_COMPLETE), BODY.OneLine());
    AddDays(popup);

    popup.banner = Group(popup.mainPanel, "banner", AlongBottom(0, 104));
    Label(popup.banner, "", Around(TOP, {-50, -26}, {240, 50}), "Days to go:", HEADING.Right());
    popup.daysLeftText =
        Label(popup.banner, "daysLeftText", Around(TOP, {122, -26}, {80, 56}), "", TITLE.Sized(46).In(GOLD).Left());
    popup.eventExpireText = Countdown(popup.banner, "eventExpireText", Around(BOTTOM, {0, 24}, {470, 48}));

    Text& won = Label(popup.mainPanel, "", Around(BOTTOM, {0, 52}, {480, 80}), "UNLOCKED!", TITLE.Sized(64).In(GREEN));
    PopWhenShown(won);
    // Keeps the win line and the banner from being shown together, as they share the bottom of the
    // page. The callback outlives this function, so it captures handles by value.
    Follow(popup.mainPanel, [won = Ref(won), banner = popup.banner] { won->SetActive(!banner->IsActive()); });
}

void AddExpiryPage(AstrotibbaEvent& popup, Node body) {
    // Fills the same body as the event page, so it starts hidden.
    popup.expirePanel = Hidden(Group(body, "expirePanel"));
    EventArt(popup.expirePanel, "", "space", 0, ART_WIDTH).color = GREY;
    Picture(popup.expirePanel, "", At(TOP, {0, -260}, Vec2(140)), Icon("clock"));
    Label(popup.expirePanel, "", AlongTop(420, 70), "Out of time!", TITLE.In(ORANGE));
    Label(popup.expirePanel, "", AlongTop(496, 130),
          "The rocket has left without you,\nand your days start again from zero.\nThe event returns every June.",
          BODY);
}

}  // namespace

void Layout(AstrotibbaEvent& popup) {
    const CardFrame frame = Popup(popup, "SPACE EVENT", {590, 770}, PURPLE);
    popup.closeButton = CloseButton(frame);
    AddEventPage(popup, frame.body);
    AddExpiryPage(popup, frame.body);
}

}  // namespace tibba
