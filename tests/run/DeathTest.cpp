/*
 * Checks how a run ends and what can prevent it: banking, wings, revival and leaving from the
 * pause menu. RunInto() lays out the cells ahead, and LeaveCell() tells whether the hero gets out
 * of the current one alive, so the order of the cells and calls is the scenario. Timers are set
 * directly to avoid long waits.
 */
#include "engine/input/InputFeed.h"
#include "progression/Mission.h"
#include "run/RunTest.h"
#include "services/QFAchievementManager.h"

namespace tibba {
namespace {

using enum enCellType;

/// Makes the first set that has a mission of this type current, and returns that mission.
const Mission& SkipToMission(MissionType type) {
    // Each set without the type is completed, and the step of the loop then moves to the next one.
    // The type must occur somewhere in the ladder, or this never returns.
    for (;; Mission::UpdateCurrentMissionSet()) {
        const auto missions = Mission::CurrentSet()->Missions();
        const auto found = std::ranges::find(missions, type, &Mission::Type);
        if (found != missions.end()) return **found;
        for (Mission* mission : missions) mission->SetProgress(mission->Goal());
    }
}

TEST_F(RunTest, OnlyARunThatReachesTheGoalCountsForASingleRunScore) {
    Start();
    const Mission& mission = SkipToMission(MissionType::GainPointsInSingleRun);
    // The run that falls short comes first, because a mission once completed would keep its
    // progress and hide a wrong result.
    for (const int shortfall : {1, 0}) {
        Street().RunAgain();
        GameData::ScoreThisRun() = static_cast<float>(mission.Goal() - shortfall);
        Hero().SendToDeathMenu();
        EXPECT_EQ(mission.Progress(), shortfall > 0 ? 0 : mission.Goal());
    }
}

TEST_F(RunTest, AFinishedRunIsBankedAndSurvivesACrash) {
    Preferences::SetInt("Coins", 10);
    // Above the 120 coins of this run, so the record must stay as it is.
    Preferences::SetInt("MostCoins", 500);
    Preferences::SetInt("GemTutorial", 1);
    Start();
    RunInto({JumpObstacle});
    GameData::CoinsCollectedOnRun() = 120;
    Play("until menu == MenuResurrection \n back \n until state == Death");
    // Noted before the crash, to compare with the best score that was stored.
    const int score = ToInt(GameData::ScoreThisRun());

    Crash();
    // The 10 coins from before plus 120 from the run, both read after the crash.
    EXPECT_EQ(PlayerData::Coins().Value(), 130);
    EXPECT_EQ(PlayerData::MostCoins().Value(), 500);
    EXPECT_EQ(PlayerData::FurthestDistance().Value(), 75);
    EXPECT_EQ(PlayerData::BestScore().Value(), score);
    const auto& achievements = QFAchievementManager::Instance().AchievementList;
    EXPECT_TRUE(achievements[1].IsComplete());
    EXPECT_FALSE(achievements[5].IsComplete());
    EXPECT_EQ(achievements[10].Progress(), 1);
}

TEST_F(RunTest, WingsTakeOneHitAndThenCoolDown) {
    Preferences::SetInt("Resurrection", 2);
    Start();
    RunInto({CornerRight, JumpObstacle});
    // Clears the wait at the start of a run, so that the double tap raises the wings at once.
    GameData::ResurrectionCooldownLeft() = 0;
    Play("doubletap");
    ASSERT_TRUE(LeaveCell());
    // She never turned, so the corner was the hit. The wings must also take her round it, or she
    // would leave the street.
    EXPECT_EQ(Hero().Direction(), enCellDir::East);
    EXPECT_EQ(GameData::ResurrectionsThisRun(), 1);

    // The second pair is still cooling down. It is not spent, and the next obstacle ends the run.
    Press(Key::Space);
    EXPECT_EQ(PlayerData::Resurrection().Value(), 1);
    EXPECT_FALSE(LeaveCell());
}

TEST_F(RunTest, WingsThatRunOutLateInACellSeeHerThroughIt) {
    Start();
    RunInto({JumpObstacle, JumpObstacle});
    // Active wings with no time left run out at once. At 0.35 of the cell she is still carried
    // through, at 0.2 she is not. The fatal case comes last because it ends the run.
    for (const float progress : {0.35f, 0.2f}) {
        RunTo(progress);
        GameData::IsResurrectionActive() = true;
        GameData::ResurrectionTimeLeft() = 0;
        EXPECT_EQ(LeaveCell(), progress > 0.3f);
    }
}

TEST_F(RunTest, WingsRaisedAsSheFallsBringHerBackWithoutTheOffer) {
    Preferences::SetInt("Resurrection", 1);
    Start();
    RunInto({DuckObstacle});
    ASSERT_FALSE(LeaveCell());
    GameData::ResurrectionCooldownLeft() = 0;
    // Measured from the far corner of the screen, so that the touch follows the button at other
    // screen sizes.
    const Vec2 button = Screen::Size() - Vec2(40, 175);
    InputFeed::TouchDown(0, button);
    // The touch must be seen down for a frame before it is lifted.
    Step();
    InputFeed::TouchUp(0, button);

    EXPECT_TRUE(RunUntil([] { return !Hero().IsDead; }, 2.2f));
    EXPECT_EQ(Probe("menu"), "MenuPlay");
    EXPECT_EQ(PlayerData::Resurrection().Value(), 0);
}

TEST_F(RunTest, OrangeWingsWaitForTheirHitHoweverLong) {
    Start();
    // 24 plain cells give the wings time to run out if they had a limit, and two obstacles follow
    // to show that they take just one hit.
    std::vector<enCellType> cells(24, enCellType::Run);
    cells.insert(cells.end(), 2, JumpObstacle);
    RunInto(cells);
    Hero().ActivateSuperResurrection(false);
    EXPECT_FALSE(GamePlayer::IsProtected());

    Hero().ActivateSuperResurrection(true);
    while (Cell().CellType != JumpObstacle) {
        // Crates on a street piece would use up the wings before the obstacle is reached.
        Cell().ContainedCollisionAreas.clear();
        ASSERT_TRUE(LeaveCell());
    }
    EXPECT_TRUE(LeaveCell());
    EXPECT_FALSE(LeaveCell());
}

TEST_F(RunTest, ARevivalRebuildsAFullLengthStreet) {
    Start();
    RunInto({CornerLeft});
    Play("until menu == MenuResurrection");
    // Kept from before the revival, which makes another cell current.
    const CellPtr fallen = GameData::PlayerCurrentCell();
    Play("tap MenuResurrection.gemsSaveMeButton \n until dead == 0");
    // She comes back on the cell to the left, 6 units on, as if she had taken the corner.
    EXPECT_EQ(Cell().CellPosition, fallen->CellPosition + Vec3(-6, 0, 0));

    SetAutopilot(true);
    ASSERT_TRUE(LeaveCell() && LeaveCell());
    RunTo(0.9f);
    EXPECT_EQ(Street().cellsSpawned.size(), 6u);
    // Index 1 is her own cell, so one cell is kept behind her and four lie ahead.
    EXPECT_EQ(Street().cellsSpawned[1], GameData::PlayerCurrentCell());
}

TEST_F(RunTest, LeavingFromThePauseMenuBanksNothing) {
    Start();
    RunInto({});
    GameData::CoinsCollectedOnRun() = 120;
    // The wait gives a late banking time to show before the balance is read.
    Play("back \n tap MenuPause.homeButton \n tap QFMsgBox.ButtonYes \n wait 5");
    EXPECT_EQ(Probe("state"), "MainMenu");
    EXPECT_EQ(PlayerData::Coins().Value(), 0);
}

}  // namespace
}  // namespace tibba
