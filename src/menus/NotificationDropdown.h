#pragma once

#include <deque>

#include "core/Singleton.h"

namespace tibba {

class Awards;
class PanelSlider;

enum class NotificationType { Achievement, DailyWord, Mission, GachaMission, Award };

/// The banner that slides down from the top of the screen with one piece of news at a time.
class NotificationDropdown : public Singleton<NotificationDropdown> {
public:
    /// Each kind uses only its own fields.
    struct Notification {
        NotificationType notificationType = NotificationType::Achievement;
        std::string achievementNameString;
        std::string achievementDescriptionString;
        std::string wholeWord;
        std::string collectedLetters;
        std::string missionDescriptionString;
        const Awards* award = nullptr;  // owned by the award manager
    };

    Ref<PanelSlider> myPanelSlider;
    Ref<GameObject> achievementsPanel, dailyWordPanel, missionsPanel, GachaMissionsPanel, awardPanel;
    Ref<Text> achievementName, achievementDescription, missionName, wholeWordText, collectedLettersText;
    Ref<Text> awardTitleText, AwardDescriptionText, titleText, totalText;
    Ref<Image> notifImage;
    Sprite gachaSprite, gemsSprite, coinsSprite;
    bool hasShownTenMissionsNotification = false;

    /// `ShowNotification({.notificationType = NotificationType::Mission, .missionDescriptionString = text})`
    void ShowNotification(Notification notification);

private:
    Routine ShowQueued();
    void HidePanels() const;
    void Fill(const Notification& notification);
    void FillTenMissions();

    bool currentlyShowingNotification = false;
    std::deque<Notification> notificationQueue;
};

}  // namespace tibba
