/*
 * Sets the device clock to chosen days and checks what the game offers on them. Costumes, the
 * bonus and the sale are asked for directly, while the two Friday tests play real runs on
 * autopilot and watch what turns up. The clock has to be set before the game starts or the value
 * is asked for.
 */
#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "events/DailyTaskManager.h"
#include "events/SaleManager.h"
#include "events/TTDailyEvents.h"
#include "run/csTibbaRun.h"
#include "support/GameTest.h"

namespace tibba {
namespace {

using CalendarTest = GameTest;

TEST_F(CalendarTest, WeeklyCostumesFollowTheFirstFullWeek) {
    Start();
    const TTDailyEvents& events = TTDailyEvents::Instance();
    const TTCharacterData& costumes = TTCharacterData::Instance();
    // Weeks count from the year's first Monday. 2024 began on one, so 30 December, its 365th day,
    // opens week 53.
    const std::tuple<DateTime, const CharacterData*, const CharacterData*> weeks[] = {
        {{2026, 1, 5}, &costumes.Alien, &costumes.Heart},
        {{2026, 1, 1}, &costumes.Hippy, &costumes.Skeleton},  // still week 52 of the year before
        {{2024, 12, 30}, &costumes.Hippy, &costumes.Cupid},   // week 53
    };
    for (const auto& [date, monday, thursday] : weeks) {
        // Compares addresses, so it must be the very same costume object and not just an equal
        // one.
        EXPECT_EQ(&events.GetMondayCharacterOfferFromDate(date), monday) << date.ToString();
        EXPECT_EQ(&events.GetThursdayCharacterFromDate(date), thursday) << date.ToString();
    }
}

TEST_F(CalendarTest, MondaysBonusIsForItsCostumeAndEndsAtMidnight) {
    device.now = {2026, 2, 16, 23};  // Tibba's week
    Start();
    TTDailyEvents::Instance().SetDialogShown();
    const int onMonday = GameData::GetCurrentInGameMultiplier();

    // From 23:00 on Monday to 01:00 on Tuesday, without a restart: the bonus of 5 is gone and a
    // dialog is due again although one was already shown.
    device.now = device.now.AddHours(2);
    EXPECT_EQ(GameData::GetCurrentInGameMultiplier(), onMonday - 5);
    EXPECT_TRUE(TTDailyEvents::Instance().IsDialogPending());
}

TEST_F(CalendarTest, FridayBringsTheNextTokenCloser) {
    device.now = {2026, 2, 20, 12};
    Play("pref FinishedTutorial 1 \n start \n autopilot on \n tap MenuMain.playButton");
    DailyTaskManager::SpawningLetters() = false;
    // The distance is drawn by chance, so several draws are checked.
    for (int token = 0; token < 6; ++token) {
        GameData::mysteryTokenDistance() = 0;
        ASSERT_TRUE(RunUntil([] {
            // Cleared at every check, because a token already found in this run would keep the
            // next one from being planned.
            GameData::hasGotMysteryBoxTokenThisRun() = false;
            return GameData::mysteryTokenDistance() > 0;
        }));
        EXPECT_LE(GameData::mysteryTokenDistance(), 1600);  // up to 2000 on other days
    }
}

TEST_F(CalendarTest, FridayDoublesTheChanceOfACollectable) {
    // A chance of 50 doubles to 100 on Friday, which leaves no room for other pickups; on other
    // days about half the places remain.
    SetRemoteValue("MonthlyCollectibleSpawnChance", "50");
    for (const std::string stage : {"One", "Two", "Three", "Four", "Five"})
        SetRemoteValue("MonthlyCollectibleTimeStage" + stage, "0");
    const auto placesOtherPickupsOn = [this](DateTime day) {
        device.now = day;
        Play("pref FinishedTutorial 1 \n pref Magnet 1 \n pref CoinMultiplier 1 \n start \n autopilot on");
        DailyTaskManager::SpawningLetters() = false;
        Play("tap MenuMain.playButton");
        const auto holdsOther = [](const CellPtr& cell) {
            return cell->PowerUp && cell->PowerUp->type != PowerUpType::CollectablesCharacter &&
                   cell->PowerUp->type != PowerUpType::DailyTaskLetter;
        };
        Play("until distance > 200");  // past the street that was laid before the remote values came
        bool found = false;
        // The result is not used, since reaching 5000 without a find is a valid answer and not a
        // failure.
        RunUntil([&] {
            found = std::ranges::any_of(csTibbaRun::Instance().cellsSpawned, holdsOther);
            return found || GameData::DistanceThisRun() > 5000;
        });
        return found;
    };
    // The first day is a Thursday, the second the Friday after it.
    EXPECT_TRUE(placesOtherPickupsOn({2026, 2, 19, 12}));
    EXPECT_FALSE(placesOtherPickupsOn({2026, 2, 20, 12}));
}

TEST_F(CalendarTest, TheSaleLastsTheWeekend) {
    // The sale runs from Saturday 00:00 to Monday 00:00. One second before it, the end is 2 days
    // and 1 second away; once it starts, the next sale is a full 7 days off. Only exactly one day
    // is written as "DAY", while zero takes the plural.
    const std::tuple<DateTime, bool, std::string, std::string> moments[] = {
        {{2026, 6, 5, 23, 59, 59}, false, "2 DAYS 00:00:01", "0 DAYS 00:00:01"},
        {{2026, 6, 6}, true, "2 DAYS 00:00:00", "7 DAYS 00:00:00"},
        {{2026, 6, 6, 18, 30, 5}, true, "1 DAY 05:29:55", "6 DAYS 05:29:55"},
        {{2026, 6, 7, 23}, true, "0 DAYS 01:00:00", "5 DAYS 01:00:00"},
    };
    for (const auto& [now, isSale, untilEnd, untilNext] : moments) {
        device.now = now;
        EXPECT_EQ(SaleManager::IsSaleDay(), isSale) << now.ToString();
        EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), untilEnd);
        EXPECT_EQ(SaleManager::TimeUntilNextSale(), untilNext);
    }
}

}  // namespace
}  // namespace tibba
