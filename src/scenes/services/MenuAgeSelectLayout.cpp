/*
 * Builds the card on which the player sets an age with two arrows and confirms it. The popup holds
 * the number and this code shows only its starting value, so later changes have to be written to
 * ageText. No close button is made.
 */
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceLayouts.h"
#include "services/MenuAgeSelect.h"

namespace tibba {

using namespace kit;

void Layout(MenuAgeSelect& popup) {
    constexpr Vec2 ARROW_SIZE{112, 112};
    GameObject& body = Popup(popup, "HOW OLD ARE YOU?", {560, 560}, PINK).body;
    Picture(body, "", At(TOP, {}, {160, 160}), Icon("cake"));

    GameObject& dial = Group(body, "", AlongTop(180, 132, 16));
    popup.downButton = IconButton(dial, "downButton", At(MID_LEFT, {}, ARROW_SIZE), Icon("arrowDown"));
    popup.upButton = IconButton(dial, "upButton", At(MID_RIGHT, {}, ARROW_SIZE), Icon("arrowUp"));
    Image& well = Well(dial, "", Around(CENTRE, {}, {204, 132}));
    // Taken from the popup's own field, so the text agrees with the age before an arrow is
    // pressed.
    popup.ageText = Label(well, "ageText", Fill(8), std::to_string(popup.age), NUMBER.Sized(88));

    popup.ConfirmButton = TextButton(body, "ConfirmButton", At(BOTTOM, {}, {380, 108}), "CONFIRM");
}

}  // namespace tibba
