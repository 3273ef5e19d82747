/*
 * Moves coins between Coins, in play, and the InactiveCoins stack, and prices each one as it is
 * spawned. The Triple Value level and the distance run set the highest value allowed; a random
 * draw then settles on 1, 2 or 3 within it and picks the matching mesh. An empty stack is topped
 * up on demand.
 */
#include "run/GameCoinManager.h"

#include <algorithm>
#include <limits>

#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "core/PlayerData.h"

namespace tibba {
namespace {

constexpr int BANANA_RICH_COIN_CHANCE = 25;
// No distance is greater than this, so the value stays locked for the whole run.
constexpr int NEVER = std::numeric_limits<int>::max();

/// Beyond these distances a coin may be worth two, and three.
struct RichCoinDistances {
    int doubles, triples;
};
// Indexed by upgrade level, 0 to 10. At level 3, a distance of 1800 allows doubles and 2001 allows
// triples.
constexpr PlayerData::UpgradeTable<RichCoinDistances> BY_TRIPLE_VALUE_LEVEL{{
    {NEVER, NEVER},
    {2000, NEVER},
    {1500, NEVER},
    {1500, 2000},
    {1000, 1500},
    {750, 750},
    {500, 500},
    {250, 250},
    {150, 150},
    {100, 100},
    {0, 0},
}};

// Triples are drawn only after the double has failed. With the Banana equipped and a maximum of 3,
// that gives 25% twos, 18.75% threes and 56.25% ones.
int DrawValue(int maxValue) {
    const bool isBanana = TTCharacterData::Instance().Banana.IsEquipped();
    const auto succeeds = [&](int chance) {
        return Random::Range(0, 100) < (isBanana ? BANANA_RICH_COIN_CHANCE : chance);
    };
    if (maxValue >= 2 && succeeds(GameConstants::DoubleCoinChance)) return 2;
    if (maxValue >= 3 && succeeds(GameConstants::TripleCoinChance)) return 3;
    return 1;
}

}  // namespace

void GameCoinManager::CreateCoins(int count) {
    for (int i = 0; i < count; ++i)
        InactiveCoins.push_back(CoinTemplate.Instantiate(&transform()).AddComponent<Coin>());
}

Coin& GameCoinManager::SpawnCoin(Vec3 position) {
    ++CoinsSpawnedThisRun;
    if (InactiveCoins.empty()) {
        CreateCoins(1);
        return SpawnCoin(position);
    }
    Coin& coin = *InactiveCoins.back();
    InactiveCoins.pop_back();
    SetCoinValueAndMesh(coin);
    coin.Activate(position);
    Coins.push_back(coin);
    return coin;
}

void GameCoinManager::DestroyCoin(Coin& coin, CoinDestroyReason reason) {
    const auto entry = std::find(Coins.begin(), Coins.end(), &coin);
    // Without this an idle coin would enter the stack twice and could be handed out for two places
    // at once.
    if (entry == Coins.end()) return;
    coin.Deactivate(reason);
    Coins.erase(entry);
    InactiveCoins.push_back(coin);
}

void GameCoinManager::DestroyAllCoins() {
    CoinsSpawnedThisRun = 0;
    while (!Coins.empty()) DestroyCoin(*Coins.front(), CoinDestroyReason::DELETE_ALL);
}

void GameCoinManager::SetCoinValueAndMesh(Coin& coin) const {
    SetCoinValueForLevel(coin, PlayerData::TripleValue().Value());
}

void GameCoinManager::SetCoinValueForLevel(Coin& coin, int tripleValueLevel) const {
    const auto level = static_cast<std::size_t>(tripleValueLevel);
    // A level above 10 uses the last row. A negative one becomes a huge number in the cast and
    // ends there too.
    const auto [doubles, triples] = BY_TRIPLE_VALUE_LEVEL[std::min(level, BY_TRIPLE_VALUE_LEVEL.size() - 1)];
    const int distance = GameData::DistanceThisRun();
    // Triples come first because a distance beyond their limit is beyond the doubles limit as
    // well. From level 5 the two limits are equal, so the maximum goes straight from 1 to 3.
    SetRandomCoinValue(coin, distance > triples ? 3 : (distance > doubles ? 2 : 1));
}

void GameCoinManager::SetRandomCoinValue(Coin& coin, int maxValue) const {
    const MeshPtr* skins[] = {&CoinSkins.CoinLevel1, &CoinSkins.CoinLevel2, &CoinSkins.CoinLevel3};
    coin.MonetaryValue = DrawValue(maxValue);
    // DrawValue returns 1 to 3, which keeps the index within the three skins.
    coin.meshFilter->mesh = *skins[coin.MonetaryValue - 1];
}

}  // namespace tibba
