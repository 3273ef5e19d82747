/*
 * Checks the figures worked out from the player's saved state: the length of power-ups, the coins
 * of a run and the score multiplier. Each depends on several sources, such as upgrade levels, the
 * costume worn and mission progress, so a test sets these through their preferences and then asks
 * for the sum.
 */
#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/Mission.h"
#include "support/EngineTest.h"

using namespace tibba;

namespace {

class PlayerDataTest : public EngineTest {
protected:
    static void Wear(const CharacterData& costume) { PlayerData::SkinSelected().SetValue(costume.ID); }
    TTCharacterData& costumes = TTCharacterData::Instance();
};

TEST_F(PlayerDataTest, UpgradesAndCostumesAddUp) {
    EXPECT_EQ(PlayerData::SlowTime(), 5);
    Wear(costumes.Penguin);
    EXPECT_EQ(PlayerData::SlowTime(), 10);

    Wear(costumes.Hippy);
    PlayerData::Invincibility().SetValue(3);
    EXPECT_EQ(PlayerData::InvincibilityDistance(), 650);
}

TEST_F(PlayerDataTest, ALevelOutsideItsTableUsesTheNearestEntry) {
    // Levels are clamped to the table: -3 gives the first entry, 5, and INT_MAX the last, 16.
    PlayerData::Magnet().SetValue(-3);
    EXPECT_EQ(PlayerData::MagnetTime(), 5);
    PlayerData::Magnet().SetValue(INT_MAX);
    EXPECT_EQ(PlayerData::MagnetTime(), 16);
}

TEST_F(PlayerDataTest, TheTwoDoubleCoinOffersDoubleOnceAndTheSnowmanSometimesAgain) {
    Mission::LoadAll();
    GameData& data = GameData::Instance();
    data.AddCoinsToRun(1);
    data.HasDoubleCoinsUpgrade.SetValue(true);
    data.hasTempDoubleCoins.SetValue(true);
    data.AddCoinsToRun(1);
    // The first coin counts 1 and the second 2, not 4, although both offers are active.
    EXPECT_EQ(GameData::CoinsCollectedOnRun(), 3);

    // Far from any mission, so that none is announced.
    Mission::CurrentMissionIndex().SetValue(static_cast<int>(Mission::MissionSets().size()));
    Wear(costumes.Snowman);
    for (int i = 0; i < 1000; ++i) data.AddCoinsToRun(1);
    // Each coin is doubled to 2 and sometimes again to 4. An average of 2.5 means a second
    // doubling for about a quarter of them, and the tolerance allows for chance.
    EXPECT_NEAR(GameData::CoinsCollectedOnRun(), 2500, 120);
}

TEST_F(PlayerDataTest, TheMultiplierCountsAchievementsMissionsAndCostume) {
    EXPECT_EQ(GameData::GetCurrentInGameMultiplier(), 1);

    Preferences::SetInt("AchievWarming Up", 1);
    // A newly stored achievement enters the multiplier with this recount.
    GameData::CalculateMultiplier();
    GameData::ScoreCoinMultiplier() = 10;
    Mission::CurrentMissionIndex().SetValue(3);
    Mission::timesLooped().SetValue(2);
    Wear(costumes.Panda);
    // The 2 is the base of 1 plus one achievement; then come the coin multiplier 10, mission index
    // 3, the costume's 5, and all mission sets for each of two loops.
    EXPECT_EQ(GameData::GetCurrentInGameMultiplier(), 2 + 10 + 3 + 5 + 2 * std::ssize(Mission::MissionSets()));

    Restart();
    EXPECT_EQ(GameData::ScoreCoinMultiplier(), 0);
}

}  // namespace
