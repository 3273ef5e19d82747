/*
 * Lets the player watch a video for a timed double-coins boost, up to a daily maximum from the
 * remote configuration. The activate button just shows the video, and the reward arrives through
 * the event hooked up in Start. The start time, the count and the last completed day are kept as
 * stored values, while isActivated tells whether this popup is following a running boost. Update
 * then counts down and ends the boost, and ShowState switches between the offer, the running timer
 * and the message for a used-up day.
 */
#include "events/PopupVideoDoubleCoins.h"

#include "content/RemoteConfigData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/ui/PanelSlider.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

int MaxPerDay() {
    return RemoteConfigData::TempDoubleCoinsMaxPerDay();
}

TimeSpan BoostLength() {
    return TimeSpan::FromMinutes(RemoteConfigData::TempDoubleCoinsTime());
}

void EndBoost() {
    GameData::Instance().hasTempDoubleCoins.SetValue(false);
    const MenuPlay& display = *NMenuManager::Instance().menuPlay;
    // The slider is moved only when the play display is showing and the slider is out, since
    // UpdateTimer may call this on many frames.
    if (display.IsPanelShowing() && display.tempDoubleCoinsPanelSlider->isOn) {
        display.tempDoubleCoinsPanelSlider->SlidePanel(false);
    }
}

}  // namespace

void PopupVideoDoubleCoins::Start() {
    IPopup::Start();
    PluginInterface::AdsInstance().rewardedVideoInstance().OnVideoWatchedDoubleCoins.Add(
        this, &PopupVideoDoubleCoins::ActivateButtonReward);
    activationButton->onClick.Add(this, &PopupVideoDoubleCoins::ActivateButtonOnPress);
    closeButton->onClick.Add(this, &PopupVideoDoubleCoins::Dismiss);
    playButton->onClick.Add(this, &PopupVideoDoubleCoins::PlayButtonOnClick);
}

// Decides whether the offer is open today. A completed day in the past opens it and clears a
// used-up count. If today is marked complete but the maximum has since risen, say from 3 to 5 with
// 3 used, the mark is removed and 2 remain. A completed day in the future is pulled back to today,
// so the offer opens again tomorrow.
void PopupVideoDoubleCoins::CheckDay() {
    const DateTime today = DateTime::Today();
    m_checkedDay = today;
    const DateTime completed = lastCompletedDay.Value().Date();
    const bool isUsedUp = timesActivated >= MaxPerDay();
    if (completed < today) {
        hasCompletedDay = false;
        activationStartTime.SetValue(DateTime::Min());
        if (isUsedUp) timesActivated.SetValue(0);  // a smaller count carries over
        return;
    }
    // Setting the clock back does not open the offer again.
    hasCompletedDay = isUsedUp || completed > today;
    lastCompletedDay.SetValue(hasCompletedDay ? today : DateTime::Min());
}

void PopupVideoDoubleCoins::Present(bool forceShow) {
    // Kept in seconds as the full length of the timer bar, which UpdateTimer divides by.
    maxTime = ToInt(BoostLength().TotalSeconds());
    IPopup::Present(forceShow);
    // Not at start-up: the day's maximum comes with the remote configuration, and the game may stay open past midnight.
    if (m_checkedDay != DateTime::Today() && HasCompletedDoubleCoinsTime()) CheckDay();
    ShowCounters();
    ShowState();
}

void PopupVideoDoubleCoins::ShowCounters() {
    // The remote configuration may raise the maximum at any time.
    while (std::ssize(counters) < MaxPerDay()) {
        counters.emplace_back(counterTemplate.Instantiate(counterHolder.Get()).GetComponent<Image>());
    }
    // Both ways: a day check after midnight can clear the count these icons show.
    for (int i = 0; i < std::ssize(counters); ++i) {
        counters[i]->sprite = i < timesActivated ? completedCounterSprite : counterSprite;
    }
}

void PopupVideoDoubleCoins::ShowState() const {
    playButton->SetActive(isActivated);
    sliderParent->SetActive(isActivated);
    activationButton->SetActive(!isActivated && !hasCompletedDay);
    afterActivationPanel->SetActive(!isActivated && hasCompletedDay);
    // While a boost runs, UpdateTimer writes both texts, so they are left alone here.
    if (isActivated) return;

    descText->SetText(fmt::format("Activate x2 Coins for {} minutes", RemoteConfigData::TempDoubleCoinsTime()));
    remainingText->SetText(fmt::format("{} Remaining", std::max(MaxPerDay() - timesActivated, 0)));
}

void PopupVideoDoubleCoins::Update() {
    if (isActivated) UpdateTimer();
}

void PopupVideoDoubleCoins::UpdateTimer() {
    // With a 10 minute boost started at 12:00, this gives 6 minutes at 12:04, and a negative span
    // after 12:10.
    timerTime = activationStartTime.Value() + BoostLength() - DateTime::Now();
    // Stands before the visibility check, so that the boost also ends during a run with the popup
    // hidden. The popup's own state changes once it is visible again.
    if (HasCompletedDoubleCoinsTime()) EndBoost();
    if (!panel->IsActiveInHierarchy()) return;

    if (HasCompletedDoubleCoinsTime()) {
        isActivated = false;
        ShowState();
        // Must follow ShowState, which has just written the remaining count into the same text.
        if (hasCompletedDay) remainingText->SetText(COME_BACK_TEXT);
        return;
    }
    descText->SetText("x2 Coins Activated, Get Running!");
    remainingText->SetText(fmt::format("{} Minutes & {} Seconds Left", timerTime.Minutes(), timerTime.Seconds()));
    // The lower limit of 1 prevents a division by zero when the configured length is zero. With
    // 150 of 600 seconds left the bar stands at 0.25.
    timerSlider->SetValue(static_cast<float>(timerTime.TotalSeconds() / std::max(maxTime, 1)));
}

void PopupVideoDoubleCoins::ActivateButtonOnPress() {
    PluginInterface::AdsInstance().rewardedVideoInstance().ShowVideo(VideoType::DOUBLE_COINS_VIDEO);
    PluginInterface::AnalyticsManager::LogEvent("VideoDoubleCoins", "WatchedAdForDoubleCoins",
                                                "WatchedAdForDoubleCoins");
}

void PopupVideoDoubleCoins::ActivateButtonReward() {
    // Checked again because the reward comes some time after the button press, when the day may
    // already be used up.
    if (lastCompletedDay.Value().Date() == DateTime::Today() || timesActivated >= MaxPerDay()) return;

    GameData::Instance().hasTempDoubleCoins.SetValue(true);
    // With a maximum of 3, the third reward closes the day at once, but its boost still runs in
    // full: ShowState puts the running timer ahead of the used-up message.
    if (++timesActivated == MaxPerDay()) {
        hasCompletedDay = true;
        lastCompletedDay.SetValue(DateTime::Today());
    }
    activationStartTime.SetValue(DateTime::Now());
    isActivated = true;
    ShowCounters();
    ShowState();
}

void PopupVideoDoubleCoins::PlayButtonOnClick() {
    Dismiss();
    // Ends the game in progress first, so that PlayGame begins a new run.
    NMenuManager::Instance().EndGame();
    NMenuManager::Instance().PlayGame();
    AudioManager::Instance().PlaySound(AudioManager::Instance().MenuBongoTry);
}

}  // namespace tibba
