/*
 * Builds the card that asks for consent to personalised adverts, and hands its two answer buttons
 * to the popup. It makes no close button, so the card itself offers no way out but an answer.
 */
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceLayouts.h"
#include "services/ConsentFormPopup.h"

namespace tibba {

using namespace kit;

void Layout(ConsentFormPopup& popup) {
    GameObject& body = Popup(popup, "YOUR PRIVACY", {580, 700}).body;
    Picture(body, "", At(TOP, {}, {150, 150}), Icon("shieldPrivacy"));
    Label(body, "", AlongTop(156, 84), "May we show you personalised adverts?", BODY.Sized(36));
    Label(Well(body, "", AlongTop(252, 172)), "", Fill(18),
          "Adverts keep the game free. With your consent, our partners may use data from this device to choose them.",
          BODY);
    // Sits 12 units above the answer buttons, which are 104 high and stand on the bottom edge.
    Label(body, "", AlongBottom(116, 56), "You can change your mind in Settings.", BODY.Sized(24));
    // Equal in size and colour: refusing must be as easy as agreeing.
    popup.NoButton = TextButton(body, "NoButton", At(BOTTOM_LEFT, {}, {254, 104}), "NO", BLUE);
    popup.YesButton = TextButton(body, "YesButton", At(BOTTOM_RIGHT, {}, {254, 104}), "YES", BLUE);
}

}  // namespace tibba
