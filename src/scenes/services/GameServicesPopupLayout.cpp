/*
 * Builds the leaderboard card: a list, the template for its rows, and a text laid over the list's
 * area. The texts are made empty, for the popup to fill.
 */
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceLayouts.h"
#include "services/GameServicesPopup.h"

namespace tibba {

using namespace kit;

namespace {

void BuildRow(GameObject& row) {
    constexpr float VALUE_WIDTH = 190;
    Well(row, "", Fill());
    Picture(row, "", At(MID_LEFT, {12, 0}, {52, 52}), Icon("star"));
    // The margins clear both neighbours: the star ends at 12 + 52 = 64, before 74, and the value
    // reaches 16 + 190 = 206 in from the right, less than 210.
    Label(row, "nameText", Fill({74, 4, VALUE_WIDTH + 20, 4}), "", BODY.Sized(30).Left());
    Label(row, "valueText", At(MID_RIGHT, {-16, 0}, {VALUE_WIDTH, 48}), "", NUMBER.Sized(34).Right().In(GOLD));
}

}  // namespace

void Layout(GameServicesPopup& popup) {
    const CardFrame frame = Popup(popup, "LEADERBOARDS", {590, 540}, PURPLE);
    popup.titleText = frame.title;
    popup.rowContainer = List(frame.body, "", Fill()).content;
    popup.rowTemplate = Template("Row", AlongTop(0, 76), BuildRow);
    popup.emptyText = Label(frame.body, "emptyText", Fill(40), "", BODY.Sized(34));
    popup.closeButton = CloseButton(frame);
}

}  // namespace tibba
