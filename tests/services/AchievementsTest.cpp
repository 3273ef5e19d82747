/*
 * Moves achievement progress both by hand and through the game's own counting, then reads the
 * outcome from the saved preferences, the texts on screen and the number of completed
 * achievements. Both tests index AchievementList directly, so they depend on the order of that
 * list.
 */
#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "services/QFAchievementManager.h"
#include "services/ServicesTest.h"

namespace tibba {
namespace {

using Achievements = ServicesTest;

TEST_F(Achievements, ReachingTheGoalIsAnnouncedAndFreezesTheProgress) {
    Start();
    QFAchievementID& achievement = QFAchievementManager::Instance().AchievementList[30];
    achievement.SetProgress(achievement.Goal - 1);
    EXPECT_FALSE(achievement.IsComplete());
    achievement.SetProgress(achievement.Goal + 2);
    // The overshoot and the later zero share one probe: the saved value must equal Goal, which
    // fails if progress is stored past the goal or can fall again once complete.
    achievement.SetProgress(0);
    RunFor(1);
    EXPECT_EQ(Probe("pref:Achiev" + achievement.Title), std::to_string(achievement.Goal));
    EXPECT_EQ(Probe("pref:CompletedAchieve" + achievement.Title), "1");
    EXPECT_THAT(Probe("texts"), testing::HasSubstr(achievement.Description));
    EXPECT_EQ(QFAchievementManager::Instance().CompletedAchievements(), 1);
}

TEST_F(Achievements, TheShopsCountTheLowestUpgradeAndCostumesThatWereNotFree) {
    Start();
    for (LocalPrefsInt* upgrade : {&PlayerData::TimeSlow(), &PlayerData::Sprint(), &PlayerData::Invincibility(),
                                   &PlayerData::CoinMultiplier(), &PlayerData::Magnet(), &PlayerData::TripleValue()}) {
        upgrade->SetValue(7);
    }
    // The other five upgrades stay at 7, so this 4 alone decides how far the lowest one has come:
    // enough for entry 14, too little for entry 25.
    PlayerData::Magnet().SetValue(4);
    TTCharacterData::Instance().Ninja.SetIsUnlocked(true);
    TTCharacterData::Instance().Panda.SetIsUnlocked(true);

    QFAchievementManager& manager = QFAchievementManager::Instance();
    manager.CheckAchievements();
    EXPECT_TRUE(manager.AchievementList[14].IsComplete());
    EXPECT_FALSE(manager.AchievementList[25].IsComplete());
    EXPECT_EQ(manager.AchievementList[30].Progress(), 2);
}

}  // namespace
}  // namespace tibba
