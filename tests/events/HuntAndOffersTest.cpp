/*
 * Checks the weekly hunt, two popups that show a costume, the double coins offer and the bear
 * missions through the screens that NMenuManager holds. Dates, remote values and preferences are
 * put in place first and Start comes after them, so the game comes up with them. The tests then
 * call the screens directly and read back balances, labels, child counts and sprites.
 */
#include "content/TTTheme.h"
#include "core/PlayerData.h"
#include "events/MenuWeeklyHunt.h"
#include "events/PopupDailyEvent.h"
#include "events/PopupVideoDoubleCoins.h"
#include "events/PopupWatchAdsForCharacter.h"
#include "events/RorirBearEvent.h"
#include "menus/NMenuManager.h"
#include "support/GameTest.h"

namespace tibba {
namespace {

using HuntTest = GameTest;
using OffersTest = GameTest;

TEST_F(HuntTest, PaysEachTierOnceAndAnnouncesTheCostumeByName) {
    device.now = {2026, 12, 5};
    Start();
    MenuWeeklyHunt& hunt = *NMenuManager::Instance().menuWeeklyHunt;
    for (int found = 0; found < 100; ++found) {
        // Runs before every pickup, so the costume is still locked with 99 collected and the
        // hundredth has to unlock it.
        ASSERT_FALSE(hunt.HasUnlocked());
        hunt.AddCollectable();
    }
    // These are totals over all the tiers passed on the way to 100, so a tier paid twice would
    // show up as a larger number.
    EXPECT_EQ(PlayerData::Resurrection().Value(), 2);
    EXPECT_EQ(PlayerData::Boost().Value(), 5);
    EXPECT_EQ(PlayerData::SuperResurrection().Value(), 2);
    EXPECT_EQ(PlayerData::SuperBoost().Value(), 10);
    EXPECT_TRUE(TTTheme::Instance().Xmas.CollectableCharacter->IsUnlocked());
    EXPECT_EQ(hunt.wonTierText->GetText(), "You Unlocked\nSANTA!");

    // Another month starts another hunt, so the count is back at zero although the last one was
    // completed.
    device.now = {2027, 1, 5};
    Start();
    EXPECT_EQ(NMenuManager::Instance().menuWeeklyHunt->GetAmountString(), "0 / 100");
}

TEST_F(HuntTest, EveryMonthNamesItsOwnPrize) {
    Start();
    // Months count from 1, hence the inclusive upper bound.
    for (int month = 1; month <= TTTheme::COUNT; ++month) {
        const Theme& theme = TTTheme::Instance().GetTheme(TTTheme::ThemeOfMonth(month));
        // The prize's capitalised name is stored apart from the costume's own name, so the two can
        // drift apart when either is edited.
        EXPECT_EQ(theme.CollectableCharacterName, ToUpper(theme.CollectableCharacter->Name));
    }
}

TEST_F(OffersTest, PresentingAgainLeavesOneCostumeModel) {
    // A Monday, the day whose costume goes into mondayCharacterHolder.
    device.now = {2026, 2, 16};
    SetRemoteValue("AdRewardCharacter", "1,3");
    Start();
    const NMenuManager& menus = NMenuManager::Instance();
    // The second round is the one that matters: a model left over from the first would make the
    // count 2.
    for (int i = 0; i < 2; ++i) {
        menus.popupDailyEvent->Present(true);
        menus.popupWatchAdsForChar->Present(true);
        Step();
    }
    EXPECT_EQ(menus.popupDailyEvent->mondayCharacterHolder->ChildCount(), 1);
    EXPECT_EQ(menus.popupWatchAdsForChar->characterHolder->ChildCount(), 1);
}

TEST_F(OffersTest, DoubleCoinsMakesIconsForActivationsItHasNotShown) {
    Start();
    PopupVideoDoubleCoins& popup = *NMenuManager::Instance().popupVideoDoubleCoins;
    // Present has not been called, so the row of icons has to be made by the activation itself;
    // the first of them is ticked straight away.
    popup.ActivateButtonReward();
    ASSERT_EQ(popup.counterHolder->ChildCount(), 10);
    EXPECT_EQ(popup.counterHolder->Child(0).gameObject().GetComponent<Image>()->sprite, popup.completedCounterSprite);
}

TEST_F(OffersTest, DoubleCoinsClearsItsTicksWhenANewDayOpensTheOfferAgain) {
    // With a limit of two, the two activations below use up the whole offer and tick both icons.
    SetRemoteValue("TempDoubleCoinsMaxPerDay", "2");
    Start();
    PopupVideoDoubleCoins& popup = *NMenuManager::Instance().popupVideoDoubleCoins;
    popup.Present(true);
    popup.ActivateButtonReward();
    popup.ActivateButtonReward();

    device.now = device.now.AddDays(1);
    Step();  // the boost runs out
    popup.Present(true);
    // Shows that the offer itself has opened again; the loop then checks that the icons agree with
    // this text and carry no ticks from yesterday.
    ASSERT_EQ(popup.remainingText->GetText(), "2 Remaining");
    for (int i = 0; i < popup.counterHolder->ChildCount(); ++i) {
        EXPECT_EQ(popup.counterHolder->Child(i).gameObject().GetComponent<Image>()->sprite, popup.counterSprite) << i;
    }
}

TEST_F(OffersTest, OnlyTheActiveBearMissionCountsAndACompletedOneIsSafe) {
    Preferences::SetInt("countdownToEventStartTriggered", 1);
    Preferences::SetInt("currentRorirBearMissionIndex", RorirBearEvent::DODGE_ROBOTS);
    Start();
    const auto& missions = NMenuManager::Instance().popupRorirBearEvent->missions;
    // A reference to the live mission, so the later checks see each change.
    const RorirBearEvent::Mission& dodge = missions[RorirBearEvent::DODGE_ROBOTS];

    // The active mission is DODGE_ROBOTS, so progress for another one is dropped.
    RorirBearEvent::AddMissionProgress(RorirBearEvent::SMASH_ROBOTS);
    EXPECT_EQ(missions[RorirBearEvent::SMASH_ROBOTS].missionProgress.Value(), 0);

    RorirBearEvent::AddMissionProgress(RorirBearEvent::DODGE_ROBOTS);
    // An unfinished mission goes back to zero.
    RorirBearEvent::ResetMissionProgress(RorirBearEvent::DODGE_ROBOTS);
    EXPECT_EQ(dodge.missionProgress.Value(), 0);

    // Enough to complete the mission. Its progress must rest at exactly the goal, and the reset
    // that follows must not take the completion away.
    RorirBearEvent::AddMissionProgress(RorirBearEvent::DODGE_ROBOTS, 5000);
    RorirBearEvent::ResetMissionProgress(RorirBearEvent::DODGE_ROBOTS);
    EXPECT_EQ(dodge.missionProgress.Value(), dodge.missionGoal);
}

}  // namespace
}  // namespace tibba
