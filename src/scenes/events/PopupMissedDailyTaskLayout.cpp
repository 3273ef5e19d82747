/*
 * Builds the popup for a missed day of the daily word, which offers to continue the streak for
 * gems or for a video. The day, the time left and the gem price start blank and are exposed as
 * fields for the popup to fill.
 */
#include "events/PopupMissedDailyTask.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {

using namespace kit;

void Layout(PopupMissedDailyTask& popup) {
    popup.showCurrencyBar = true;
    const CardFrame frame = Popup(popup, "MISSED A DAY!", {570, 580}, ORANGE);
    popup.closeButton = CloseButton(frame);

    Rays(frame.body, Around(TOP, {0, -110}, Vec2(300)));
    Picture(frame.body, "", At(TOP, {0, -10}, Vec2(190)), Icon("calendar"));
    popup.dayNumberText = Label(frame.body, "dayNumberText", AlongTop(204, 64), "", TITLE.In(GOLD));
    Label(frame.body, "", AlongTop(272, 80), "Keep your daily word streak going, or close this to start it again.",
          BODY);
    // Shares a centre line with the day number: 214 + 44 / 2 and 204 + 64 / 2 are both 236.
    popup.timeRemainingText = Label(frame.body, "timeRemainingText", At(TOP_RIGHT, {0, -214}, {150, 44}), "", BODY);

    GameObject& buttons = Row(frame.body, "", AlongBottom(0, 100));
    const Placement half = At(MID_LEFT, {}, {250, 100});
    popup.continueWithGemsButton = TextButton(buttons, "continueWithGemsButton", half, "", GREEN, Icon("gem"));
    popup.gemCostText = Named(CaptionOf(*popup.continueWithGemsButton), "gemCostText");
    popup.continueWithVideoButton = TextButton(buttons, "continueWithVideoButton", half, "FREE", BLUE, Icon("video"));
}

}  // namespace tibba
