/*
 * Checks the rules by which NMenuManager moves between menus, queues popups, spends currencies and
 * ends a run, together with the notifications and the loading bar. Tests call the manager directly
 * where two requests must fall within one transition, and use scripts where time has to pass.
 * Those about missions first call ReachMission, so that the current set holds a mission of the
 * kind the run should advance.
 */
#include "core/QFMsgBox.h"
#include "events/PopupNotEnoughCoins.h"
#include "menus/LoadingBar.h"
#include "menus/MenuSettings.h"
#include "menus/NMenuManager.h"
#include "menus/NotificationDropdown.h"
#include "menus/RunScreensTest.h"
#include "progression/Mission.h"

namespace tibba {
namespace {

class MenuManagerTest : public RunScreensTest {
protected:
    static NMenuManager& Menus() { return NMenuManager::Instance(); }

    /// Makes the first unfinished set that has a mission of this kind the current one.
    static Mission& ReachMission(MissionType type) {
        // Sets are taken in order. One without a suitable mission is completed as a whole, which
        // lets the next become current, and the search goes on there. The mission is returned by
        // reference, so callers can watch its progress change.
        for (const MissionSet& set : Mission::MissionSets()) {
            for (Mission* mission : set.Missions()) {
                if (mission->Type() == type && !mission->IsComplete()) return *mission;
            }
            for (Mission* mission : set.Missions()) {
                mission->skipping = true;
                mission->SetProgress(mission->Goal());
            }
            // Missions completed here must not count towards the reward for ten, which would turn
            // up at the end of the test's run.
            Mission::fullyCompletedTenMissionsCounter().SetValue(0);
            Mission::UpdateCurrentMissionSet();
        }
        // Fails loudly when every set has been used up, as there is no mission to return.
        throw std::logic_error("No such mission");
    }
};

TEST_F(MenuManagerTest, ASecondPushAndABackPressDuringATransitionAreIgnored) {
    Start();
    Menus().DisplayBoostsMenu();
    // The boosts menu is still sliding in, so neither this push nor the back press after it may
    // act. A back press that got through would leave the boosts or raise a question.
    Menus().DisplayStoreMenu();
    Play("back \n wait 2 \n expect menu == MenuBoosts \n expect dialog == none");
    Play("open MenuStore");
    // Once the store has been opened, a pop does act and returns to the boosts.
    Menus().PopMenu();
    Play("wait 1 \n expect menu == MenuBoosts");
}

TEST_F(MenuManagerTest, PopupsQueueOnceEachAndAForcedOneGoesOverTheRest) {
    Start();
    // Five requests make three popups, since the second request for the settings and for the
    // missing coins is dropped. The coins popup goes on top although it was asked for last, and
    // the other two follow in the order of asking.
    Menus().DisplaySettingsPopup(true);
    Menus().DisplayMysteryPrizePopup();
    Menus().DisplaySettingsPopup(true);
    Menus().DisplayNotEnoughCoinsPopup(10);
    Menus().DisplayNotEnoughCoinsPopup(10);
    for (const char* expected : {"PopupNotEnoughCoins", "MenuSettings", "MenuMysteryPrize"}) {
        EXPECT_EQ(Probe("popup"), expected);
        Play("wait 0.6 \n back");
    }
    Play("wait 1 \n expect popup == none \n expect visible:NMenuManager.CurrencyCoinButton == 1");
}

TEST_F(MenuManagerTest, APopupShownAgainOnItsWayOutStaysAndAMessageBoxKeepsItOpen) {
    Start();
    Play("open MenuSettings \n wait 1");
    Menus().menuSettings->Dismiss();
    // Three frames in, the settings are on their way out but not yet gone, which is when they are
    // asked for again.
    Step(3);
    Menus().DisplaySettingsPopup(true);
    QFMsgBox::Show("Title", "Text");
    // The back press closes the message box and must not reach the popup beneath it.
    Play("wait 1 \n back \n wait 1 \n expect dialog == none \n expect popup == MenuSettings");
    // The end of the interrupted dismissal must not hide the panel afterwards.
    EXPECT_TRUE(Menus().menuSettings->panel->IsActive());
}

TEST_F(MenuManagerTest, SpendingTakesTheWholeBalanceOrNothing) {
    using Result = NMenuManager::PurchaseResult;
    Play("pref Coins 500 \n pref GachaTokens 2 \n start");
    // Each of the first three requests is one more than the balance: 501 of 500 coins, 6 of 5 gems
    // and 3 of 2 tokens.
    EXPECT_EQ(Menus().CanSpendAmountAndPurchase(501, true), Result::NO_CURRENCY);
    EXPECT_EQ(Menus().CanSpendGemAmountAndPurchase(6), Result::NO_CURRENCY);
    EXPECT_EQ(Menus().CanSpendGachaAmountAndPurchase(3), Result::NO_CURRENCY);
    Play("wait 0.1 \n expect dialog == NOT ENOUGH GEMS! \n expect popup == PopupNotEnoughGacha");
    // These ask for the exact balances, so they would fail if a refused purchase had taken
    // anything. Despite their names the calls also spend, which is why the sum ends at zero.
    EXPECT_EQ(Menus().CanSpendAmountAndPurchase(500, true), Result::HAS_ENOUGH_GOLD);
    EXPECT_EQ(Menus().CanSpendGemAmountAndPurchase(5), Result::HAS_ENOUGH_GEMS);
    EXPECT_EQ(Menus().CanSpendGachaAmountAndPurchase(2), Result::HAS_ENOUGH_GACHA);
    EXPECT_EQ(PlayerData::Coins().Value() + PlayerData::Gems().Value() + PlayerData::Gacha().Value(), 0);
}

TEST_F(MenuManagerTest, ATokenWithTenMissionsCountedStillLeadsToTheEndOfRunScreen) {
    Start();
    BeginRun();
    // Both sources of a reward are pending when the run ends, and the end-of-run flow has to get
    // through them together.
    Mission::fullyCompletedTenMissionsCounter().SetValue(10);
    GameData::hasGotMysteryBoxTokenThisRun() = true;
    EndRun();
    Play("wait 4 \n expect pref:GachaTokens == 6");
}

TEST_F(MenuManagerTest, ARunsScoreIsCreditedOnceHoweverOftenThePlayerReturns) {
    Start();
    const Mission& mission = ReachMission(MissionType::GainPoints);
    BeginRun();
    EndRun();
    // A copy of the number, unlike `mission`, so it can be compared after the player has left and
    // returned.
    const int credited = mission.Progress();
    EXPECT_GT(credited, 0);
    Play("tap MenuDeath.boostsButton \n until menu == MenuBoosts \n back \n until menu == MenuDeath");
    EXPECT_EQ(mission.Progress(), credited);
}

TEST_F(MenuManagerTest, ANewBestCountsEvenWhenAnAdvertComesFirst) {
    Play("pref IsHsowingAds 1 \n pref BestScore 1 \n start");
    const Mission& mission = ReachMission(MissionType::SetBestScore);
    BeginRun();
    // Beats the stored best of 1.
    GameData::ScoreThisRun() = 500;
    // Dying stops at the offer to resurrect, so the script can skip it and meet the advert on the
    // way to the end screen.
    Die();
    Play("tap MenuResurrection.skipButton \n advert finish \n until menu == MenuDeath");
    EXPECT_EQ(mission.Progress(), 1);
}

TEST_F(MenuManagerTest, LeavingAPausedRunBanksNothing) {
    Start();
    BeginRun();
    // Coins picked up in a run reach the balance when the run ends. Leaving through the pause menu
    // gives them up, so the 50 must not appear there.
    GameData::CoinsCollectedOnRun() = 50;
    Play(R"(
        back
        until menu == MenuPause
        tap MenuPause.homeButton
        tap QFMsgBox.ButtonNo
        wait 1
        expect state == Pause
        tap MenuPause.homeButton
        tap QFMsgBox.ButtonYes
        wait 1
        expect state == MainMenu
    )");
    EXPECT_EQ(PlayerData::Coins().Value(), 0);
}

TEST_F(MenuManagerTest, NewsIsShownInOrderFiveSecondsApart) {
    Start();
    for (const char* text : {"First", "Second"}) {
        NotificationDropdown::Instance().ShowNotification(
            {.notificationType = NotificationType::Mission, .missionDescriptionString = text});
    }
    // The second message is absent at 4.8 seconds, present at 5.8 and gone again by 10.8.
    Play(R"(
        wait 1
        expect texts contains First
        wait 3.8
        expect texts lacks Second
        wait 1
        expect texts contains Second
        wait 5
        expect texts lacks Second
    )");
}

TEST_F(MenuManagerTest, TheLoadingBarNeverStandsStill) {
    // Launch, unlike Start, leaves the loading frames to be stepped, so the bar can be watched
    // from its beginning.
    Launch();
    ExpectTheLoadingBarKeepsMoving(*this);
    Play("until menu == MenuMain");
}

TEST_F(MenuManagerTest, ADeviceWithLittleMemoryLoadsForLonger) {
    const auto secondsToStart = [this](int megabytes) {
        device.facts.memoryMegabytes = megabytes;
        Start();
        return Time::Now();
    };
    // The limit lies between the two: 1024 megabytes still counts as little memory and costs five
    // more seconds. Both calls set their own memory size, so the order in which they are evaluated
    // does not matter.
    EXPECT_NEAR(secondsToStart(1024) - secondsToStart(1025), 5, 0.1);
}

}  // namespace
}  // namespace tibba
