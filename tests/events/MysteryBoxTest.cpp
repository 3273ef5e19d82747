/*
 * Checks how the mystery box reads its tables, draws from them and hands out rewards. A draw first
 * picks a table by the weights in boxChances and then a row of that table. WorkOutRandomReward
 * leaves its choice in the current... fields, while CompletedAnimation also pays it out and serves
 * the fixed rows of `inital` before the random tables. Tests overwrite the sheet of the running
 * game to force a particular outcome.
 */
#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "events/MenuMysteryBox.h"
#include "menus/NMenuManager.h"
#include "support/GameTest.h"

namespace tibba {
namespace {

using Kind = MenuMysteryBox::RewardType;
using Table = MysterySpreadsheet::Table;

class MysteryBoxTest : public GameTest {
protected:
    // Large enough for the averages and ratios below to settle within their tolerances.
    static constexpr int DRAWS = 200'000;

    // Box and Sheet reach into the running game, so it has to be up before a test body begins.
    MysteryBoxTest() { Start(); }

    static MenuMysteryBox& Box() { return *NMenuManager::Instance().menuMysteryBox; }
    static MysterySpreadsheet& Sheet() { return *Box().mysterySheet; }

    static void UnlockTokenCostumes() {
        for (const CharacterNames type : Box().characterTypes)
            TTCharacterData::Instance().GetDataForType(type).Unlock();
    }
    // The share of draws that pick index 3, the last of the four weights. The weights stay the
    // same between calls, so a change in the result comes from the clock.
    static double JackpotShare() {
        int jackpots = 0;
        for (int i = 0; i < DRAWS; ++i) jackpots += MenuMysteryBox::RandomValue(Sheet().boxChances) == 3;
        return static_cast<double>(jackpots) / DRAWS;
    }
};

TEST_F(MysteryBoxTest, ReadingStopsAtTheFirstBadLineAndKeepsWholeRows) {
    Table table;
    // The heading is skipped. The first row reads as 2, 10, 3, 0 despite its spaces, plus sign,
    // extra field and carriage return. The x ends the reading, so the valid row after it is not
    // taken either.
    MysterySpreadsheet::LoadSpreadsheetRandom("heading\n 2, 10 ,+3,0,ignored\r\n0,5,x,0\n0,1,1,0", table);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0].objectChance, 10);
    EXPECT_EQ(table[0].objectValue, 3);
    EXPECT_TRUE(Logged("Can't Parse Random Spreadsheet"));

    MysterySpreadsheet sheet;
    // A fourth field, where there is one, is a box weight: 60 and 25 here, while the blank and the
    // absent one add nothing. The last line is too short to be a row, which leaves four.
    sheet.LoadSpreadsheetInital("heading\n0,100,0,60\n0,200,0,\r\n0,300,0\n1,5,2,25\n0,1");
    EXPECT_EQ(sheet.inital.size(), 4);
    EXPECT_THAT(sheet.boxChances, testing::ElementsAre(60, 25));
}

TEST_F(MysteryBoxTest, TheShippedTablesAreSoundAndCannotBeFarmedForCoins) {
    UnlockTokenCostumes();  // which leaves the richest tables
    double coins = 0;
    for (int i = 0; i < DRAWS; ++i) {
        Box().WorkOutRandomReward();
        if (Box().currentReward == Kind::Coins || Box().currentReward == Kind::Coins2)
            coins += Box().currentRewardValue;
        // A costume is counted as if it were worth 1000 coins.
        if (Box().currentReward == Kind::Characters) coins += 1000;
    }
    EXPECT_THAT(coins / DRAWS, testing::AllOf(testing::Gt(400), testing::Lt(PlayerData::MysteryBoxMorePrice / 10)));
    EXPECT_FALSE(Logged("Can't Parse"));
    EXPECT_FALSE(Logged("refunding"));
}

TEST_F(MysteryBoxTest, WednesdayRaisesTheJackpotChance) {
    const double onTuesday = JackpotShare();
    device.now = device.now.AddDays(1);
    // The chance rises by a tenth of itself, for example from 5% to 5.5%. The tolerance absorbs
    // the noise of two random samples.
    EXPECT_NEAR(JackpotShare() / onTuesday, 1.1, 0.06);
}

TEST_F(MysteryBoxTest, TheCommonTableDropsTokensOfOwnedCostumes) {
    // All the weight is on the first table, so the draw is certain to use the common one.
    Sheet().boxChances = {1, 0, 0, 0};
    // The fourth number is the character. Both rows for character 1, the Alien, must go, which
    // leaves the single row for character 2 to be drawn.
    Sheet().common = {{1, 2, 50, 1}, {1, 3, 50, 1}, {1, 4, 1, 2}};
    TTCharacterData::Instance().Alien.Unlock();
    Box().WorkOutRandomReward();
    EXPECT_EQ(Sheet().common.size(), 1);
    EXPECT_EQ(Box().currentCharacterID, 2);
}

TEST_F(MysteryBoxTest, AConsumableOwnedForGoodBecomesOneResurrection) {
    PlayerData::PermaBoost().SetValue(1);
    // Two fixed rewards, one for each CompletedAnimation. The three boosts are useless beside a
    // permanent one and turn into a single resurrection; the three double jumps are paid as they
    // stand.
    Sheet().inital = {{.objectType = 5, .objectValue = 3}, {.objectType = 4, .objectValue = 3}};
    Box().CompletedAnimation();
    Box().CompletedAnimation();
    EXPECT_EQ(PlayerData::Resurrection().Value(), 1);
    EXPECT_EQ(PlayerData::Boost().Value(), 0);
    EXPECT_EQ(PlayerData::DoubleJump().Value(), 3);
}

TEST_F(MysteryBoxTest, ABrokenTableRefundsTheToken) {
    const std::vector<int> onlyCommon{1, 0, 0, 0};
    const Table sound{{0, 5, 1, 0}};
    // Each case pairs box weights with a common table: no weights, a fifth index that has no
    // table, unknown reward types, and costume rows whose character cannot be given.
    const std::pair<std::vector<int>, Table> faults[] = {
        {{}, sound},
        {{0, 0, 0, 0, 1}, sound},
        {onlyCommon, {{9, 5, 1, 0}}},
        {onlyCommon, {{-1, 5, 1, 0}}},
        {onlyCommon, {{1, 5, 1, 0}}},
        {onlyCommon, {{1, 5, 1, 5}}},
        {{-1, 1'000'000, 0, 0}, sound},  // draws from the uncommon table, which is empty
    };
    // Fixed rows would be served before the random tables and hide the faults.
    Sheet().inital.clear();
    Sheet().uncommon.clear();
    for (const auto& [weights, common] : faults) {
        Sheet().boxChances = weights;
        Sheet().common = common;
        PlayerData::Coins().SetValue(0);
        // Otherwise the message from the case before would satisfy the check below.
        log.clear();
        Box().CompletedAnimation();
        EXPECT_EQ(PlayerData::Coins().Value(), 750);
        EXPECT_TRUE(Logged("refunding the token"));
    }
}

}  // namespace
}  // namespace tibba
