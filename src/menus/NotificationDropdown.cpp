/*
 * Shows notifications one after another on a sliding panel. ShowNotification adds to a queue and
 * starts the ShowQueued routine if none is running; that routine fills the panel, slides it in and
 * out, and goes on until the queue is empty. Fill turns on just the sub-panel that matches the
 * kind of notification.
 */
#include "menus/NotificationDropdown.h"

#include "content/RemoteConfigData.h"
#include "core/ui/PanelSlider.h"
#include "progression/Awards.h"

namespace tibba {
namespace {

constexpr float SHOWN_SECONDS = 3;
constexpr float GAP_SECONDS = 2;

}  // namespace

// Can be called while another notification is on screen: the running routine picks the new one up.
// Three queued together take 3 * (3 + 2) = 15 seconds.
void NotificationDropdown::ShowNotification(Notification notification) {
    notificationQueue.push_back(std::move(notification));
    if (!currentlyShowingNotification) StartRoutine(ShowQueued());
}

Routine NotificationDropdown::ShowQueued() {
    if (!myPanelSlider) myPanelSlider = gameObject().GetComponent<PanelSlider>();
    currentlyShowingNotification = true;
    while (!notificationQueue.empty()) {
        Fill(notificationQueue.front());
        // Removed only after Fill, which reads the entry by reference.
        notificationQueue.pop_front();
        myPanelSlider->SlidePanel(true);
        co_await Seconds(SHOWN_SECONDS);
        myPanelSlider->SlidePanel(false);
        co_await Seconds(GAP_SECONDS);
    }
    HidePanels();
    // There is no wait between finding the queue empty and clearing this flag, so no notification
    // can slip in between and be left without a routine to show it.
    currentlyShowingNotification = false;
}

void NotificationDropdown::HidePanels() const {
    for (const auto& panel : {achievementsPanel, dailyWordPanel, missionsPanel, GachaMissionsPanel, awardPanel}) {
        panel->SetActive(false);
    }
}

void NotificationDropdown::Fill(const Notification& notification) {
    HidePanels();
    switch (notification.notificationType) {
        case NotificationType::Achievement:
            achievementName->SetText(notification.achievementNameString);
            achievementDescription->SetText(notification.achievementDescriptionString);
            return achievementsPanel->SetActive(true);
        case NotificationType::DailyWord:
            wholeWordText->SetText(notification.wholeWord);
            collectedLettersText->SetText(notification.collectedLetters);
            return dailyWordPanel->SetActive(true);
        case NotificationType::Mission:
            missionName->SetText(notification.missionDescriptionString);
            return missionsPanel->SetActive(true);
        case NotificationType::GachaMission:
            return FillTenMissions();
        case NotificationType::Award:
            // The award is a plain pointer that may sit in the queue for some time, so it must be
            // set and still exist when its turn comes.
            awardTitleText->SetText(notification.award->awardName);
            AwardDescriptionText->SetText(notification.award->TierDescription());
            return awardPanel->SetActive(true);
    }
}

void NotificationDropdown::FillTenMissions() {
    // Amount and kind are read when the notification is shown, not when it was queued.
    const int amount = RemoteConfigData::TenMissionRewardAmount();
    const auto showPrize = [&](std::string_view name, const Sprite& picture) {
        titleText->SetText(fmt::format("x{} {}!", amount, name));
        notifImage->sprite = picture;
    };
    totalText->SetText(fmt::format("x{}", amount));
    const TenMissionReward reward = RemoteConfigData::TenMissionRewardType();
    if (reward == TenMissionReward::Coins) showPrize("Coins", coinsSprite);
    if (reward == TenMissionReward::Gems) showPrize("Gems", gemsSprite);
    if (reward == TenMissionReward::Gacha) showPrize("Gacha Tokens", gachaSprite);
    GachaMissionsPanel->SetActive(true);
    hasShownTenMissionsNotification = true;
}

}  // namespace tibba
