/*
 * Checks the costume screen: its carousel, the fit of its texts, offers of the day and costumes
 * that coins cannot buy. Carousel tests use the full list in the order the screen gives it, while
 * tests of a single costume call Focus(), which narrows that list to one entry. Results are read
 * from labels and visibility, and from the screen object where pictures, model or position matter.
 */
#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "events/TTDailyEvents.h"
#include "menus/NMenuManager.h"
#include "progression/MenuCharacter.h"
#include "support/GameTest.h"

using namespace tibba;

namespace {

class MenuCharacterTest : public GameTest {
protected:
    void Open() {
        Start();
        Play("open MenuCharacter \n until menu == MenuCharacter \n wait 0.5");
    }
    // Open() must come first, since this works on the existing screen. It replaces the whole list,
    // so neighbours and positions mean nothing afterwards. The list holds a pointer, so the
    // costume must be a record of the catalogue and not a copy.
    void Focus(CharacterData& costume) {
        Menu().orderedCharacterData = {&costume};
        Menu().ForceSkinSelect(costume.ID);
        Step(2);
    }
    static MenuCharacter& Menu() { return *NMenuManager::Instance().menuCharacter; }
};

TEST_F(MenuCharacterTest, TheCarouselWrapsAndItsPicturesFollowTheFocus) {
    Open();
    const auto& costumes = Menu().orderedCharacterData;
    // Signed, because the sums below pass through negative numbers.
    const int count = static_cast<int>(costumes.size());
    // Each number is the focus expected after that move, counted on from the one before. From 0
    // the left arrow wraps to the last costume and a swipe to the left returns to 0. The far right
    // picture adds 2, the left one takes 1, the middle one changes nothing, and the far left one
    // goes from 1 to -1, which wraps to the last.
    const std::pair<std::string, int> moves[] = {
        {"tap MenuCharacter.leftArrowButton", count - 1},
        {"swipe left", 0},
        {"tap MenuCharacter.farRightButton", 2},
        {"tap MenuCharacter.leftButton", 1},
        {"tap MenuCharacter.middleButton", 1},
        {"tap MenuCharacter.farLeftButton", count - 1},
    };
    for (const auto& [move, focus] : moves) {
        SCOPED_TRACE(move);
        // Long enough for the slide to end, since a move during a slide is dropped.
        Play(move + "\n wait 0.6");
        EXPECT_EQ(Probe("text:MenuCharacter.nameText"), costumes[focus]->Name);
        for (int slot = 0; slot < 5; ++slot) {
            // Slot 2 is the middle one and shows the focus. With focus 0, slot 0 must show costume
            // count - 2; adding count keeps the remainder from going negative.
            EXPECT_EQ(Menu().carousel.slots[slot].picture->ShownSprite(),
                      costumes[(focus + slot - 2 + count) % count]->characterSprite);
        }
    }
    // After six moves only one model may be left, so each change must take the former one away.
    EXPECT_EQ(Menu().CharacterParent->ChildCount(), 1);
}

TEST_F(MenuCharacterTest, AMoveDuringASlideIsDropped) {
    Open();
    Menu().MoveCurrentSkin(0, true, false);
    // No frame passes between the two calls, so the first slide is still under way. The focus must
    // stop at 1.
    Menu().MoveCurrentSkin(1, true, false);
    RunFor(1);
    EXPECT_EQ(Menu().CurrentSelectedOrderSkin, 1);
}

TEST_F(MenuCharacterTest, EveryCostumesTextsFit) {
    Open();
    // Which labels are filled, and with what, depends on the costume, so each one is shown in turn
    // and its whole panel searched.
    for (CharacterData& costume : TTCharacterData::Instance().Records()) {
        Focus(costume);
        for (const Text* label : Menu().Panel->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(label->Overflows()) << costume.Name << ": " << label->GetText();
        }
    }
}

TEST_F(MenuCharacterTest, TodaysOfferShowsItsCountdownBannerAndPrice) {
    Open();
    CharacterData& offer = TTCharacterData::Instance().Wonder;
    // Set by hand so that the result does not hang on the date of the test.
    offer.IsCurrentlyOnDailyEvent = true;
    Focus(offer);
    EXPECT_EQ(Probe("visible:MenuCharacter.limitedTimeBanner"), "1");
    EXPECT_EQ(Probe("visible:MenuCharacter.dailyEventTimerText"), "1");
    EXPECT_NE(Probe("text:MenuCharacter.dailyEventTimerText"), "");
    EXPECT_EQ(Probe("visible:MenuCharacter.monthlyCharacterTimerText"), "0");
    EXPECT_EQ(Probe("text:MenuCharacter.priceText"), Grouped(offer.Price));

    // Once owned, nothing of the offer is left on the button.
    offer.UnlockAndSelect();
    // The costume was unlocked behind the screen's back, so the screen has to be told to work out
    // its button again.
    Menu().DetectCurrentSkinForCharacterSelect();
    EXPECT_EQ(Probe("visible:MenuCharacter.limitedTimeBanner"), "0");
    EXPECT_EQ(Probe("visible:MenuCharacter.dailyEventTimerText"), "0");
    EXPECT_EQ(Probe("text:MenuCharacter.fullButtonText"), "EQUIPPED");
}

TEST_F(MenuCharacterTest, OnAThursdayTheReturningCostumeIsOnOfferForToday) {
    // The last two are also a month's prize, which must not hide that they are on offer today.
    for (const char* date :
         {"2026-02-12T10:00:00", "2026-07-09T10:00:00", "2026-10-01T10:00:00", "2027-03-04T10:00:00"}) {
        SCOPED_TRACE(date);
        // The date must be set before the start. The main menu's button is used and no costume is
        // chosen, so the screen has to focus the offer by itself.
        Play(
            fmt::format("pref FinishedTutorial 1 \n date {} \n start \n tap MenuMain.charactersButton \n until menu == "
                        "MenuCharacter",
                        date));
        EXPECT_EQ(Probe("text:MenuCharacter.nameText"), TTDailyEvents::Instance().GetThursdayCharacterOffer().Name);
        EXPECT_EQ(Probe("visible:MenuCharacter.limitedTimeBanner"), "1");
        EXPECT_EQ(Probe("visible:MenuCharacter.dailyEventTimerText"), "1");
        EXPECT_EQ(Probe("visible:MenuCharacter.monthlyCharacterTimerText"), "0");
    }
}

TEST_F(MenuCharacterTest, CostumesFromOutsideTheShopCannotBeBought) {
    // With a million coins, a refusal cannot be for want of coins.
    Preferences::SetInt("Coins", 1'000'000);
    Preferences::SetInt("CharacterToken2", 3);
    Open();
    TTCharacterData& catalogue = TTCharacterData::Instance();

    Focus(catalogue.JudoGirl);
    // The price is counted in this costume's own tokens: the 3 stored above out of 50.
    EXPECT_EQ(Probe("text:MenuCharacter.priceText"), "3 / 50");
    Play("tap MenuCharacter.buyButton \n until dialog == NOT ENOUGH OBJECTS \n tap QFMsgBox.ButtonOk");

    Focus(catalogue.Skeleton);
    EXPECT_EQ(Probe("text:MenuCharacter.fullButtonText"), "COSTUME LOCKED");
    EXPECT_EQ(Probe("visible:MenuCharacter.limitedTimeBanner"), "1");
    Play("tap MenuCharacter.buyButton");

    Focus(catalogue.Bear);
    EXPECT_EQ(Probe("visible:MenuCharacter.rorirComingSoon"), "1");
    EXPECT_EQ(Probe("visible:MenuCharacter.buyButton"), "0");

    // Neither tap may have taken coins or put on a costume, so the selection is still 0.
    EXPECT_EQ(PlayerData::Coins().Value(), 1'000'000);
    EXPECT_EQ(PlayerData::SkinSelected().Value(), 0);
}

}  // namespace
