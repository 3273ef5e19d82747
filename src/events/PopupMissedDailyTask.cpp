/*
 * Asks what to do with a daily streak after a missed day: pay gems, watch a video or let it go.
 * The gem button and the finished video both end in DailyTaskManager's SaveStreak, and the close
 * button in RestartStreak.
 */
#include "events/PopupMissedDailyTask.h"

#include "events/DailyTaskManager.h"
#include "menus/NMenuManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {

void PopupMissedDailyTask::Start() {
    IPopup::Start();
    DailyTaskManager& task = DailyTaskManager::Instance();
    // The event calls the task manager and not this popup, which has already been dismissed when
    // the video ends.
    PluginInterface::AdsInstance().rewardedVideoInstance().OnVideoWatchedDailyTask.Add(&task,
                                                                                       &DailyTaskManager::SaveStreak);

    gemCostText->SetText(Grouped(gemCost));
    // Names the day being played for: 4 completed days read "DAY 5". The saturating addition keeps
    // the largest int from overflowing.
    dayNumberText->SetText(fmt::format("DAY {}", SaturatingAdd(task.GetDaysCompleted(), 1)));
    closeButton->onClick.Add(this, &PopupMissedDailyTask::ClosePopupOnClick);
    continueWithGemsButton->onClick.Add(this, &PopupMissedDailyTask::ContinueWithGemsOnClick);
    continueWithVideoButton->onClick.Add(this, &PopupMissedDailyTask::ContinueWithVideoOnClick);
}

void PopupMissedDailyTask::Present(bool forceShow) {
    IPopup::Present(forceShow);
    PluginInterface::AnalyticsManager::LogEvent("MissedADayPopUp", "MissedADayPopUpShown", "MissedADayPopUpShown");
}

void PopupMissedDailyTask::Update() {
    if (panel->IsActive())
        continueWithVideoButton->SetActive(PluginInterface::AdsInstance().rewardedVideoInstance().IsReady());
}

void PopupMissedDailyTask::ContinueWithGemsOnClick() {
    // Any result but HAS_ENOUGH_GEMS leaves the popup open and the streak unsaved, so the player
    // can still choose another way.
    if (NMenuManager::Instance().CanSpendGemAmountAndPurchase(gemCost) !=
        NMenuManager::PurchaseResult::HAS_ENOUGH_GEMS) {
        return;
    }
    DailyTaskManager::Instance().SaveStreak();
    Dismiss();
}

void PopupMissedDailyTask::ContinueWithVideoOnClick() {
    PluginInterface::AdsInstance().rewardedVideoInstance().ShowVideo(VideoType::DAILY_TASK);
    Dismiss();
}

void PopupMissedDailyTask::ClosePopupOnClick() {
    DailyTaskManager::Instance().RestartStreak();
    Dismiss();
}

}  // namespace tibba
