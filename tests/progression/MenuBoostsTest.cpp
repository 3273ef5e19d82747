/*
 * Checks the shop for boosts by buying through its buttons and comparing balances, stored levels
 * and labels. Coins are given before the start or set while the screen is open, and each purchase
 * is followed by a look at what its row shows. Stored levels outside their range and repeated
 * openings of the screen are tried as well.
 */
#include "core/PlayerData.h"
#include "support/GameTest.h"

using namespace tibba;

namespace {

class MenuBoostsTest : public GameTest {
protected:
    void OpenWithCoins(int coins) {
        Preferences::SetInt("Coins", coins);
        Start();
        Open();
    }
    void Open() { Play("open MenuBoosts \n until menu == MenuBoosts"); }
};

TEST_F(MenuBoostsTest, EveryRowSellsItsOwnProductAtItsOwnPrice) {
    // The columns are the row's object name, the preference it raises, by how much, and the price
    // in coins. Both mystery box rows raise GachaTokens, by 1 and by 10, which is why the loop
    // compares with the value before the purchase.
    const std::tuple<std::string, std::string, int, int> rows[] = {
        {"SlowTimeUpgrade", "TimeSlow", 1, 500},
        {"SprintUpgrade", "Sprint", 1, 500},
        {"InvincibilityUpgrade", "Invincibility", 1, 500},
        {"CoinMultiplierUpgrade", "CoinMultiplier", 1, 800},
        {"MagnetUpgrade", "Magnet", 1, 500},
        {"MultiCoinUpgrade", "TripleValue", 1, 750},
        {"DoubleJumpConsumable", "DoubleJump", 1, 200},
        {"ResurrectionConsumable", "Resurrection", 1, 2000},
        {"SuperResurrectionConsumable", "SuperResurrection", 1, 10'000},
        {"BoostConsumable", "Boost", 1, 2000},
        {"SuperBoostConsumable", "SuperBoost", 1, 5000},
        {"PermaDoubleJumpConsumable", "PermaDoubleJump", 1, 10'000},
        {"PermaBoostConsumable", "PermaBoost", 1, 150'000},
        {"PermaSuperBoostConsumable", "PermaSuperBoost", 1, 350'000},
        {"MysteryBoxConsumable", "GachaTokens", 1, 750},
        {"MysteryBoxMoreConsumable", "GachaTokens", 10, 7000},
    };
    OpenWithCoins(0);
    for (const auto& [row, key, gain, price] : rows) {
        SCOPED_TRACE(row);
        const int before = Preferences::GetInt(key);
        // Exactly the price, so a balance of 0 afterwards proves the amount taken. It also leaves
        // nothing to spend, so the row's alert must go out at once, without the screen being
        // opened again.
        PlayerData::Coins().SetValue(price);
        // Labels show thousands separated, so 10000 is expected as "10,000".
        EXPECT_EQ(Probe("text:MenuBoosts." + row + ".priceTexts0"), Grouped(price));
        Play("tap MenuBoosts." + row + ".buyButton");
        EXPECT_EQ(Preferences::GetInt(key), before + gain);
        EXPECT_EQ(PlayerData::Coins().Value(), 0);
        EXPECT_EQ(Probe("visible:MenuBoosts." + row + ".canAffordAlert"), "0");
    }
}

TEST_F(MenuBoostsTest, TheTopLevelAndDamagedLevelsAreShownSafely) {
    // Level 6 is one purchase below the top, 99 lies above the range and -5 below it.
    Preferences::SetInt("CoinMultiplier", 6);
    Preferences::SetInt("Magnet", 99);
    Preferences::SetInt("Sprint", -5);
    OpenWithCoins(100'000);
    Play("tap MenuBoosts.CoinMultiplierUpgrade.buyButton");

    EXPECT_THAT(Probe("text:MenuBoosts.CoinMultiplierUpgrade.descriptionText"), testing::EndsWith("by 116%."));
    EXPECT_EQ(Probe("visible:MenuBoosts.CoinMultiplierUpgrade.buyButton"), "0");
    // A level above the top counts as the top, so nothing more can be bought.
    EXPECT_EQ(Probe("visible:MenuBoosts.MagnetUpgrade.buyButton"), "0");
    // -5 is priced like level 0, and the purchase must lead to 1 and not to -4.
    EXPECT_EQ(Probe("text:MenuBoosts.SprintUpgrade.priceTexts0"), "500");
    Play("tap MenuBoosts.SprintUpgrade.buyButton");
    EXPECT_EQ(PlayerData::Sprint().Value(), 1);

    // As after taking a cloud save that has got less far.
    PlayerData::CoinMultiplier().SetValue(2);
    // Leaving first makes Open() a real new showing, at which the row must bring back the button
    // it had hidden at the top level.
    Play("open MenuMissions \n until menu == MenuMissions");
    Open();
    EXPECT_EQ(Probe("visible:MenuBoosts.CoinMultiplierUpgrade.buyButton"), "1");
}

TEST_F(MenuBoostsTest, UnderTheOldSystemTokensOpenTheirBoxesAtOnce) {
    // Must come before the start, which OpenWithCoins() makes.
    SetRemoteValue("NewGachaOnOff", "false");
    OpenWithCoins(750);
    Play("tap MenuBoosts.MysteryBoxConsumable.buyButton \n until menu == MenuMysteryBox");
    // The single box costs all 750 coins and adds one token, which opening the box has already
    // used up.
    EXPECT_EQ(PlayerData::Gacha().Value(), 0);
}

TEST_F(MenuBoostsTest, EveryFifthShowingOffersAVideo) {
    Start();
    // Ten showings cover two rounds: the offer comes at 5 and again at 10, so the count must go on
    // after the first offer.
    for (int showing = 1; showing <= 10; ++showing) {
        Open();
        Step(2);
        EXPECT_EQ(Probe("dialog"), showing % 5 == 0 ? "FREE COINS?" : "none") << showing;
        // The dialog has to be closed before the script can go on to another screen.
        if (showing % 5 == 0) Play("tap QFMsgBox.ButtonNo");
        // Another screen in between makes the next Open() count as a new showing.
        Play("open MenuMissions \n until menu == MenuMissions");
    }
}

}  // namespace
