/*
 * Runs a popup that ticks off at most one calendar day per visit and unlocks a costume once all
 * are ticked. Present chooses between the expiry page and the event page; the event page goes
 * through CheckDaysUnlocked to TickDay, and on the last day starts CompleteEvent. Progress lives
 * in stored preferences, which Present saves at the end, while the tick and win animations run on
 * as routines.
 */
#include "events/AstrotibbaEvent.h"

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"

namespace tibba {
namespace {

constexpr int FIRST_YEAR = 2019;  // an earlier date means that no day has been ticked
constexpr float TICK_SECONDS = 0.7f;
constexpr float TICK_START_SCALE = 3.5f;
constexpr float WIN_ANIMATION_END = 0.99f;
constexpr float CONGRATULATIONS_DELAY = 1;
constexpr float HIDE_COSTUME_DELAY = 0.25f;

CharacterData& Costume() {
    return TTCharacterData::Instance().Astrotibba;
}

}  // namespace

void AstrotibbaEvent::Start() {
    IPopup::Start();
    closeButton->onClick.Add(this, &AstrotibbaEvent::CloseButtonOnClick);
}

int AstrotibbaEvent::DaysLeft() const {
    return DAYS_TO_COMPLETE - std::clamp(daysCompleted.Value(), 0, DAYS_TO_COMPLETE);
}

bool AstrotibbaEvent::HasEventExpired() const {
    if (Costume().IsUnlocked()) return false;
    // The event is over as soon as too few days remain to finish it. With nothing ticked, 15 July
    // less 12 days is 3 July, so that is the last day to begin.
    return eventEndDate.AddDays(-DaysLeft()) < DateTime::Today() || DateTime::Now() > eventEndDate;
}

bool AstrotibbaEvent::IsEventActive() {
    if (Costume().IsUnlocked() || HasEventExpired() || DateTime::Now() < eventStartDate) return false;
    hasShownExpireScreen.SetValue(false);
    return true;
}

bool AstrotibbaEvent::CheckIfNewDayUnlocked() const {
    const DateTime last = lastCompleteDate.Value();
    return last.Year() >= FIRST_YEAR && DateTime::Today() > last.Date() && !hasShownExpireScreen.Value();
}

void AstrotibbaEvent::Present(bool forceShow) {
    const bool hasExpired = HasEventExpired();
    if (!hasExpired && !IsEventActive()) return;
    IPopup::Present(forceShow);
    // A queued popup is presented again when its turn comes. Had the costume been won meanwhile, that would show
    // nothing and hold up the queue.
    if (NMenuManager::Instance().currentPopup != this) return;

    if (hasExpired) {
        SetupEventExpriredScreen();
    } else {
        ShowEventPage();
    }
    PlayerData::SaveAll();
}

void AstrotibbaEvent::ShowEventPage() {
    mainPanel->SetActive(true);
    expirePanel->SetActive(false);
    eventExpireText->SetText(fmt::format("EVENT EXPIRES IN {} DAYS", (eventEndDate - DateTime::Now()).Days()));
    // Must come first: it may add today, which the ticks and the count below then include.
    CheckDaysUnlocked();
    for (int day = 0; day < DAYS_TO_COMPLETE; ++day) dayTicks[day]->SetActive(day < daysCompleted);
    daysLeftText->SetText(std::to_string(DaysLeft()));
}

void AstrotibbaEvent::SetupEventExpriredScreen() {
    if (hasShownExpireScreen.Value()) return;
    hasShownExpireScreen.SetValue(true);
    mainPanel->SetActive(false);
    expirePanel->SetActive(true);
    lastCompleteDate.SetValue(DateTime::Min());
    daysCompleted.SetValue(0);
}

void AstrotibbaEvent::CheckDaysUnlocked() {
    if (daysCompleted <= 0) return TickDay(DateTime::Now());
    // Dates are compared without the time, so visits at 23:50 and 00:10 count as two days.
    if (DaysLeft() > 0 && DateTime::Today() > lastCompleteDate.Value().Date()) TickDay(DateTime::Today());
    if (DaysLeft() == 0) StartRoutine(CompleteEvent());
}

void AstrotibbaEvent::TickDay(DateTime when) {
    // Read before the count goes up. With 3 days done DaysLeft is 9, so index 3, the fourth tick,
    // is shown and 4 is stored. At 12 done the index would lie outside dayTicks, so the caller
    // checks first.
    const int dayIndex = DAYS_TO_COMPLETE - DaysLeft();
    StartRoutine(UnlockNewDay(dayIndex));
    lastCompleteDate.SetValue(when);
    daysCompleted.SetValue(dayIndex + 1);
}

Routine AstrotibbaEvent::UnlockNewDay(int dayIndex) {
    const Ref<RectTransform> tick = dayTicks[dayIndex];
    tick->SetActive(true);
    float elapsed = 0;
    while (elapsed < TICK_SECONDS) {
        tick->SetLocalScale(Lerp(TICK_START_SCALE, 1, elapsed / TICK_SECONDS));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The last frame of the loop stops short of the full time, so the final scale is set here.
    tick->SetLocalScale(1);
}

Routine AstrotibbaEvent::CompleteEvent() {
    winAnimator->SetEnabled(true);
    // The costume is given before the first wait, so it does not hang on the animation or the
    // message.
    Costume().Unlock();
    Costume().SetAsSelected();
    banner->SetActive(false);

    // Closing the popup stops the animation, and must not cost the player the message.
    while (panel->IsActive() &&
           !(winAnimator->IsInState(WIN_STATE) && winAnimator->NormalizedTime() >= WIN_ANIMATION_END)) {
        co_await NextFrame();
    }
    winAnimator->SetEnabled(false);
    co_await Seconds(CONGRATULATIONS_DELAY);

    QFMsgBox::Show("Congratulations!", "You have unlocked Astrotibba.\nEnjoy!", QFMsgBoxType::OK,
                   [holder = characterHolder](QFMsgBoxResponse) {
                       NMenuManager::Instance().menuMain->astrotibbaEventButton->SetActive(false);
                       holder->SetActive(true);
                   });
    co_await Seconds(HIDE_COSTUME_DELAY);
    // Once the player has answered, the callback has shown the holder again, and hiding it now
    // would leave it hidden.
    if (QFMsgBox::IsShowingDialog()) characterHolder->SetActive(false);
}

}  // namespace tibba
