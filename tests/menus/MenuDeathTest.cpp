/*
 * Plays the end-of-run screen: leaving it and coming back, the video that doubles the coins, the
 * rating question and the offline case. The fixture takes a run to its end with a chosen number of
 * coins, and scripts then tap through the menus and check labels and stored preferences. A return
 * to the screen shows it again, so anything credited on showing could be credited twice.
 */
#include "menus/RunScreensTest.h"
#include "services/ConsentFormPopup.h"

namespace tibba {
namespace {

class MenuDeathTest : public RunScreensTest {
protected:
    void FinishRunWithCoins(int coins) {
        Start();
        BeginRun();
        // Set between the start and the end of the run, so that this amount is what EndRun banks.
        GameData::CoinsCollectedOnRun() = coins;
        EndRun();
    }
};

// The script leaves through the store and then through the boosts. If a return banked the run
// again, the balance would pass 1200 and the run counts would pass 1.
TEST_F(MenuDeathTest, ARunIsCountedOnceHoweverThePlayerComesBack) {
    FinishRunWithCoins(1200);
    Play(R"(
        tap NMenuManager.CurrencyCoinButton
        until menu == MenuStore
        back
        until menu == MenuDeath
        expect text:MenuDeath.coinsText == 1,200
        tap MenuDeath.boostsButton
        until menu == MenuBoosts
        wait 1
        back
        until menu == MenuDeath
        wait 3
        expect pref:TotalNumberOfRuns == 1
        expect pref:TimesPlayed == 1
        expect pref:Coins == 1200
    )");
}

// This route leaves the end screen by way of other menus rather than its own buttons home, yet the
// state must still change to MainMenu.
TEST_F(MenuDeathTest, ReachingTheMainMenuThroughTheCostumesEndsTheRun) {
    FinishRunWithCoins(0);
    Play(R"(
        tap MenuDeath.missionsButton
        until menu == MenuMissions
        tap NMenuManager.AchievementsButton
        tap MenuAchievements.charactersButton
        tap MenuCharacter.backButton
        expect state == MainMenu
    )");
}

TEST_F(MenuDeathTest, AVideoDoublesTheCoinsOnce) {
    // The run banks 1200 and the video adds the same again, giving 2400, after which the button is
    // gone.
    FinishRunWithCoins(1200);
    Play(R"(
        expect text:MenuDeath.doubleUpExtraCoinsText == Get 1,200 Coins
        tap MenuDeath.doubleItUpAdButton
        advert finish
        until dialog == DOUBLE COINS!
        expect texts contains 1200 Coins added
        tap QFMsgBox.ButtonOk
        wait 1
        expect text:MenuDeath.coinsText == 2,400
        expect pref:Coins == 2400
        expect text:MenuDeath.doubleUpExtraCoinsText == Completed
        expect buttons lacks doubleItUpAdButton
    )");
}

TEST_F(MenuDeathTest, AsksForARatingOnTheSecondShowingAndNeverAgain) {
    FinishRunWithCoins(0);
    ConsentFormPopup::downloadedEEALocation() = true;
    // The dialog expected on the first, second and third showing.
    for (const char* question : {"none", "RATE US!", "none"}) {
        RunFor(3);
        EXPECT_EQ(Probe("dialog"), question);
        if (Probe("dialog") != "none") Play("tap QFMsgBox.ButtonNo");
        // The detour through the boosts produces the next showing.
        Play("tap MenuDeath.boostsButton \n until menu == MenuBoosts \n back \n until menu == MenuDeath");
    }
}

TEST_F(MenuDeathTest, OfflineThereIsNoVideoAndNextLeadsToTheCostumes) {
    // Goes first, so that the game is already offline when it starts.
    Play("online off");
    FinishRunWithCoins(0);
    Play(R"(
        expect text:MenuDeath.doubleUpExtraCoinsText == No Connection
        tap MenuDeath.nextButton
        until menu == MenuCharacter
        expect state == MainMenu
    )");
}

}  // namespace
}  // namespace tibba
