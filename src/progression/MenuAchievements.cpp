/*
 * Builds the achievement rows once, when the screen starts, and refreshes the ticks and statistics
 * at each showing. A row is tied to its achievement by position alone: BuildTabs adds rows in list
 * order, and ShowTicks later reads the list at the same index. The list therefore has to keep its
 * order after Start. Titles and descriptions are written only while the rows are built, so a later
 * change to them would not appear here.
 */
#include "progression/MenuAchievements.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "progression/MenuActions.h"
#include "services/GameServices.h"
#include "services/PluginInterface.h"
#include "services/QFAchievementManager.h"

namespace tibba {
namespace {

// Splits the total into whole days and the remainder, so 90061 seconds read "1d, 1h, 1m 1s".
std::string PlayTimeText(int seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return fmt::format("{}d, {}h, {}m {}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace

void MenuAchievements::Start() {
    IMenu::Start();
    backButton->onClick.Add(MenuActions::GoBack);
    charactersButton->onClick.Add([] {
        AudioManager::Instance().PlayMenuForward();
        NMenuManager::Instance().DisplayCharacterSelectMenu();
    });
    nativeAchievementsButton->onClick.Add([] {
        PluginInterface::GameServicesInstance().ShowLeaderboards();
        AudioManager::Instance().PlayMenuForward();
    });
    BuildTabs();
}

void MenuAchievements::BuildTabs() {
    // Whatever the container already holds is destroyed, so it ends up with just the rows made
    // below.
    for (const Transform* child : achievementContainer->Children()) Destroy(child->gameObject());
    for (const auto& achievement : QFAchievementManager::Instance().AchievementList) {
        GameObject& row = achievementPanelPrefab.Instantiate(achievementContainer.Get());
        // The size is read before this row is added, so the names count from achievementTabs0.
        row.name = fmt::format("achievementTabs{}", achievementTabs.size());
        const AchievementTab tab{row, row.Find("CompletedIcon"), row.Find("Name")->GetComponent<Text>(),
                                 row.Find("Desc")->GetComponent<Text>()};
        tab.Name->SetText(achievement.Title);
        tab.Desc->SetText(achievement.Description);
        achievementTabs.push_back(tab);
    }
}

void MenuAchievements::Show() {
    // Ticks and figures are brought up to date before the panel is shown, so old values are not on
    // view first.
    ShowTicks();
    ShowStatistics();
    IMenu::Show();
    QFAchievementManager::Instance().SendAchievementsToGameCenter();
    scrollRect->SetVerticalPosition(1);
    Log::Info("I'm on Android");
    nativeAchievementsButtonIcon->sprite = gameServicesIcon;
    PluginInterface::AnalyticsManager::LogPageView("menuAchievements");
}

void MenuAchievements::ShowTicks() const {
    const auto& achievements = QFAchievementManager::Instance().AchievementList;
    for (std::size_t i = 0; i < achievementTabs.size(); ++i) {
        // The bounds test comes first, so a list shorter than the rows is not read past its end.
        // With 10 rows and 8 achievements, rows 8 and 9 lose their ticks.
        achievementTabs[i].CompletedIcon->SetActive(i < achievements.size() && achievements[i].HasReachedGoal());
    }
}

void MenuAchievements::ShowStatistics() const {
    BestScore->SetText(Grouped(PlayerData::BestScore().Value()));
    MostCoins->SetText(Grouped(PlayerData::MostCoins().Value()));
    TotalCoins->SetText(Grouped(PlayerData::TotalCoins().Value()));
    FarthestDistance->SetText(Grouped(PlayerData::FurthestDistance().Value()) + "m");
    TotalDistance->SetText(Grouped(PlayerData::TotalDistance().Value()) + "m");
    TotalTimePlayed->SetText(PlayTimeText(GameData::Instance().totalPlayTime.Value()));
}

void MenuAchievements::OnBackButtonPressed() {
    // The on-screen button calls GoBack directly; this path asks first whether going back is
    // allowed.
    if (CheckIfCanGoBack()) MenuActions::GoBack();
}

}  // namespace tibba
