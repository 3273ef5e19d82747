#pragma once

#include <memory>

#include "core/CellTypes.h"
#include "core/GameConstants.h"
#include "core/Singleton.h"
#include "core/StaticField.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

class stCell;

/// Only MainMenu, Playing, Pause and Death are ever entered.
enum class GameState {
    MainMenu,
    MenuStatistics,
    MenuOptions,
    MenuStore,
    MenuCharacterSelect,
    MenuMoreCoins,
    Playing,
    Pause,
    Death
};

/// The blackboard that the run, the menus and the services share. It never resets itself: each owner resets its own.
class GameData : public Singleton<GameData> {
public:
    /// A timer or pick-up distance of a power-up that has not been picked up.
    static constexpr float NEVER = -10000;

    LocalPrefsBool hasRated{"hasRated", false, true};
    LocalPrefsBool finishedTutorial{"FinishedTutorial", false, false};
    LocalPrefsBoolScrambled HasDoubleCoinsUpgrade{"dblCoins", false, true};
    LocalPrefsBool hasTempDoubleCoins{"tempDblCoins", false, false};
    LocalPrefsInt totalPlayTime{"TotalPlayTime", 0, true};  // seconds
    LocalPrefsInt PlayerAge{"PlayerAge", 0, true};

    /// Doubles the coins as the costume and the upgrades say, and credits missions and awards.
    void AddCoinsToRun(int coins);
    static void AddDistanceToRun(int metres);
    static void AddScoreToRun(float score) { ScoreThisRun() += score; }
    static int GetCurrentInGameMultiplier();
    /// Recomputes ScoreMultiplier from the achievements.
    static void CalculateMultiplier();

    static bool IsDeviceAPotato();
    /// "1d, 2h, 3m "
    static std::string ConvertTimeSpan(int timeInSeconds);
    static bool hasCloudSaveEnabled();
    static void SetHasCloudSaveEnabled(bool enabled);

    // clang-format off
    // The application.
    static tibba::GameState& GameState()        { return StaticField([] { return tibba::GameState::MainMenu; }); }
    static bool& IsPaused()                     { return StaticField([] { return false; }); }
    static bool& HasLaunched()                  { return StaticField([] { return true; }); }
    static bool& HasJustBeenInRun()             { return StaticField([] { return false; }); }
    static bool& HasSeenDeathScreenThisRun()    { return StaticField([] { return false; }); }
    static bool& isFirstDeath()                 { return StaticField([] { return true; }); }
    static bool& AwardReadyToCollect()          { return StaticField([] { return false; }); }

    // The main menu's links, from the cross-promotion feed.
    static bool& isYoutubeLinkActive()          { return StaticField([] { return false; }); }
    static bool& isFBInstaLinkActive()          { return StaticField([] { return false; }); }
    static std::string& youtubeLink()           { return StaticField([] { return std::string(); }); }
    static std::string& FBInstaLink()           { return StaticField([] { return std::string(); }); }

    // The opening and the tutorial, whose prompts slow time by TutorialMultiplier.
    static bool& IsCameraInCutscene()           { return StaticField([] { return false; }); }
    static bool& IsCutscenePlaying()            { return StaticField([] { return false; }); }
    static bool& IsInTutorial()                 { return StaticField([] { return false; }); }
    static float& TutorialMultiplier()          { return StaticField([] { return 1.0f; }); }

    // The hero. PlayerTimer is her progress through her cell, 0 to 1.
    static float& PlayerTimer()                 { return StaticField([] { return 0.0f; }); }
    static float& PlayerRunSpeed()              { return StaticField([] { return 1.0f; }); }
    static bool& isLeanMovement()               { return StaticField([] { return true; }); }
    static bool& AllowTilting()                 { return StaticField([] { return false; }); }
    static float& TiltRange()                   { return StaticField([] { return 0.0f; }); }
    static float& TiltMultiplier()              { return StaticField([] { return 0.8f; }); }
    static float& CameraZRotation()             { return StaticField([] { return 0.0f; }); }

    // The street. ThemeChangeTimer is the seconds until a junction may be built.
    static enCellTheme& CurrentTheme()          { return StaticField([] { return enCellTheme::CurrentPack; }); }
    static float& ThemeChangeTimer()            { return StaticField([] { return 30.0f; }); }
    static bool& UsingDistanceCulling()         { return StaticField([] { return true; }); }
    static int& mysteryTokenDistance()          { return StaticField([] { return 0; }); }

    // Enemies. ChavsHit counts this stretch only.
    static float& ChavTimeUntilAvailable()      { return StaticField([] { return 10.0f; }); }
    static int& ChavTilesRemaining()            { return StaticField([] { return 0; }); }
    static int& ChavsHit()                      { return StaticField([] { return 1; }); }
    static int& ChavsSpawned()                  { return StaticField([] { return 0; }); }
    static int& ChavsAboutToSpawn()             { return StaticField([] { return 0; }); }
    static int& ChavsBashedOnRun()              { return StaticField([] { return 0; }); }

    // The run's tally.
    static float& ScoreThisRun()                { return StaticField([] { return 0.0f; }); }
    static bool& HitHighscore()                 { return StaticField([] { return false; }); }
    static int& DistanceThisRun()               { return StaticField([] { return 0; }); }
    static int& CoinsCollectedOnRun()           { return StaticField([] { return 0; }); }
    static int& MagnetCoinsCollectedThisRun()   { return StaticField([] { return 0; }); }
    static int& CoinsSpawned()                  { return StaticField([] { return 0; }); }
    static int& CoinsMissed()                   { return StaticField([] { return 0; }); }
    static int& PowerupsCollected()             { return StaticField([] { return 0; }); }
    static bool& hasGotMysteryBoxTokenThisRun() { return StaticField([] { return false; }); }
    static std::string& CoinHUDString()         { return StaticField([] { return std::string(); }); }
    static std::string& DoubleJumpHUDString()   { return StaticField([] { return std::string("0"); }); }
    static std::string& ResurrectionHUDString() { return StaticField([] { return std::string("0"); }); }

    // The multiplier: from achievements, from the bar, and how full the bar is (0 to 1).
    static int& ScoreMultiplier()               { return StaticField([] { return 1; }); }
    static int& ScoreCoinMultiplier()           { return StaticField([] { return 0; }); }
    static float& MultiplierHeight()            { return StaticField([] { return 0.0f; }); }
    static float& MultiplierGlowTime()          { return StaticField([] { return 0.0f; }); }

    // Power-ups. A ...Pickup is the distance at which it was picked up.
    static bool& IsBoosting()                   { return StaticField([] { return false; }); }
    static bool& IsSuperBoosting()              { return StaticField([] { return false; }); }
    static bool& IsInvincible()                 { return StaticField([] { return false; }); }
    static bool& IsSprinting()                  { return StaticField([] { return false; }); }
    static float& MagnetTimeRemaining()         { return StaticField([] { return NEVER; }); }
    static float& TimeSlowRemaining()           { return StaticField([] { return NEVER; }); }
    static float& SlowTimePickup()              { return StaticField([] { return NEVER; }); }
    static float& SprintDistancePickup()        { return StaticField([] { return NEVER; }); }
    static float& InvincibilityDistancePickup() { return StaticField([] { return NEVER; }); }
    static float& TripleValueDistancePickup()   { return StaticField([] { return NEVER; }); }

    // Resurrection.
    static bool& IsResurrectionActive()         { return StaticField([] { return false; }); }
    static bool& IsSuperResurrectionActive()    { return StaticField([] { return false; }); }
    static float& ResurrectionTimeLeft()        { return StaticField([] { return 0.0f; }); }
    static float& ResurrectionCooldownLeft()    { return StaticField([] { return 0.0f; }); }
    static int& ResurrectionsThisRun()          { return StaticField([] { return 0; }); }
    static int& BoughtResurrectionsThisRun()    { return StaticField([] { return 0; }); }

    // Reserved: nothing in the game reads these.
    static bool& CanUseResurrection()           { return StaticField([] { return true; }); }
    static bool& MovingBackBarDown()            { return StaticField([] { return false; }); }
    static float& ResurrectionTime()            { return StaticField([] { return 0.0f; }); }
    static int& CoinsTotalCollected()           { return StaticField([] { return 0; }); }
    static int& CoinsMostCollectedOnRun()       { return StaticField([] { return 0; }); }
    static int& DistanceMostRun()               { return StaticField([] { return 0; }); }
    static int& DistanceTotalRun()              { return StaticField([] { return 0; }); }
    // clang-format on

    /// The cell types that must be built next, the first one first.
    static std::vector<enCellType>& TileForceSpawnList() {
        return StaticField([] { return std::vector<enCellType>(); });
    }
    static std::shared_ptr<stCell>& PlayerCurrentCell() {
        return StaticField([] { return std::shared_ptr<stCell>(); });
    }
};

}  // namespace tibba
