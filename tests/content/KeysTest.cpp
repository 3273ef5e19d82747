/*
 * Checks the key tables the game ships with: the achievements, the leaderboards of the high score
 * and of each month's theme, and two single keys. An achievement is known here by its position in
 * the array, so its goal is compared with what the game reports for that position.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "content/TTTheme.h"
#include "services/PluginInterface.h"
#include "support/EngineTest.h"

using namespace tibba;

namespace {

using KeysTest = EngineTest;

TEST_F(KeysTest, EveryAchievementCanBeReachedByWhatTheGameReportsAtItsPosition) {
    // The run and the shop report 1 when a condition holds; these three report a count of runs or costumes instead.
    const std::set<std::size_t> counted{10, 29, 30};
    // The count is asserted fatally because an entry inserted or removed would shift the positions
    // 10, 29 and 30 below.
    const nlohmann::json& achievements = PluginInterface::GetArray("GameServices/Achievements");
    ASSERT_EQ(achievements.size(), 37U);

    std::set<std::string> titles, ids;
    for (std::size_t position = 0; position < achievements.size(); ++position) {
        const nlohmann::json& achievement = achievements[position];
        const int goal = std::stoi(achievement.at("Goal").get<std::string>());
        // A goal above 1 must stand exactly where a count is reported: position 10 needs one,
        // while position 11 must have 1, as the next check rules out zero and less.
        EXPECT_EQ(goal > 1, counted.contains(position)) << position;
        EXPECT_GE(goal, 1) << position;
        EXPECT_NE(achievement.value("Description", ""), "") << position;
        // The title names the achievement's preferences, so two alike would share their progress.
        EXPECT_TRUE(titles.insert(achievement.at("Name")).second) << position;
        // Both platforms share one set, so an Android ID that equals an iOS ID fails too.
        EXPECT_TRUE(ids.insert(achievement.at("AndroidID")).second) << position;
        EXPECT_TRUE(ids.insert(achievement.at("iOSID")).second) << position;
    }
}

TEST_F(KeysTest, TheScoreAndEveryCityHaveALeaderboardAndTheFeedHasNoLink) {
    EXPECT_NE(QFLeaderboardID::FromKeys("High Score").AndroidID, "");
    for (int month = 1; month <= TTTheme::COUNT; ++month) {
        const Theme& theme = TTTheme::Instance().GetTheme(TTTheme::ThemeOfMonth(month));
        EXPECT_NE(theme.LeaderboardID.AndroidID, "") << theme.Name;
        EXPECT_NE(theme.LeaderboardID.iOSID, "") << theme.Name;
    }
    EXPECT_EQ(PluginInterface::GetKey("HouseAds/AndroidLink"), "");
    EXPECT_NE(PluginInterface::GetKey("AdUnits/AndroidBannerKey"), "");
}

}  // namespace
