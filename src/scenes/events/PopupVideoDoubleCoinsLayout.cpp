/*
 * Builds the popup that doubles coins after a number of videos, with a strip of counters, a timer
 * bar and two buttons. The widgets for its different stages are all created here and overlap, so
 * the popup has to choose which of them show.
 */
#include "events/PopupVideoDoubleCoins.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

void AddCounters(PopupVideoDoubleCoins& popup, Node body) {
    // The strip is 68 high less 11 on either side, which leaves 46: exactly one row of counters.
    // Ten of them need 10 * 46 + 9 * 4 = 496 across.
    constexpr Vec2 SIZE{46, 46};
    GameObject& holder = Group(Well(body, "", AlongTop(356, 68)), "counterHolder", Fill(11));
    auto& grid = holder.AddComponent<GridLayoutGroup>();
    grid.cellSize = SIZE;
    grid.columns = 10;
    grid.spacing = 4;
    // Cuts off counters that wrap to a second row.
    holder.AddComponent<Mask>();
    popup.counterHolder = holder.transform();
    popup.counterSprite = Icon("coin");
    popup.counterTemplate = Template("Counter", At(TOP, {}, SIZE), [icon = popup.counterSprite](GameObject& root) {
        root.AddComponent<Image>(icon);
    });
    popup.completedCounterSprite = Icon("tickGreen");
}

/// Covers the count and the buttons.
void AddUsedUp(PopupVideoDoubleCoins& popup, Node body) {
    popup.afterActivationPanel = Panel(body, "afterActivationPanel", AlongBottom(0, 190), BLUE).gameObject();
    Picture(popup.afterActivationPanel, "", At(MID_LEFT, {24, 4}, Vec2(120)), Icon("calendar"));
    Label(popup.afterActivationPanel, "", Fill({156, 12, 20, 22}), PopupVideoDoubleCoins::COME_BACK_TEXT);
}

}  // namespace

void Layout(PopupVideoDoubleCoins& popup) {
    const CardFrame frame = Popup(popup, "DOUBLE COINS", {580, 720});
    popup.closeButton = CloseButton(frame);

    EventArt(frame.body, "", "doubleCoins", 0, 450);
    popup.descText = Label(frame.body, "descText", AlongTop(302, 46), "", BODY.Sized(30).OneLine());
    AddCounters(popup, frame.body);

    popup.timerSlider = Bar(frame.body, "sliderParent", AlongBottom(112, 28, 40), GOLD);
    popup.sliderParent = popup.timerSlider->gameObject();
    popup.remainingText = Label(frame.body, "remainingText", AlongBottom(142, 42, 30), "", BODY.Sized(32).In(INK));
    popup.activationButton = MainButton(frame, "activationButton", "ACTIVATE", Icon("video"));
    // Takes the same place as the activation button, since MainButton gives both one position.
    popup.playButton = MainButton(frame, "playButton", "RUN!", Icon("play"));
    // Must stay last to be drawn on top. Its 190 reaches just above the remaining time, which ends
    // at 142 + 42 = 184.
    AddUsedUp(popup, frame.body);
}

}  // namespace tibba
