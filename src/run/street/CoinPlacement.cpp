// Rows of coins. A lane is a number from -1 to 1 along the world axis that crosses the street.

#include "core/GameData.h"
#include "run/GameCoinManager.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

using enum enCellType;

/// A row covers this stretch of its cell.
constexpr float ROW_START = 0.3f;
constexpr float ROW_END = 0.7f;
/// Rows lose a coin from each of these distances on.
constexpr int THINNING_DISTANCES[] = {6001, 8501};

float DrawLane() {
    // The upper bound is exclusive, so the lanes are -1, 0 and 1.
    return static_cast<float>(Random::Range(-1, 2));
}

bool DrawArch() {
    return Random::Value() >= 0.5f;
}

}  // namespace

void csTibbaRun::CreateCoins(stCell& cell) {
    // A row needs a draw above the constant, so a higher CoinSpawnChance means fewer coins: 0.3
    // would leave rows on about 70% of the cells that are not corners.
    if (cell.IsCorner() || Random::Value() <= GameConstants::CoinSpawnChance) return;

    const int placed = GameCoinManager::Instance().CoinsSpawnedThisRun;
    const bool allowsDiagonal = !cell.IsLedge() && cell.CellType != JumpObstacle && cell.CellType != DuckJump;
    // The diagonal has a draw of its own, made only after the dual lanes were turned down. With
    // chances of 0.2 and 0.25, it would come up for 0.8 * 0.25 = 20% of the cells that allow both.
    if (placed >= GameConstants::CoinsSpawnedUntilDualLanes && Random::Value() <= GameConstants::CoinDualLaneChance &&
        !cell.IsLedge()) {
        CreateCoinsDualLane(cell);
    } else if (placed >= GameConstants::CoinsSpawnedUntilDiagonal &&
               Random::Value() <= GameConstants::CoinDiagonalChance && allowsDiagonal) {
        CreateCoinsDiagonal(cell);
    } else {
        CreateCoinsNormal(cell);
    }
}

void csTibbaRun::CreateCoinsNormal(stCell& cell) {
    float lane = DrawLane();
    // On a ledge the drawn lane is replaced, as only the safe side has ground.
    if (cell.IsLedge()) lane = LaneOf(cell.CellDirection, cell.SafeSide());
    const bool arched = cell.CellType == JumpObstacle || (cell.CellType == DuckJump && DrawArch());
    CreateCoinsInLane(cell, lane, lane, GameConstants::CoinNumberPerSpawn, arched);
}

void csTibbaRun::CreateCoinsDualLane(stCell& cell) {
    const float first = DrawLane();
    float second = DrawLane();
    // Two equal draws are moved apart: 0 and 0 become 0 and 1, 1 and 1 become 1 and -1.
    if (second == first) second = second > 0 ? -1 : 1;

    const bool mustBeFlat = cell.CellType == NonJump || cell.CellType == DuckObstacle;
    for (const float lane : {first, second}) {
        // Each lane draws for itself, so on a cell that permits both, one row can be arched and
        // the other flat.
        const bool arched = cell.CellType == JumpObstacle || (!mustBeFlat && DrawArch());
        CreateCoinsInLane(cell, lane, lane, GameConstants::CoinNumberPerLaneSpawn, arched);
    }
}

void csTibbaRun::CreateCoinsDiagonal(stCell& cell) {
    const float startLane = Random::Value() > 0.5f ? 1 : -1;
    // The row stops short of the opposite lane: four coins from lane 1 lie at 1, 0.5, 0 and -0.5.
    CreateCoinsInLane(cell, startLane, -startLane, GameConstants::CoinNumberPerDiagonalSpawn, false);
}

void csTibbaRun::CreateCoinsInLane(stCell& cell, float startLane, float endLane, int coinsToSpawn, bool jump) {
    // At 7000 metres a row has one coin less, at 9000 two less. A count of zero or below places
    // nothing.
    for (const int distance : THINNING_DISTANCES) {
        if (GameData::DistanceThisRun() >= distance) --coinsToSpawn;
    }
    // The arch stretches with her speed, as her jump does.
    const float archEnd = GameData::PlayerRunSpeed() * 2 * ROW_END;

    for (int i = 0; i < coinsToSpawn; ++i) {
        // Divided by the count and not by one less, so the end of the stretch stays free: five
        // coins lie at 0.3, 0.38, 0.46, 0.54 and 0.62.
        const float along = static_cast<float>(i) / static_cast<float>(coinsToSpawn);
        const float progress = Lerp(ROW_START, ROW_END, along);
        const float lane = Lerp(startLane, endLane, along);
        Vec3 position = cell.CellPosition + Ahead(cell.CellDirection) * OffsetInCell(progress) +
                        LaneAxis(cell.CellDirection) * lane * GameConstants::LeanCoinWidth;
        // At a run speed of 0.5 the arch ends at 0.7, together with the row. At 0.6 it ends at
        // 0.84, so the row stops before the arch has come down.
        const float lift = jump ? JumpGapCoinHeightFormula(progress, ROW_START, archEnd) : 0;
        // The height replaces that of the cell, and a negative lift is cut off so that no coin
        // lies below CoinHeight.
        position.y = GameConstants::CoinHeight + std::max(0.0f, lift);

        Coin& coin = GameCoinManager::Instance().SpawnCoin(position);
        coin.CurrentCell = cell.shared_from_this();
        cell.m_Coins.push_back(coin);
    }
}

// A sine over the way from `min` to `max`, scaled and then shifted. The two must differ, as their
// difference is the divisor.
float csTibbaRun::JumpGapCoinHeightFormula(float k, float min, float max) {
    using namespace GameConstants;
    return std::sin((k - min) / (max - min) * CoinSinMultiplier) * CoinHeightMultiplier + CoinHeightOffset;
}

}  // namespace tibba
