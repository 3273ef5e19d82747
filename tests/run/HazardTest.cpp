/*
 * Checks which gestures get the hero past each kind of cell. The table test gives every cell type
 * each possible answer in a fresh run and collects those she survives, so an answer that wrongly
 * helps fails as surely as one that does not. Two further tests cover turns chosen early and
 * collision areas that can be passed on one side.
 */
#include "run/RunTest.h"

namespace tibba {
namespace {

using enum enCellType;

// "wait 0" stands for doing nothing. Survivors are collected in this order and compared as a list,
// so the rows of the table must keep it too.
const std::vector<std::string> ANSWERS{"wait 0",      "swipe up", "swipe down", "swipe left",
                                       "swipe right", "tilt -1",  "tilt 1"};

struct Hazard {
    const char* name;
    enCellType type;
    std::vector<std::string> survivedBy;
};

class HazardTest : public RunTest, public testing::WithParamInterface<Hazard> {};

TEST_P(HazardTest, OnlyTheRightAnswersGetPast) {
    std::vector<std::string> survivedBy;
    for (const std::string& answer : ANSWERS) {
        // A tilt stays until it is changed, so the last answer's must not leak into the next run.
        gestures.Tilt(0);
        Start();
        RunInto({GetParam().type});
        // A street piece may have crates of its own, which are not what is being tried here.
        Cell().ContainedCollisionAreas.clear();
        // Early in the cell, so that the answer comes before the obstacle.
        RunTo(0.18f);
        Play(answer);
        if (LeaveCell()) survivedBy.push_back(answer);
    }
    EXPECT_EQ(survivedBy, GetParam().survivedBy);
}

// Ledges can be jumped or leaned away from, while corners need the swipe to their own side. The
// dinosaur is the reverse of a jump: everything but "swipe up" gets past.
INSTANTIATE_TEST_SUITE_P(
    Run, HazardTest,
    testing::Values(
        Hazard{"Plain", enCellType::Run, ANSWERS}, Hazard{"Jump", JumpObstacle, {"swipe up"}},
        Hazard{"Duck", DuckObstacle, {"swipe down"}}, Hazard{"DuckJump", DuckJump, {"swipe up", "swipe down"}},
        Hazard{"Dinosaur", NonJump, {"wait 0", "swipe down", "swipe left", "swipe right", "tilt -1", "tilt 1"}},
        Hazard{"LedgeLeft", LedgeLeft, {"swipe up", "tilt -1"}},
        Hazard{"LedgeRight", LedgeRight, {"swipe up", "tilt 1"}}, Hazard{"CornerLeft", CornerLeft, {"swipe left"}},
        Hazard{"CornerRight", CornerRight, {"swipe right"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RunTest, ATurnChosenOnAStraightIsKeptForTheNextCorner) {
    Start();
    RunInto({enCellType::Run, CornerLeft, enCellType::Run, CornerRight});
    // The swipe to the right must neither replace the turn to the left nor be saved for later. At
    // the last corner she has only a swipe to the left, and she falls.
    Play("swipe left \n swipe right");
    EXPECT_TRUE(LeaveCell() && LeaveCell());
    EXPECT_EQ(Hero().Direction(), enCellDir::West);
    Play("swipe left");
    EXPECT_TRUE(LeaveCell());
    EXPECT_FALSE(LeaveCell());
}

TEST_F(RunTest, ACollisionAreaIsPassedBesideItOrAsItAllows) {
    Start();
    RunInto({});
    // Each call uses the cell she is in and moves on to the next, so the answer that fails has to
    // come last.
    const auto crossCrates = [&](std::string_view answer) {
        // The area covers leans from -0.1 to 0.3, so running upright at 0 hits it. Leaning left
        // clears the near edge, and Jumpable lets her go over it.
        Cell().ContainedCollisionAreas = {
            {.LengthStart = 0.4f, .LengthEnd = 0.5f, .LeanStart = -0.1f, .LeanEnd = 0.3f, .Jumpable = true}};
        RunTo(0.18f);
        Play(answer);
        return LeaveCell();
    };
    EXPECT_TRUE(crossCrates("swipe up"));
    EXPECT_TRUE(crossCrates("tilt -1"));
    // Replaces the tilt to the left from the call before. To the right the area reaches further,
    // and it does not allow ducking.
    gestures.Tilt(1);
    EXPECT_FALSE(crossCrates("swipe down"));
}

}  // namespace
}  // namespace tibba
