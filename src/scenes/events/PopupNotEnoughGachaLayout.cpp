/*
 * Builds the popup that offers more tokens for coins, leaving the amount, the message and the
 * price blank for the popup to fill.
 */
#include "events/PopupNotEnoughGacha.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {

using namespace kit;

void Layout(PopupNotEnoughGacha& popup) {
    popup.showCurrencyBar = true;
    const CardFrame frame = Popup(popup, "MORE TOKENS?", {560, 520}, PURPLE);
    popup.closeButton = CloseButton(frame);

    Rays(frame.body, Around(TOP, {-50, -90}, Vec2(260)));
    popup.amountText = Amount(frame.body, "amountText", At(TOP, {0, -16}, {340, 150}), Icon("token"), TITLE.Sized(88));
    popup.mainText = Label(frame.body, "mainText", AlongTop(184, 124), "", BODY.Sized(30).OneLine());

    popup.buyButton = MainButton(frame, "buyButton", "", Icon("coin"));
    // The price is the buy button's own caption, shown beside the coin.
    popup.priceText = Named(CaptionOf(*popup.buyButton), "priceText");
}

}  // namespace tibba
