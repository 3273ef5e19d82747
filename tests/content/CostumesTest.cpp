/*
 * Checks the costume catalogue: lookups, locks, selection, the remotely set order and what the
 * menu's carousel offers on a given date. The CostumesTest cases work on the catalogue and remote
 * configuration alone and call Populated to fill it, while the CarouselTest cases drive the whole
 * game through scripts.
 */
#include <set>

#include "content/ContentTest.h"
#include "content/MonthlyUpdateContainer.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "events/TTDailyEvents.h"
#include "run/csTibbaRun.h"
#include "support/GameTest.h"

using namespace tibba;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using CostumesTest = ContentTest;

TEST_F(CostumesTest, LookupsFindNothingUntilThePopulation) {
    TTCharacterData& catalogue = TTCharacterData::Instance();
    EXPECT_EQ(catalogue.GetDataForID(8).ID, -1);
    Populated();
    // The second population must replace the first; if it appended, the list would no longer equal
    // the configured order.
    Populated();
    EXPECT_EQ(Ids(catalogue.allCharacters), RemoteConfigData::CharacterOrder());
    EXPECT_EQ(&catalogue.GetDataForName("The Panda"), &catalogue.GetDataForID(8));
    EXPECT_EQ(catalogue.GetPriceForType(CharacterNames::India), -1);
    EXPECT_THAT([&] { catalogue.GetDataForType(CharacterNames::TibbaXmas); },
                testing::ThrowsMessage<std::out_of_range>(testing::EndsWith("Exception: TibbaXmas")));
}

TEST_F(CostumesTest, EveryCostumeHasItsOwnLock) {
    for (CharacterData& costume : Populated().Records()) {
        // The lock is read before this costume is unlocked. If it shared a lock with an earlier
        // one, a costume that is not free would already read as unlocked here.
        EXPECT_EQ(costume.IsUnlocked(), costume.IsFree) << costume.Name;
        costume.SetIsUnlocked(true);
        EXPECT_TRUE(costume.IsUnlocked()) << costume.Name;
    }
}

TEST_F(CostumesTest, OnlyAnUnlockedCostumeIsSelectedAndNotDuringARun) {
    TTCharacterData& catalogue = Populated();
    // The Panda is still locked, so this must change nothing. The Golem's call below comes during
    // a run: it unlocks but does not select, which leaves Tibba equipped.
    catalogue.Panda.SetAsSelected();
    GameData::GameState() = GameState::Playing;
    catalogue.Golem.UnlockAndSelect();
    EXPECT_TRUE(catalogue.Tibba.IsEquipped());

    GameData::GameState() = GameState::MainMenu;
    catalogue.Panda.UnlockAndSelect();
    app->Abandon();
    Restart();
    EXPECT_TRUE(Populated().Golem.IsUnlocked());
    EXPECT_EQ(TTCharacterData::Selected().Name, "The Panda");
}

TEST_F(CostumesTest, TheRemoteOrderSortsAndFiltersUnlessItNamesNoCostume) {
    PlayerData::SkinSelected().SetValue(26);
    LaunchWith(R"({"CharacterOrder": "8, 0,77,3"})");
    Fetch();
    // The space before 0 is tolerated and the unknown 77 dropped. Costume 26 is not in the list,
    // so Tibba is worn instead.
    EXPECT_THAT(Ids(Populated().allCharacters), ElementsAre(8, 0, 3));
    EXPECT_EQ(TTCharacterData::Selected().ArtName, "Tibba");

    LaunchWith(R"({"CharacterOrder": "11,20,77"})");
    Fetch();
    EXPECT_EQ(Populated().allCharacters.size(), 38U);
    EXPECT_EQ(TTCharacterData::Selected().ID, 26);
}

TEST_F(CostumesTest, EachHuntCallsItsPrizeByTheCostumesName) {
    for (int month = 1; month <= TTTheme::COUNT; ++month) {
        const Theme& theme = TTTheme::Instance().GetTheme(TTTheme::ThemeOfMonth(month));
        EXPECT_EQ(theme.CollectableCharacterName, ToUpper(theme.CollectableCharacter->Name));
    }
}

class CarouselTest : public GameTest {
protected:
    static std::set<std::string> Carousel() {
        std::set<std::string> names;
        for (const CharacterData* costume : TTCharacterData::Instance().GetOrderedCharacters())
            names.insert(costume->ArtName);
        return names;
    }
};

TEST_F(CarouselTest, TheDateBringsItsCityPrizeAndThrowback) {
    Play("date 2026-09-01T10:00:00 \n start");
    const Theme& theme = TTTheme::Instance().CurrentTheme();
    EXPECT_EQ(theme.Name, "Japan");
    EXPECT_EQ(theme.LeaderboardID.AndroidID, "leaderboard.japan_distance");
    EXPECT_EQ(csTibbaRun::Instance().currentYear, 2026);
    EXPECT_THAT(Carousel(), testing::AllOf(Contains("Golem"), Not(Contains("Skeleton")), Not(Contains("Heart"))));

    TTCharacterData::Instance().Heart.SetIsUnlocked(true);
    EXPECT_THAT(Carousel(), Contains("Heart"));

    const DateTime thursday(2026, 9, 3, 10);
    const std::string throwback = TTDailyEvents::Instance().GetThursdayCharacterFromDate(thursday).ArtName;
    // The throwback is absent on Tuesday the 1st and must appear once the date moves to Thursday
    // the 3rd.
    EXPECT_THAT(Carousel(), Not(Contains(throwback)));
    Play("date " + thursday.ToString());
    EXPECT_THAT(Carousel(), Contains(throwback));
}

// Both ordered costumes are hidden from the carousel, which must then offer Tibba and not be
// empty.
TEST_F(CarouselTest, AnOrderOfHiddenCostumesStillLeavesOneToWear) {
    Play("date 2026-09-01T10:00:00 \n remote CharacterOrder 15,18 \n start \n open MenuCharacter \n wait 1");
    EXPECT_THAT(Carousel(), ElementsAre("Tibba"));
}

}  // namespace
