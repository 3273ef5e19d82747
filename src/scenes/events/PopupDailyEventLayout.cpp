/*
 * Builds the daily event popup, with one picture panel for each weekday and a shared one for the
 * weekend. The panels lie on top of one another in the same area, and are handed to the popup by
 * day along with the texts it fills in. Monday and Thursday also get a stand for a costume. The
 * main menu must be built first, because the popup takes over a reference to its countdown text.
 */
#include "events/PopupDailyEvent.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

GameObject& PictureDay(Node area, std::string name, std::string_view picture) {
    return Picture(area, std::move(name), Fill(), Art(fmt::format("events/{}", picture))).gameObject();
}

/// A smaller picture, with the week's costume in front of its left edge.
void AddCostumeDay(Ref<GameObject>& panel, Ref<Transform>& holder, Node area, std::string_view day) {
    // Fills both of the caller's references, the panel first because the picture and the stand are
    // its children. For "monday" the names become mondayIconsPanel and mondayCharacterHolder, and
    // the picture is events/monday.
    panel = Group(area, fmt::format("{}IconsPanel", day));
    Picture(panel, "", At(MID_RIGHT, {}, {320, 208}), Art(fmt::format("events/{}", day)));
    holder = CostumeStand(panel, fmt::format("{}CharacterHolder", day), At(MID_LEFT, {0, 0}, {200, 312}), 0.63f);
}

}  // namespace

void Layout(PopupDailyEvent& popup) {
    const CardFrame frame = Popup(popup, "", {590, 730}, PURPLE);
    popup.closeButton = CloseButton(frame);
    popup.eventNameText = Named(frame.title, "eventNameText");
    popup.eventNameText->format.wrap = false;
    popup.subTitleText = Label(frame.body, "subTitleText", AlongTop(0, 52), "", HEADING.In(GOLD).OneLine());

    GameObject& area = Group(frame.body, "", AlongTop(58, 312));
    AddCostumeDay(popup.mondayIconsPanel, popup.mondayCharacterHolder, area, "monday");
    popup.tuesdayIconsPanel = PictureDay(area, "tuesdayIconsPanel", "tuesday");
    popup.wednesdayIconsPanel = PictureDay(area, "wednesdayIconsPanel", "wednesday");
    AddCostumeDay(popup.thursdayIconsPanel, popup.thursdayCharacterHolder, area, "thursday");
    popup.fridayIconsPanel = PictureDay(area, "fridayIconsPanel", "friday");
    popup.saturdayIconsPanel = PictureDay(area, "saturdayIconsPanel", "saturday");
    // The one panel serves the whole weekend.
    Follow(popup.saturdayIconsPanel,
           [picture = Ref(popup.saturdayIconsPanel->GetComponent<Image>()), sunday = Art("events/sunday")] {
               // An empty override brings back the Saturday picture underneath. The day is read on
               // each update, so the picture also changes if midnight passes while the popup is
               // open.
               picture->overrideSprite = DateTime::Now().Weekday() == DayOfWeek::Sunday ? sunday : Sprite();
           });

    popup.eventDescriptionText = Label(frame.body, "eventDescriptionText", AlongTop(380, 84), "", BODY.Sized(30));
    popup.timeRemainingText = Countdown(frame.body, "timeRemainingText", Around(BOTTOM, {0, 138}, {210, 48}));
    popup.timeRemainingTextMainMenu = NMenuManager::Instance().menuMain->dailyEventTimeRemainingText;

    popup.proceedButton = MainButton(frame, "proceedButton", "");
    // The caption starts empty and is exposed under its own name, so that the popup can set the
    // button's text.
    popup.proceedButtonText = Named(CaptionOf(*popup.proceedButton), "proceedButtonText");
    Pulse(popup.proceedButton, 0.03f);
}

}  // namespace tibba
