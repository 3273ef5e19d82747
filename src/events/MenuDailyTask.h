#pragma once

#include <array>

#include "menus/IMenu.h"

namespace tibba {

/// Today's word, the five days of the streak, and the time left until the next word.
class MenuDailyTask : public IMenu {
public:
    static constexpr const char* TODAY_LABEL = "TODAY";

    /// One day of the streak.
    struct RewardTab {
        Ref<Image> tabBackImage, tickCrossImage;
        Ref<GameObject> rewardPanel, completePanel;
        Ref<Text> tabCoinRewardText, tabGemRewardText, tabDayText;

        /// Days count from 0.
        void SetUpTab(int day) const;
        void SetAsDefault(const std::string& label) const;
        void SetAsComplete(const std::string& label) const;
        void SetAsIncomplete(const std::string& label) const;

    private:
        /// With a mark, that takes the place of the rewards.
        void SetLook(const std::string& label, const Sprite& background, const Sprite& mark) const;
    };

    Ref<Button> backButton, missionsButton, weeklyHuntButton;
    Ref<GameObject> newIcon, dailyWordHolder, returnTomorrowParentObject;
    Ref<Text> timeRemainingText, wholeWordText, collectedLettersText;
    RewardTab TabA, TabB, TabC, TabD, TabE;
    Sprite tabPanelDefault, tabPanelIncomplete, tabPanelComplete, tickSprite, crossSprite;

    std::array<RewardTab*, 5> Tabs() { return {&TabA, &TabB, &TabC, &TabD, &TabE}; }

    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Daily Task"; }

    void BackButtonOnClick();
    void MissionsButtonOnClick();
    void WeeklyHuntButtonOnClick();

protected:
    void Start() override;

private:
    void ShowWord() const;
    void ShowTabs();

    int previousSecond = 0;
};

}  // namespace tibba
