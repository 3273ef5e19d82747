#pragma once

#include <array>
#include <map>
#include <span>

#include "core/Singleton.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

class stCell;

/// The word of the day: its letters lie on the street one at a time, and a finished word pays more on each day of a
/// five-day streak. A missed day does not end the streak.
class DailyTaskManager : public Singleton<DailyTaskManager> {
public:
    static constexpr int MAX_STREAK = 5;
    static constexpr std::array<int, MAX_STREAK> coinRewards{500, 1000, 2000, 3000, 5000};
    static constexpr std::array<int, MAX_STREAK> gemRewards{0, 1, 2, 3, 5};

    static std::span<const std::string_view> Words();
    /// Letters may appear today. Not stored: Initialise works it out again.
    static bool& SpawningLetters();
    static bool WordAvailable() { return SpawningLetters(); }
    /// The one letter on the street, if any.
    static Ref<GameObject>& LetterObject();

    Template SweetPrefab;
    std::array<Sprite, 26> letterTextures;  // a to z

    void Initialise();
    /// Draws a new word on a new day.
    void CheckForWordReset();
    /// Brings today's place in the streak into line with the days completed.
    void CheckForStreakReset();
    void CheckForVersionUpdate();
    void ResetWord();

    std::string GetCurrentWord() const { return CurrentWord.Value(); }
    /// The letters collected so far.
    std::string GetCurrentProgress() const;
    int GetNumLettersCollected() const { return WordLetterIndex.Value(); }
    int GetDaysCompleted() const { return CurrentDay.Value(); }
    /// Today's place in the streak, from 0.
    int GetCurrentDayIntoStreak() const { return DaysSinceStarting; }

    /// Does nothing while a letter is on the street.
    void SpawnLetter(stCell& cell, Vec3 position);
    void KillLetter();
    void AwardLetter();

    void SaveStreak();
    void RestartStreak();
    void RestartStreakOnce();
    Routine ShowMissedDayPopup();
    void Save() const;

protected:
    void Start() override;

private:
    void BeginStreak();
    void CompleteDay();
    void RefreshLetter();
    void ShowNextLetter(GameObject& letter);
    void LogState() const;

    int DaysSinceStarting = 0;
    /// Its own, so that the word drawn at start-up does not depend on what the street drew before it.
    Random::Stream m_wordDraws{"daily word"};
    std::map<char, Sprite> letterToTextureDictionary;
    Sprite m_CurrentTexture;

    LocalPrefsString CurrentWord{"CurrentWord2", "", false};
    LocalPrefsString lastVersionChecked{"DailyTaskManager.LastVersionChecked2", "1.0", false};
    LocalPrefsInt CurrentDay{"CurrentDay2", 0, false};
    LocalPrefsInt WordLetterIndex{"NumLetters2", 0, false};
    LocalPrefsDateTime DateOfMostRecentTaskComplete{"MostRecentCompletion2", DateTime(2018, 1, 1), false};
    LocalPrefsDateTime DateOfStartingTaskStreak{"StartStreak2", DateTime::Now(), false};
    LocalPrefsDateTime TimeOfLastCheck{"TimeOfLastCheck", DateTime::Now(), false};
    LocalPrefsBool didResetStreak{"ResetSteak2", false, false};
};

}  // namespace tibba
