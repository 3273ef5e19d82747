#pragma once

#include <algorithm>
#include <array>

#include "core/StaticField.h"
#include "core/prefs/LocalPrefs.h"

// A stored value of the player and its static accessor, as in `PlayerData::Coins().Value()`.
#define PLAYER_VALUE(Kind, Name, key, defaultValue) \
    static Kind& Name() {                           \
        return Instance().m_##Name;                 \
    }                                               \
    Kind m_##Name {                                 \
        key, defaultValue, true                     \
    }

namespace tibba {

/// Everything the player owns and has achieved, what it costs, and what the costume adds to it.
class PlayerData : public Store<PlayerData> {
public:
    /// Indexed by upgrade level. A price is that of the step to the next level.
    template <class T>
    using UpgradeTable = std::array<T, 11>;

    PLAYER_VALUE(LocalPrefsInt, NumTimesPlayed, "TimesPlayed", 0);
    PLAYER_VALUE(LocalPrefsBool, ShowingAds, "IsHsowingAds", true);

    // Switches, 1 or 0.
    PLAYER_VALUE(LocalPrefsInt, Music, "Music", 1);
    PLAYER_VALUE(LocalPrefsInt, Sound, "Sound", 1);
    PLAYER_VALUE(LocalPrefsBool, ShowTopRunFriends, "TopRunFriendsShowing", false);

    // Currencies.
    PLAYER_VALUE(LocalPrefsInt, Coins, "Coins", 0);
    PLAYER_VALUE(LocalPrefsIntScrambled, Gems, "GemValue", 5);
    PLAYER_VALUE(LocalPrefsInt, Gacha, "GachaTokens", 0);

    // Records and totals.
    PLAYER_VALUE(LocalPrefsInt, FurthestDistance, "FurthestDistance", 0);
    PLAYER_VALUE(LocalPrefsInt, MostCoins, "MostCoins", 0);
    PLAYER_VALUE(LocalPrefsInt, TotalDistance, "TotalDistance", 0);
    PLAYER_VALUE(LocalPrefsInt, BestScore, "BestScore", 0);
    PLAYER_VALUE(LocalPrefsInt, TotalCoins, "TotalCoins", 0);
    PLAYER_VALUE(LocalPrefsInt, TotalNumberOfRuns, "TotalNumberOfRuns", 0);
    PLAYER_VALUE(LocalPrefsInt, NumberOfTimesOpened, "NumTimesOpenedApp", 0);

    // Upgrade levels.
    PLAYER_VALUE(LocalPrefsInt, TimeSlow, "TimeSlow", 0);
    PLAYER_VALUE(LocalPrefsInt, Sprint, "Sprint", 0);
    PLAYER_VALUE(LocalPrefsInt, Invincibility, "Invincibility", 0);
    PLAYER_VALUE(LocalPrefsInt, CoinMultiplier, "CoinMultiplier", 0);
    PLAYER_VALUE(LocalPrefsInt, Magnet, "Magnet", 0);
    PLAYER_VALUE(LocalPrefsInt, TripleValue, "TripleValue", 0);

    // Consumables owned.
    PLAYER_VALUE(LocalPrefsInt, DoubleJump, "DoubleJump", 0);
    PLAYER_VALUE(LocalPrefsInt, Resurrection, "Resurrection", 0);
    PLAYER_VALUE(LocalPrefsInt, SuperResurrection, "SuperResurrection", 0);
    PLAYER_VALUE(LocalPrefsInt, Boost, "Boost", 0);
    PLAYER_VALUE(LocalPrefsInt, SuperBoost, "SuperBoost", 0);

    // 1 once bought for good.
    PLAYER_VALUE(LocalPrefsInt, PermaDoubleJump, "PermaDoubleJump", 0);
    PLAYER_VALUE(LocalPrefsInt, PermaBoost, "PermaBoost", 0);
    PLAYER_VALUE(LocalPrefsInt, PermaSuperBoost, "PermaSuperBoost", 0);
    PLAYER_VALUE(LocalPrefsInt, PermaResurrection, "PermaResurrection", 0);

    // The worn costume's id, and the tokens collected towards the four token costumes.
    PLAYER_VALUE(LocalPrefsInt, SkinSelected, "SkinSelected", 0);
    PLAYER_VALUE(LocalPrefsInt, Token1, "CharacterToken1", 0);
    PLAYER_VALUE(LocalPrefsInt, Token2, "CharacterToken2", 0);
    PLAYER_VALUE(LocalPrefsInt, Token3, "CharacterToken3", 0);
    PLAYER_VALUE(LocalPrefsInt, Token4, "CharacterToken4", 0);

    // The "new" tags on the mission buttons.
    PLAYER_VALUE(LocalPrefsBoolScrambled, ShowingNewMissionTag, "ShowingNewMissionTag", true);
    PLAYER_VALUE(LocalPrefsBoolScrambled, ShowingNewDailyMissionTag, "ShowingNewDailyMissionTag", true);

    static constexpr UpgradeTable<int> TimeSlowPrices{500, 1000, 2500, 5000, 10000, 30000, 60000};
    static constexpr UpgradeTable<int> SprintPrices{500, 1000, 2500, 5000, 10000, 30000, 60000};
    static constexpr UpgradeTable<int> InvincibilityPrices{500, 1000, 2500, 5000, 10000, 30000, 60000};
    static constexpr UpgradeTable<int> CoinMultiplierPrices{800, 1750, 5000, 9000, 17500, 35000, 90000};
    static constexpr UpgradeTable<int> MagnetPrices{500, 1000, 2500, 5000, 10000, 30000, 60000};
    static constexpr UpgradeTable<int> TripleValuePrices{750, 1500, 4000, 7500, 15000, 35000, 90000};

    // Lengths are seconds, distances metres.
    static constexpr UpgradeTable<float> TimeSlowLengths{5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22};
    static constexpr UpgradeTable<int> SprintDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr UpgradeTable<int> InvincibilityDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr UpgradeTable<float> CoinMultiplierAmounts{1.02f, 1.04f, 1.06f, 1.08f, 1.1f, 1.12f,
                                                               1.14f, 1.16f, 1.18f, 1.2f,  1.22f};
    static constexpr UpgradeTable<float> MagnetLengths{5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
    static constexpr UpgradeTable<int> TripleValueDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};

    // Prices in coins.
    static constexpr int ResurrectionPrice = 2000;
    static constexpr int SuperResurrectionPrice = 10000;
    static constexpr int DoubleJumpPrice = 200;
    static constexpr int BoostPrice = 2000;
    static constexpr int SuperBoostPrice = 5000;
    static constexpr int PermaDoubleJumpPrice = 10000;
    static constexpr int PermaBoostPrice = 150000;
    static constexpr int PermaSuperBoostPrice = 350000;
    static constexpr int MysteryBoxPrice = 750;
    static constexpr int MysteryBoxMorePrice = 7000;
    static constexpr int ResurrectionGemPrice = 5;

    // List prices of costumes. What the shop charges is in the costume table.
    static constexpr int SkinBPrice = 15000;
    static constexpr int SkinCPrice = 20000;
    static constexpr int SkinDPrice = 25000;
    static constexpr int SkinEPrice = 30000;
    static constexpr int SkinHPrice = 50000;
    static constexpr int SkinIPrice = 60000;
    static constexpr int SkinJPrice = 70000;
    static constexpr int SkinBarbarianPrice = 50000;
    static constexpr int SkinSuperheroPrice = 100000;
    static constexpr int SkinCaptainCuddlesPrice = 300000;
    static constexpr int SkinArabPrincePrice = 900000;
    static constexpr int SkinGingerbreadManPrice = 75000;
    static constexpr int SkinCupidPrice = 75000;
    static constexpr int SkinEasterBunnyPrice = 75000;
    static constexpr int SkinFootballerPrice = 75000;
    static constexpr int SkinIndiaPrice = 75000;
    static constexpr int SkinAlienPrice = 75000;
    static constexpr int SkinJudoGirlPrice = 75000;
    static constexpr int SkinHotDogGuyPrice = 75000;
    static constexpr int SkinGoKarterPrice = 75000;
    static constexpr int SkinSkeletonPrice = 75000;
    static constexpr int SkinCricketPrice = 100000;
    static constexpr int SkinSlumboyPrice = 75000;
    static constexpr int SkinMonthlyPrice = 75000;
    /// Metres that a boost carries the hero; the run adjusts them for one costume.
    static int& BoostDistance() {
        return StaticField([] { return 1000; });
    }
    static int& SuperBoostDistance() {
        return StaticField([] { return 2500; });
    }

    /// The table's entry at the stored level, or the nearest one when a damaged save holds a level outside it.
    template <class T>
    static T AtLevel(const UpgradeTable<T>& table, const LocalPrefsInt& level) {
        return table[static_cast<std::size_t>(std::clamp(level.Value(), 0, static_cast<int>(table.size()) - 1))];
    }

    // The strength of power-ups, with upgrades and costume.
    static float SlowTime();
    static float MagnetTime();
    static int InvincibilityDistance();

    // What the selected costume adds.
    static float TimeSlowIncrease();
    static float MagnetTimeIncrease();
    static float PunkPointMultiplier();
    static float PunkCoinMultiplier();
    static float CupidCoinMultiplier();
    static float PowerupChanceIncrease();
    static float SprintChanceIncrease();
    static float DoubleCoinChance();
    static float FasterSpeed();
    static float FasterSpeed2();
    static int CostumeMultiplierIncrease();

    /// Flushes the preferences to disk.
    static void SaveAll() { Preferences::Save(); }
    /// Rounded down to hundreds.
    static std::string NumTimesPlayedBracketed();
    /// The index is 1 to 4; any other reads as 0 and ignores writes.
    static int GetCharacterTokenUnlocked(int characterTokenIndex);
    static void SetCharacterTokenUnlocked(int characterTokenIndex, int characterToken);
};

}  // namespace tibba

#undef PLAYER_VALUE
