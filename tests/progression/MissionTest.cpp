/*
 * Checks the ladder of mission sets: their texts, which missions count, what the end of a run
 * clears, and what happens past the last set. Tests climb by filling each mission up to its goal,
 * which makes the next set current as play would. They then read progress, counters, rewards and
 * the missions screen. The last tests put extreme values into storage and look at how the screen
 * copes.
 */
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/ui/TextLayout.h"
#include "menus/NMenuManager.h"
#include "progression/MenuMissions.h"
#include "progression/Mission.h"
#include "support/GameTest.h"

using namespace tibba;

namespace {

class MissionTest : public GameTest {
protected:
    /// Completes missions as play would, until that set is current.
    static void ClimbTo(int set) {
        while (Mission::CurrentMissionIndex() < set) CompleteCurrentSet();
    }
    // The list of missions is taken once, before the loop, so the loop stays on this set even when
    // the last goal makes the next one current. ClimbTo() relies on that step forward and would
    // not end without it.
    static void CompleteCurrentSet() {
        for (Mission* mission : Mission::CurrentSet()->Missions()) mission->SetProgress(mission->Goal());
    }
};

TEST(MissionText, FollowsTheGoalAndTheOneRunFlag) {
    using enum MissionType;
    // The columns are type, goal, one-run flag and text. Goals of 1 and 2 may have words of their
    // own, and larger ones are grouped. GainPointsInSingleRun says "in one run" even without the
    // flag, a high score ignores its goal, and an unknown type falls back to its number.
    const std::tuple<MissionType, int, bool, std::string_view> cases[] = {
        {Jumps, 1, false, "Jump once."},
        {ResurrectionsWithoutUse, 2, false, "Use Resurrection twice without dying."},
        {PlayGame, 1, false, "Play one game."},
        {PlayGame, 2, false, "Play 2 games."},
        {GainPoints, 250000, true, "Score 250,000 points in one run."},
        {GainPointsInSingleRun, 1000000, false, "Score 1,000,000 points in one run."},
        {SetBestScore, 3, false, "Set a new high score."},
        {static_cast<MissionType>(99), 4, false, "99: 4 units."},
    };
    for (const auto& [type, goal, oneRun, text] : cases) {
        EXPECT_EQ(Mission::GenerateDescriptionFromMission(Mission("Test", goal, 0, type, oneRun)), text);
    }
}

TEST_F(MissionTest, OnlyTheCurrentSetCountsAndProgressStopsAtTheGoal) {
    Start();
    Mission::AddProgressToMissions(MissionType::Jumps, 5);  // belongs to the second set
    Mission::AddProgressToMissions(MissionType::CollectCoins, 499);
    // 499 plus the largest int would overflow, so the amount has to be limited before it is added.
    // Progress then stops at 500.
    Mission::AddProgressToMissions(MissionType::CollectCoins, std::numeric_limits<int>::max());
    Mission::AddProgressToMissions(MissionType::CollectCoins, 1);

    EXPECT_EQ(Mission::MissionSets()[1].MissionC.Progress(), 0);
    EXPECT_EQ(Probe("pref:scrambled:MMission 1"), "500");
    // The extra coin after completion must not count the mission a second time.
    EXPECT_EQ(Mission::fullyCompletedTenMissionsCounter().Value(), 1);
    EXPECT_TRUE(Logged(R"(completed! {"Name":"Mission 1","Active":"True","Progress":"500","Goal":"500"})"));
}

TEST_F(MissionTest, ARunsEndClearsOnlyUnfinishedOneRunMissions) {
    Start();
    ClimbTo(1);
    const MissionSet& set = *Mission::CurrentSet();
    // One coin short of the goal of 200, so the end of the run clears it to 0. The jumps beside it
    // do not depend on one run and keep their 5.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 199);
    Mission::AddProgressToMissions(MissionType::Jumps, 5);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(set.MissionB.Progress(), 0);
    EXPECT_EQ(set.MissionC.Progress(), 5);

    // Starts from 0 again, so the full 200 are needed. Once complete, the mission must survive the
    // next reset.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 200);
    Mission::ResetOneRunMissions();
    EXPECT_TRUE(set.MissionB.IsComplete());
}

TEST_F(MissionTest, TheTwoMissionsNumbered42ShareTheirProgress) {
    Start();
    ClimbTo(14);
    // Nothing has been played since the climb, so the 5000 can only come from the earlier mission
    // with the same number.
    EXPECT_EQ(Mission::CurrentSet()->MissionA.Progress(), 5000);
}

TEST_F(MissionTest, TheLadderStartsAgainAndKeepsItsMultiplier) {
    Start();
    const int multiplier = GameData::GetCurrentInGameMultiplier();
    // Set 43 is the last of 44, so completing it leads back to set 0.
    ClimbTo(43);
    CompleteCurrentSet();

    EXPECT_EQ(Mission::CurrentMissionIndex().Value(), 0);
    EXPECT_EQ(Mission::CurrentSet()->MissionA.Progress(), 0);
    // Each of the 44 sets adds 1, and starting again must not take that away.
    EXPECT_EQ(GameData::GetCurrentInGameMultiplier(), multiplier + 44);
    // 44 sets of 3 are 132 missions, which gives 13 full tens at 5 tokens each.
    EXPECT_EQ(PlayerData::Gacha().Value(), 13 * 5);  // the ten-missions rewards

    // Completes the first mission of the new round, so the screen must show 132 + 1.
    Mission::AddProgressToMissions(MissionType::CollectCoins, 500);
    Play("open MenuMissions \n until menu == MenuMissions");
    EXPECT_EQ(Probe("text:MenuMissions.missionsCompletedText"), "MISSIONS COMPLETED: 133");
}

TEST_F(MissionTest, TheScreenDrawsEveryCharacterOfAGroupedMultiplier) {
    Start();
    // 30 rounds of 44 sets add 1320, enough for a thousands separator. The assertion below makes
    // sure that the separator is really there.
    Mission::timesLooped().SetValue(30);
    Play("open MenuMissions \n until menu == MenuMissions");
    const std::string multiplier = "x" + Grouped(GameData::GetCurrentInGameMultiplier());
    ASSERT_THAT(multiplier, testing::HasSubstr(","));

    const Text& label = *NMenuManager::Instance().menuMissions->multiplierText;
    const TextLayout layout(label, label.rectTransform().WorldRect());
    // The digits are drawn as sprites, so a character without a picture, such as the comma or the
    // "x", would make the count too small.
    EXPECT_EQ(std::ranges::count_if(layout.items, [](const TextLayout::Item& item) { return bool(item.sprite); }),
              std::ssize(multiplier));
}

TEST_F(MissionTest, AStoredIndexOutsideTheLadderIsHarmlessAndMended) {
    Start();
    // One below the first set, one past the last, and both ends of int, where index arithmetic
    // could overflow.
    for (const int index : {-1, 44, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        Mission::CurrentMissionIndex().SetValue(index);
        Mission::AddProgressToMissions(MissionType::CollectCoins, 10);
        EXPECT_FALSE(Mission::HasCompletedGoal(MissionType::CollectCoins, 1e9f));

        Play("open MenuMissions \n until menu == MenuMissions");
        EXPECT_EQ(Probe("text:MenuMissions.missionsCompletedText"), "MISSIONS COMPLETED: 0");
        // The index is back at the first set, and the 10 coins added while it was out of range
        // have counted for nothing.
        EXPECT_EQ(Probe("text:NMenuManager.MissionTabs0.progressText"), "0 / 500");
        // Back to the main menu, so that the next index meets a screen that is opened anew.
        Play("tap MenuMissions.BackButton \n until menu == MenuMain");
    }
}

}  // namespace
