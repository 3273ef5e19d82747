/*
 * Builds the popup in which watching videos unlocks a costume, with the costume on a stand, a
 * progress bar and a button to watch. The name, description and progress text start blank for the
 * popup to fill.
 */
#include "events/PopupWatchAdsForCharacter.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {

using namespace kit;

void Layout(PopupWatchAdsForCharacter& popup) {
    const CardFrame frame = Popup(popup, "FREE COSTUME", {570, 760}, PINK);
    popup.closeButton = CloseButton(frame);

    Image& window = Panel(frame.body, "", AlongTop(0, 390), BLUE, Look::Sunken);
    popup.characterHolder = CostumeStand(window, "characterHolder", At(BOTTOM, {0, 22}, {250, 340}), 0.7f);
    popup.characterName = Label(frame.body, "characterName", AlongTop(394, 56), "", TITLE.Sized(46).In(GOLD));
    popup.description = Label(frame.body, "description", AlongTop(450, 42), "", BODY.OneLine());

    popup.progressSlider = Bar(frame.body, "progressSlider", AlongBottom(116, 46, 30));
    popup.progressSliderText = BarLabel(*popup.progressSlider, "progressSliderText");

    popup.watchAdButton = MainButton(frame, "watchAdButton", "WATCH", Icon("video"));
    // Stands where the watch button is, 50 above the bottom, and starts hidden. The popup has to
    // swap the two once the costume is unlocked.
    popup.completedButton = Hidden(Group(frame.body, "completedButton", Around(BOTTOM, {0, 50}, {420, 76})));
    Amount(popup.completedButton, "", Fill(), Icon("tickGreen"), TITLE.In(GREEN)).SetText("UNLOCKED!");
    PopWhenShown(popup.completedButton);
}

}  // namespace tibba
