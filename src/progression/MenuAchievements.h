/*
 * Declares the statistics screen, whose text fields are refilled at each showing while its
 * achievement rows are built once and kept.
 */
#pragma once

#include "core/Game.h"
#include "menus/IMenu.h"

namespace tibba {

/// The statistics screen: records, totals and the list of achievements.
class MenuAchievements : public IMenu {
public:
    // References into one instantiated row, so that a refresh need not search its descendants by
    // name again.
    struct AchievementTab {
        Ref<GameObject> ParentObject, CompletedIcon;
        Ref<Text> Name, Desc;
    };

    Ref<Button> backButton, charactersButton, nativeAchievementsButton;
    Ref<Image> nativeAchievementsButtonIcon;
    Sprite gameServicesIcon;
    Ref<Text> BestScore, MostCoins, FarthestDistance, TotalCoins, TotalDistance, TotalTimePlayed;
    Ref<ScrollRect> scrollRect;
    Ref<Transform> achievementContainer;
    /// Has descendants named "CompletedIcon", "Name" and "Desc".
    Template achievementPanelPrefab;
    // Runs parallel to the achievement list: entry i shows achievement i. Inserting or sorting
    // here would put ticks on the wrong rows.
    std::vector<AchievementTab> achievementTabs;

    void Show() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Achievements"; }

protected:
    void Start() override;

private:
    void BuildTabs();
    void ShowTicks() const;
    void ShowStatistics() const;
};

}  // namespace tibba
