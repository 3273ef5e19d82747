/*
 * Plays the daily word on a faked clock. The tests set device.now, start the game or call
 * CheckForWordReset so that the new time is noticed, and then finish the word or look at the
 * streak. Coins, gems and the streak belong to the running game, so they carry over from one
 * simulated day to the next.
 */
#include "core/PlayerData.h"
#include "events/DailyTaskManager.h"
#include "support/GameTest.h"

namespace tibba {
namespace {

class DailyWordTest : public GameTest {
protected:
    static DailyTaskManager& Task() { return DailyTaskManager::Instance(); }

    void StartOn(DateTime when) {
        device.now = when;
        Start();
    }
    static void FinishWord() {
        // Without this check a word that is already finished would skip the loop, and the caller
        // would go on as if it had been completed.
        ASSERT_TRUE(DailyTaskManager::WordAvailable());
        while (DailyTaskManager::WordAvailable()) Task().AwardLetter();
    }
};

TEST_F(DailyWordTest, TheStreakPaysMoreEachDayAndStartsAgainWithoutARestart) {
    StartOn({2026, 3, 2, 20});
    // Coins and gems for six days in a row. The sixth pair repeats the first, because the streak
    // wraps after the fifth.
    const std::pair<int, int> prizes[] = {{500, 0}, {1000, 1}, {2000, 2}, {3000, 3}, {5000, 5}, {500, 0}};
    int day = 0;
    for (const auto& [coins, gems] : prizes) {
        EXPECT_EQ(Task().GetCurrentDayIntoStreak(), day++ % DailyTaskManager::MAX_STREAK);
        PlayerData::Coins().SetValue(0);
        PlayerData::Gems().SetValue(0);
        FinishWord();
        EXPECT_EQ(PlayerData::Coins().Value(), coins);
        EXPECT_EQ(PlayerData::Gems().Value(), gems);

        device.now = device.now.AddMinutes(1);
        Task().CheckForWordReset();
        EXPECT_FALSE(DailyTaskManager::WordAvailable());
        // `day` was already raised at the top of the loop, so 2 means the second word is done: the
        // clock jumps from 3 to 6 March, and the third prize must still be paid.
        device.now = device.now.AddDays(day == 2 ? 3 : 1);  // missed days cost nothing
        Task().CheckForWordReset();
    }
}

TEST_F(DailyWordTest, LettersComeBackOnTheSameDayOfALaterMonthOrYear) {
    StartOn({2026, 3, 2, 20});
    FinishWord();
    // A restart within the same day must not bring the finished word back.
    Start();
    EXPECT_FALSE(DailyTaskManager::WordAvailable());

    // The day number is again 2, so comparing days without the month would leave the word finished
    // and fail the assertion in FinishWord.
    StartOn({2026, 4, 2, 10});
    FinishWord();

    device.now = {2027, 4, 2, 10};
    Task().CheckForWordReset();
    EXPECT_TRUE(DailyTaskManager::WordAvailable());
    EXPECT_EQ(Task().GetCurrentDayIntoStreak(), 2);
}

TEST_F(DailyWordTest, AClockSetBackRestartsTheStreak) {
    StartOn({2026, 3, 10, 12});
    FinishWord();
    // Five days back: the one completed day is dropped and a word is on offer again.
    StartOn({2026, 3, 5, 12});
    EXPECT_EQ(Task().GetDaysCompleted(), 0);
    EXPECT_TRUE(DailyTaskManager::WordAvailable());
}

TEST_F(DailyWordTest, AnUpdateKeepsOnlyAWordThatIsStillListed) {
    for (const std::string& word : std::vector<std::string>{"pizza", "zzzz"}) {
        Preferences::SetString("CurrentWord2", word);
        Preferences::SetString("DailyTaskManager.LastVersionChecked2", "0.9");
        Start();
        // One comparison serves both words: both sides are true for "pizza" and both are false for
        // "zzzz".
        EXPECT_EQ(Task().GetCurrentWord() == word, word == "pizza");
    }
}

}  // namespace
}  // namespace tibba
