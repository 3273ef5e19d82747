// Banking a finished run, and the achievements that a run earns.

#include "content/TTTheme.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/GamePlayer.h"
#include "run/hero/RunAchievements.h"
#include "services/GameServices.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// The largest balance that is not reported.
constexpr int SUSPICIOUS_WALLET = 99'999'999;

// The order matters: the values index the tallies array in AwardAchievements.
enum Tally { DISTANCE, COINS, SCORE, MULTIPLIER };

struct Milestone {
    std::size_t achievement;
    Tally tally;
    double goal;
};
// The first number is the index passed to RunAchievements::Reach. Some of the numbers left out
// here are the feats in AwardAchievementsBeforeEnd.
constexpr Milestone MILESTONES[] = {
    {0, DISTANCE, 500},     {1, COINS, 100},         {2, SCORE, 25'000},   {3, DISTANCE, 1000},
    {5, COINS, 250},        {6, SCORE, 50'000},      {7, MULTIPLIER, 4},   {8, DISTANCE, 2500},
    {9, COINS, 500},        {15, SCORE, 100'000},    {16, COINS, 750},     {20, DISTANCE, 5000},
    {21, SCORE, 250'000},   {23, COINS, 1000},       {24, SCORE, 500'000}, {27, SCORE, 1'000'000},
    {28, COINS, 2500},      {31, DISTANCE, 10'000},  {32, COINS, 5000},    {33, SCORE, 2'500'000},
    {34, SCORE, 5'000'000}, {36, SCORE, 10'000'000},
};

/// True when the record was beaten.
bool RaiseRecord(LocalPrefsInt& record, int result) {
    // An equalled record does not count as beaten, so it causes no leaderboard update.
    if (record.Value() >= result) return false;
    record.SetValue(result);
    return true;
}

}  // namespace

// Adds the run's counters to the lifetime totals, the records and the wallet. It does not clear
// those counters, so a second call for the same run would add its distance and coins again and
// count another death.
void GamePlayer::SavePlayerData() {
    const int distance = GameData::DistanceThisRun();
    const int coins = GameData::CoinsCollectedOnRun();
    PlayerData::TotalDistance() += distance;
    PlayerData::TotalCoins() += coins;
    RaiseRecord(PlayerData::MostCoins(), coins);
    if (RaiseRecord(PlayerData::FurthestDistance(), distance)) {
        PluginInterface::GameServicesInstance().UpdateLeaderboard(TTTheme::Instance().CurrentTheme().LeaderboardID,
                                                                  distance);
    }
    PlayerData::Coins() += coins;
    // Comes after the coins are added, so that the new balance is the one checked.
    CheckWallet("PlayerHasHighCoinCountAfterRun", "PlayerCoinsLessThanZeroAfterRun");
    PlayerData::SaveAll();

    AwardAchievements();
    Mission::AddProgressToMissions(MissionType::Die, 1);
    Mission::SaveAll();
    AwardManager::Report(AwardType::Deaths, 1);

    const int score = ToInt(GameData::ScoreThisRun());
    if (RaiseRecord(PlayerData::BestScore(), score)) {
        // Stays set until CreatePlayer clears it for the next run.
        GameData::HitHighscore() = true;
        PluginInterface::GameServicesInstance().UpdateLeaderboard(TTRScoreLeaderboard, score);
    }
}

// Only reports a strange balance and leaves it as it is. A wallet of 99,999,999 passes,
// 100,000,000 is logged under the first name and -1 under the second.
void GamePlayer::CheckWallet(const std::string& whenTooHigh, const std::string& whenNegative) {
    const int wallet = PlayerData::Coins().Value();
    if (wallet >= 0 && wallet <= SUSPICIOUS_WALLET) return;
    PluginInterface::AnalyticsManager::LogEvent("Coins", wallet < 0 ? whenNegative : whenTooHigh,
                                                std::to_string(wallet));
}

void GamePlayer::AwardAchievements() const {
    // Must follow the order of Tally. The entries are doubles, so the score is compared unrounded.
    const double tallies[] = {static_cast<double>(GameData::DistanceThisRun()),
                              static_cast<double>(GameData::CoinsCollectedOnRun()), GameData::ScoreThisRun(),
                              static_cast<double>(GameData::ScoreCoinMultiplier())};
    // Each goal is tested on its own: 1200 metres reach both 0 and 3.
    for (const auto& [achievement, tally, goal] : MILESTONES) {
        if (tallies[tally] >= goal) RunAchievements::Reach(achievement);
    }
}

void GamePlayer::AwardAchievementsBeforeEnd() const {
    AwardAchievements();
    const int distance = GameData::DistanceThisRun();
    const int coins = GameData::CoinsCollectedOnRun();
    const int smashed = GameData::ChavsBashedOnRun();
    // Several feats need something not to have happened, so the answer depends on the moment of
    // the call. With 1200 metres and no coins both 4 and 18 are reached; a single coin loses them
    // both.
    const std::pair<std::size_t, bool> feats[] = {
        {4, distance >= 500 && coins <= 0},
        {11, distance >= 2000 && smashed <= 0},
        {12, distance >= 2000 && smashed >= GameData::ChavsSpawned()},
        {17, IsOnAnyBoost()},
        {18, distance >= 1000 && coins <= 0},
        {19, coins >= 500 && GameData::CoinsMissed() <= 0},
        {35, GameData::ScoreThisRun() >= 1'000'000 && GameData::PowerupsCollected() <= 0},
    };
    for (const auto& [achievement, isDone] : feats) {
        if (isDone) RunAchievements::Reach(achievement);
    }
}

}  // namespace tibba
