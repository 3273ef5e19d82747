/*
 * Builds a notice that the player lacks coins, with a blank line for the amount that the popup
 * fills in.
 */
#include "events/PopupNotEnoughCoins.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {

using namespace kit;

void Layout(PopupNotEnoughCoins& popup) {
    popup.showCurrencyBar = true;
    const CardFrame frame = Popup(popup, "NOT ENOUGH COINS", {570, 540}, ORANGE);
    frame.title.format.wrap = false;

    Rays(frame.body, Around(TOP, {0, -100}, Vec2(290)));
    Picture(frame.body, "", At(TOP, {0, -10}, Vec2(180)), Icon("coinPile"));
    popup.needAmountText = Label(frame.body, "needAmountText", AlongTop(200, 56), "", HEADING.In(GOLD).OneLine());
    Label(frame.body, "", AlongTop(258, 72), "The street is full of them.\nKeep running!", BODY);
    // The large OK button serves as the close button, so this card has no cross in its corner.
    popup.closeButton = MainButton(frame, "closeButton", "OK");
}

}  // namespace tibba
