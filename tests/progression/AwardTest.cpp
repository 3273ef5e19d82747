/*
 * Checks how awards gather progress, keep it between runs, show it in their rows and pay for it.
 * The feature is switched by a remote value, so most tests go through StartWithAwards(), which
 * sets that value, starts the game and waits for the award list. Progress is then fed straight to
 * the manager, and results are read from awards, preferences, labels or balances.
 */
#include "core/PlayerData.h"
#include "events/DailyTaskManager.h"
#include "progression/AwardManager.h"
#include "support/GameTest.h"

using namespace tibba;

namespace {

class AwardTest : public GameTest {
protected:
    // Remote values and preferences that a test needs must be set before this call. A failed wait
    // ends only this helper and not the calling test, as gtest assertions return from their own
    // function.
    void StartWithAwards() {
        SetRemoteValue("AwardsOnOff", "true");
        Start();
        ASSERT_TRUE(RunUntil([] { return !AwardManager::Instance().awards.empty(); }, 20));
    }
    void OpenAwards() { Play("open MenuAwards \n until menu == MenuAwards"); }
    static void Add(AwardType type, float amount) { AwardManager::Instance().AddProgressToAwards(type, amount); }
    // The enum value doubles as the index into the list, as it does for the row names below, so
    // the order of the awards must match AwardType. A list that is too short throws.
    static Awards& Award(AwardType type) { return *AwardManager::Instance().awards.at(static_cast<std::size_t>(type)); }
    static std::string Row(AwardType type) { return fmt::format("MenuAwards.awardPanels{}", static_cast<int>(type)); }
};

TEST_F(AwardTest, NothingIsCountedWhileAwardsAreOff) {
    Start();
    // As long as StartWithAwards() would wait, so awards that loaded by mistake would have had
    // time to count.
    RunFor(20);
    Add(AwardType::Jump, 500);
    EXPECT_EQ(Probe("pref:AwardJump MasterProgress"), "none");
}

TEST_F(AwardTest, ProgressDropsFractionsAndStopsAtTheLargestInteger) {
    StartWithAwards();
    Add(AwardType::ScorePoints, 2.9f);
    EXPECT_EQ(Probe("pref:AwardHigh ScorerProgress"), "2");
    // The first call brings the total to 2,000,000,002. The second would pass 2,147,483,647, so
    // the sum must be capped before it is stored as an int.
    Add(AwardType::ScorePoints, 2e9f);
    Add(AwardType::ScorePoints, 2e9f);
    EXPECT_EQ(Award(AwardType::ScorePoints).Progress(), std::numeric_limits<int>::max());
}

TEST_F(AwardTest, AOneRunAwardKeepsOnlyAReachedTarget) {
    StartWithAwards();
    Add(AwardType::RunDistanceOneRun, 1999);
    Add(AwardType::DodgeObstaclesOneRun, 10);
    Add(AwardType::RunDistance, 1999);
    // 1999 falls short of its target and is cleared, while 10 dodges reach theirs and stay for
    // collecting. The ordinary distance award has the same 1999 and must not be touched.
    AwardManager::Instance().ResetOneRuns();
    EXPECT_EQ(Award(AwardType::RunDistanceOneRun).Progress(), 0);
    EXPECT_EQ(Award(AwardType::DodgeObstaclesOneRun).Progress(), 10);
    EXPECT_EQ(Award(AwardType::RunDistance).Progress(), 1999);
}

TEST_F(AwardTest, AFinishedDailyWordCounts) {
    StartWithAwards();
    while (DailyTaskManager::WordAvailable()) DailyTaskManager::Instance().AwardLetter();
    EXPECT_EQ(Award(AwardType::CollectDailyWords).Progress(), 1);
}

TEST_F(AwardTest, RowsShowTheirShareWithCollectableFirstAndFinishedLast) {
    // The key is an award's name followed by "level". Level 3 stands past the last tier, so this
    // award has nothing left to reach.
    Preferences::SetInt("Tibba in Motionlevel", 3);
    // A target of 0 is met with no progress at all. Its share must read 100% although there is
    // nothing to divide by.
    SetRemoteValue("SlideTargetBronze", "0");
    StartWithAwards();
    // A share just under the target must not be rounded up to 100%, which would look ready to
    // collect.
    Add(AwardType::SpendCoins, 4999);
    Add(AwardType::Jump, 53);
    OpenAwards();

    EXPECT_EQ(Probe("text:" + Row(AwardType::Slide) + ".percentage"), "100%");
    EXPECT_EQ(Probe("text:" + Row(AwardType::SpendCoins) + ".percentage"), "99%");
    EXPECT_EQ(Probe("text:" + Row(AwardType::RunDistance) + ".percentage"), "FULLY COMPLETE");
    EXPECT_EQ(Probe("text:" + Row(AwardType::Jump) + ".percentage"), "53%");

    // The order on screen is the order of the children under the common parent, so it is read from
    // there and not from the manager's own list. Inactive children are skipped because they are
    // not shown.
    std::vector<AwardType> shown;
    for (const Transform* row : AwardManager::Instance().basePanel->transform().Parent()->Children()) {
        if (row->gameObject().IsActive()) shown.push_back(row->gameObject().GetComponent<AwardPanel>()->Award->type);
    }
    EXPECT_EQ(shown.at(0), AwardType::Slide);
    EXPECT_EQ(shown.at(1), AwardType::SpendCoins);
    EXPECT_EQ(shown.back(), AwardType::RunDistance);
}

TEST_F(AwardTest, TheLongestTargetsFitTheirRows) {
    StartWithAwards();
    // Level 2 puts each award on its last tier, whose target text is the longest.
    for (const auto& award : AwardManager::Instance().awards) Preferences::SetInt(award->awardName + "level", 2);
    OpenAwards();
    for (const Ref<AwardPanel>& row : AwardManager::Instance().awardPanels) {
        EXPECT_FALSE(row->title->Overflows() || row->description->Overflows()) << row->description->GetText();
    }
}

TEST_F(AwardTest, EachTierPaysOnceInItsOwnCurrency) {
    SetRemoteValue("AwardBronzeRewardType", "0");
    SetRemoteValue("AwardSilverRewardType", "1");
    StartWithAwards();
    // Enough for all the tiers at once, yet each tap collects one tier.
    Add(AwardType::Jump, 50000);
    OpenAwards();
    const std::string collect = Row(AwardType::Jump) + ".collectAward";
    for (int tier = 0; tier < Awards::TIER_COUNT; ++tier) Play("tap " + collect);

    EXPECT_EQ(PlayerData::Coins().Value(), 2);
    // The 5 gems of a new player plus a reward of 3.
    EXPECT_EQ(PlayerData::Gems().Value(), 5 + 3);
    EXPECT_EQ(PlayerData::Gacha().Value(), 5);
    // Tokens paid out as a reward count in turn towards the award for collecting tokens.
    EXPECT_EQ(Award(AwardType::CollectTokens).Progress(), 5);
    EXPECT_EQ(Probe("visible:" + collect), "0");
}

}  // namespace
