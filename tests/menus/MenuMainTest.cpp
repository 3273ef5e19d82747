/*
 * Plays the main menu: what greets the player, the daily gem video, the run multiplier, the
 * Thursday costume offer and quitting. Several of these depend on whether the menu is being shown
 * for the first time or returned to, so the scripts go to another menu and back to bring on the
 * next state. Dates are set before a start or restart, which is when the game is expected to
 * notice them.
 */
#include "content/TTCharacterData.h"
#include "events/TTDailyEvents.h"
#include "menus/RunScreensTest.h"
#include "services/QFAchievementManager.h"

namespace tibba {
namespace {

using MenuMainTest = RunScreensTest;

// The first arrival is left quiet. The first return brings the hunt's screen, and the return from
// that brings the daily event.
TEST_F(MenuMainTest, GreetsWithTheHuntOnceAndThenWithTheDailyEvent) {
    Play(R"(
        start
        wait 1
        expect popup == none
        tap MenuMain.boostsButton
        until menu == MenuBoosts
        back
        until menu == MenuWeeklyHunt
        wait 1
        back
        until menu == MenuMain
        expect popup == PopupDailyEvent
    )");
}

// The restart on the same day shows that the used video is remembered; one minute past midnight is
// enough to bring it back.
TEST_F(MenuMainTest, TheGemVideoPaysOnceADay) {
    Play(R"(
        start
        tap MenuMain.videoButton
        advert finish
        tap QFMsgBox.ButtonOk
        expect visible:MenuMain.videoButton == 0
        restart
        expect visible:MenuMain.videoButton == 0
        date 2026-06-03T00:01:00
        restart
        expect visible:MenuMain.videoButton == 1
    )");
    // A new game has 5 gems, and the one video adds 1.
    EXPECT_EQ(PlayerData::Gems().Value(), 6);
}

TEST_F(MenuMainTest, ShowsTheMultiplierThatTheNextRunWillHave) {
    Start();
    QFAchievementID& achievement = QFAchievementManager::Instance().AchievementList.front();
    // Completing an achievement raises the multiplier from 1 to 2, but the label already on screen
    // keeps the old figure until the player leaves the menu and returns.
    achievement.SetProgress(achievement.Goal);
    // Its digits are drawn as pictures.
    EXPECT_THAT(Probe("text:MenuMain.multiplierText"), testing::EndsWith("<sprite=1>"));
    Play("tap MenuMain.boostsButton \n until menu == MenuBoosts \n back \n wait 1");
    EXPECT_THAT(Probe("text:MenuMain.multiplierText"), testing::EndsWith("<sprite=2>"));
}

TEST_F(MenuMainTest, OnThursdayTheCostumesOpenOnTheOfferOnceAndThenOnTheSelectedCostume) {
    // 4 June 2026 is a Thursday.
    Play("date 2026-06-04T10:00:00 \n start \n tap MenuMain.charactersButton \n until menu == MenuCharacter");
    EXPECT_EQ(Probe("text:MenuCharacter.nameText"), TTDailyEvents::Instance().GetThursdayCharacterOffer().Name);
    // Back on the main menu, the hunt's screen and the day's event greet the player first.
    Play(R"(
        back
        until menu == MenuWeeklyHunt
        back
        until popup == PopupDailyEvent
        back
        tap MenuMain.charactersButton
        until menu == MenuCharacter
    )");
    // The offer has been seen once, so the second visit opens on the costume in use.
    EXPECT_EQ(Probe("text:MenuCharacter.nameText"), TTCharacterData::Selected().Name);
}

// Back on the main menu asks first. No must leave the game running, and the question must come up
// again on the next press.
TEST_F(MenuMainTest, QuitsOnlyOnYes) {
    Play("start \n back \n tap QFMsgBox.ButtonNo \n wait 1");
    EXPECT_FALSE(Application::Current().IsQuitRequested());
    Play("back \n tap QFMsgBox.ButtonYes");
    EXPECT_TRUE(Application::Current().IsQuitRequested());
}

}  // namespace
}  // namespace tibba
