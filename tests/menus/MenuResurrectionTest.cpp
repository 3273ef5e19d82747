/*
 * Checks the offer to revive after a death by playing short scripts and reading labels, dialogs
 * and balances. A test starts the game, begins a run and calls Die(), which waits until the hero
 * is alive before killing again, so several deaths can follow one another in one run. What each
 * revival costs or leaves behind is then seen at the next offer.
 */
#include "content/TTCharacterData.h"
#include "menus/RunScreensTest.h"

namespace tibba {
namespace {

using MenuResurrectionTest = RunScreensTest;

TEST_F(MenuResurrectionTest, ThePriceDoublesUntilTheGemsRunOut) {
    Start();
    BeginRun();
    // A player starts with 5 gems. Prices 1 and 2 are paid and leave 2, so the third tap, at 4,
    // cannot be met: the dialog appears and the 2 gems stay.
    for (const char* price : {"1", "2", "4"}) {
        Die();
        EXPECT_EQ(Probe("text:MenuResurrection.gemsRequiredText"), price);
        Play("tap MenuResurrection.gemsSaveMeButton");
    }
    Play("until dialog == NOT ENOUGH GEMS! \n until menu == MenuDeath");
    EXPECT_EQ(PlayerData::Gems().Value(), 2);
}

TEST_F(MenuResurrectionTest, ThePrinceComesBackFreeOnceARun) {
    Start();
    TTCharacterData::Instance().ArabPrince.UnlockAndSelect();
    BeginRun();
    Die();
    Play("expect text:MenuResurrection.gemsRequiredText == FREE \n tap MenuResurrection.gemsSaveMeButton");
    Die();
    // The free revival still moves the price on, so the second offer costs 2 and not 1, while all
    // 5 gems remain.
    Play("expect text:MenuResurrection.gemsRequiredText == 2 \n expect text:MenuResurrection.gemsRemainingText == 5");
}

TEST_F(MenuResurrectionTest, TheGuidedOfferIsFreeEvenWithADamagedBalance) {
    Play("pref GemTutorial 0 \n start");
    // Set after the start so that the running game holds it. A free offer must not compare its
    // price with the balance, or -1 would refuse it.
    PlayerData::Gems().SetValue(-1);
    BeginRun();
    Die();
    Play("tap MenuResurrection.gemsSaveMeButton \n wait 1 \n expect dead == 0");
}

TEST_F(MenuResurrectionTest, AVideoRevivesWithoutRaisingThePrice) {
    Start();
    BeginRun();
    Die();
    Play("tap MenuResurrection.videoSaveMeButton \n advert finish");
    Die();
    Play("expect text:MenuResurrection.gemsRequiredText == 1");
}

TEST_F(MenuResurrectionTest, TheCountdownKeepsItsPaceAfterAVideoClosedEarly) {
    Start();
    BeginRun();
    Die();
    // Once the advert is closed, the offer must outlast 2.5 seconds but be over by 4.
    Play(R"(
        tap MenuResurrection.videoSaveMeButton
        wait 2
        advert close
        wait 2.5
        expect state == Playing
        wait 1.5
        expect state == Death
    )");
}

TEST_F(MenuResurrectionTest, ARunIsBankedOnceHoweverOftenTheOfferIsDeclined) {
    // Replaces the 0 written by the fixture, so adverts between screens are on here.
    Play("pref IsHsowingAds 1 \n start");
    BeginRun();
    GameData::CoinsCollectedOnRun() = 40;
    Die();
    // Each further "back" could bank the run again, which would show as 80 or 120.
    Play("back \n wait 1 \n back \n wait 1 \n back \n wait 1 \n expect pref:Coins == 40");
}

}  // namespace
}  // namespace tibba
