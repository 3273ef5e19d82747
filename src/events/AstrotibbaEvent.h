#pragma once

#include <array>

#include "core/prefs/LocalPrefs.h"
#include "menus/IPopup.h"

namespace tibba {

/// The yearly space event: opening this popup on twelve days between 1 June and 15 July earns the space costume.
class AstrotibbaEvent : public IPopup {
public:
    static constexpr int DAYS_TO_COMPLETE = 12;
    static constexpr const char* WIN_STATE = "AstrotibbaWin";

    Ref<GameObject> mainPanel, expirePanel, characterHolder, banner;
    Ref<Text> eventExpireText, daysLeftText;
    std::array<Ref<RectTransform>, DAYS_TO_COMPLETE> dayTicks;
    Ref<Button> closeButton;
    /// Enabled only while it plays WIN_STATE.
    Ref<Animator> winAnimator;

    /// The costume can still be earned. Answering true also re-arms the expiry page.
    bool IsEventActive();
    bool HasEventExpired() const;
    /// The player has begun, and has not been here today.
    bool CheckIfNewDayUnlocked() const;

    /// Presents nothing before the event, or once the costume is owned.
    void Present(bool forceShow) override;
    void CloseButtonOnClick() { Dismiss(); }

    /// Ticks today off, at most once.
    void CheckDaysUnlocked();
    void SetupEventExpriredScreen();

protected:
    void Start() override;

private:
    int DaysLeft() const;
    void ShowEventPage();
    void TickDay(DateTime when);
    Routine UnlockNewDay(int dayIndex);
    Routine CompleteEvent();

    LocalPrefsBool hasShownExpireScreen{"hasShownExpireScreen", false, true};
    LocalPrefsDateTime lastCompleteDate{"AstrotibbaLastComplete", DateTime::Min(), true};
    LocalPrefsInt daysCompleted{"AstrotibbaDaysCompleted", 0, true};
    DateTime eventStartDate{DateTime::Now().Year(), 6, 1};
    DateTime eventEndDate{DateTime::Now().Year(), 7, 15};
};

}  // namespace tibba
