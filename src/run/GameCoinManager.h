#pragma once

#include <list>
#include <vector>

#include "core/Singleton.h"
#include "run/Coin.h"

namespace tibba {

/// Hands out coins, gives each its value, and takes them back. No coin is ever destroyed.
class GameCoinManager : public Singleton<GameCoinManager> {
public:
    struct CoinSkinPack {
        MeshPtr CoinLevel1, CoinLevel2, CoinLevel3;
    };

    CoinSkinPack CoinSkins;
    Template CoinTemplate;
    std::list<Ref<Coin>> Coins;            // in play, in the order placed
    std::vector<Ref<Coin>> InactiveCoins;  // a stack
    /// The richer coin patterns unlock as this grows.
    int CoinsSpawnedThisRun = 0;

    void CreateCoins(int count);
    Coin& SpawnCoin(Vec3 position);
    Coin& SpawnCoin(float x, float y, float z) { return SpawnCoin({x, y, z}); }
    /// A coin that is not in play is ignored.
    void DestroyCoin(Coin& coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    void DestroyAllCoins();

    /// By the Triple Value upgrade and the distance run so far.
    void SetCoinValueAndMesh(Coin& coin) const;
    void SetCoinValueForLevel(Coin& coin, int tripleValueLevel) const;
    void SetRandomCoinValue(Coin& coin, int maxValue) const;
};

}  // namespace tibba
