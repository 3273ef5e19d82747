/*
 * Plays the screen shown during a run: using and buying consumables, pausing, the distance and the
 * resurrection button. A purchase freezes the run, and every way out of it must lead through the
 * countdown back to play, so the tests watch the state as well as the balances. Preferences are
 * set before the start and decide what the screen offers.
 */
#include "core/DrawingSettings.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "menus/RunScreensTest.h"
#include "playtest/Widgets.h"

namespace tibba {
namespace {

using MenuPlayTest = RunScreensTest;

TEST_F(MenuPlayTest, OffersWhatThePlayerOwnsOrCanSpareTheCoinsFor) {
    // The permanent boost shows its own panel, and the owned super boosts show their number. Using
    // one takes the number from 2 to 1 and withdraws the ordinary boost button for this run.
    Play("pref Coins 10000 \n pref PermaBoost 1 \n pref SuperBoost 2 \n start");
    BeginRun();
    Play(R"(
        expect visible:MenuPlay.boostButton.permaPanel == 1
        expect text:MenuPlay.superBoostButton.ownedAmountText == 2
        expect visible:MenuPlay.superResurrectionButton.button == 0
        tap MenuPlay.superBoostButton.button
        expect pref:SuperBoost == 1
        expect visible:MenuPlay.boostButton.button == 0
    )");
    EXPECT_TRUE(GameData::IsSuperBoosting());
}

TEST_F(MenuPlayTest, ABoughtBoostStartsWhenTheCountdownEnds) {
    // One coin more than the boost costs, so exactly 1 must be left.
    Play("pref Coins 2001 \n start");
    BeginRun();
    Play(R"(
        tap MenuPlay.boostButton.button
        until dialog == BUY BOOST
        expect texts contains Do you want to get 1 Boost for 2000 Coins?
        tap QFMsgBox.ButtonYes
        wait 2.5
        expect pref:Coins == 1
        expect state == Pause
    )");
    // The boost is paid for but the run is still frozen; starting it now would waste part of it on
    // the countdown.
    EXPECT_FALSE(GameData::IsBoosting());
    Play("until state == Playing \n expect visible:MenuPlay.boostButton.button == 0");
    EXPECT_TRUE(GameData::IsBoosting());
}

TEST_F(MenuPlayTest, EveryWayOutOfAFailedPurchaseResumesTheRun) {
    for (const char* wayOut : {"back", "tap PopupNotEnoughCoins.closeButton"}) {
        SCOPED_TRACE(wayOut);
        Play("pref Coins 2001 \n start");
        BeginRun();
        // Emptied after the run has begun, so the boost is still offered but the purchase fails.
        PlayerData::Coins().SetValue(0);
        Play("tap MenuPlay.boostButton.button \n tap QFMsgBox.ButtonYes \n until popup == PopupNotEnoughCoins");
        RunFor(1);
        Play(wayOut);
        // The countdown starts again from 3 and the run goes on, without the boost that was never
        // paid for.
        Play("wait 1 \n expect text:MenuPlay.resumeCountdownText == 3 \n wait 2.2 \n expect state == Playing");
        EXPECT_FALSE(GameData::IsBoosting());
    }
}

TEST_F(MenuPlayTest, NothingFreezesARunThatCouldNotBeResumed) {
    Play("pref Coins 2001 \n start");
    BeginRun();
    NMenuManager& menus = NMenuManager::Instance();
    // Stands in for a menu that is still moving. Pausing now would freeze the run without a pause
    // menu to resume it from.
    menus.isTransitioning = true;
    menus.menuPlay->PauseButtonOnClick();
    EXPECT_EQ(Probe("state"), "Playing") << "the pause menu would be refused";
    // Cleared so that the next check depends on the player's death alone.
    menus.isTransitioning = false;

    GamePlayer::Instance().KillPlayer(false);
    menus.menuPlay->BoostButtonOnClick();
    EXPECT_EQ(Probe("state"), "Playing") << "the countdown would restart a run that has ended";
}

TEST_F(MenuPlayTest, AnnouncesDistanceAndHidesTheConsumablesOnceUnderWay) {
    // An owned boost puts the button on the screen at the start, so its absence at 250 m means
    // that it was hidden.
    Play("pref Boost 1 \n start");
    BeginRun();
    Play(R"(
        autopilot on
        until distance == 250
        wait 0.6
        expect text:MenuPlay.distanceText == 250m
        expect visible:MenuPlay.boostButton.button == 0
    )");
}

/// Touches there reach the hero, whatever is drawn over them: the screen's last pixels, below its top.
bool LiesWhereTheHeroWatchesForTheResurrectionButton(const GameObject& widget) {
    // The width is in plain pixels, while the other two grow with the screen's height multiplier.
    constexpr float WIDTH_PIXELS = 120;
    constexpr float DROP = 250;
    constexpr float HEIGHT = 150;
    const Rect world = widget.rectTransform().WorldRect();
    const Rect pixels{Canvas::ToScreen(world.min), Canvas::ToScreen(world.max)};
    const float scale = DrawingSettings::HeightMultiplier();
    // Measured from the top right corner, with y growing upwards. On a 1080 by 1920 screen with a
    // multiplier of 1, the area spans x from 960 to 1080 and y from 1670 to 1820.
    const Vec2 corner = Screen::Size() - Vec2(WIDTH_PIXELS, DROP * scale);
    return !pixels.Intersection({corner, corner + Vec2(WIDTH_PIXELS, HEIGHT * scale)}).IsEmpty();
}

TEST_F(MenuPlayTest, TheResurrectionButtonRaisesTheShieldAtEveryScreenShapeAndNothingElseLiesThere) {
    // The shapes run from a narrow phone, 412 by 960, to a 3:4 tablet, since the area and the
    // canvas scale differently.
    for (const glm::ivec2& size : {glm::ivec2{540, 960}, {412, 960}, {720, 960}, {1080, 1920}, {1620, 2160}}) {
        SCOPED_TRACE(size.x);
        Resize(size);
        Play("pref Resurrection 2 \n pref Coins 20000 \n start");
        BeginRun();
        for (const playtest::Pressable& pressable : playtest::PressableWidgets()) {
            // The button itself belongs in the area; any other pressable widget there would be
            // touched together with the shield.
            if (pressable.widget->name == "resurrectionPanel") continue;
            EXPECT_FALSE(LiesWhereTheHeroWatchesForTheResurrectionButton(*pressable.widget)) << pressable.widget->name;
        }
        // Ends the cooldown, which could otherwise hold the button back.
        GameData::ResurrectionCooldownLeft() = 0;
        Play("tap MenuPlay.resurrectionPanel \n wait 0.1");
        // One of the two resurrections is used, and the run has not been paused by the same touch.
        EXPECT_EQ(Probe("text:MenuPlay.resurrectionText"), "1");
        EXPECT_EQ(Probe("state"), "Playing");
    }
}

}  // namespace
}  // namespace tibba
