// Deciding which cells carry an obstacle or robots.

#include <algorithm>
#include <array>

#include "core/GameData.h"
#include "run/ChavManager.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

using enum enCellType;

// One draw decides: the first obstacle whose threshold it is above, and which may be placed, is.
constexpr float ZIGZAG_ABOVE = 0.99f;
constexpr float DINOSAUR_ABOVE = 0.8f;
constexpr float LEDGE_ABOVE = 0.7f;
constexpr float DUCK_JUMP_ABOVE = 0.65f;
constexpr float DUCK_ABOVE = 0.5f;
constexpr float JUMP_ABOVE = 0.15f;

constexpr int METRES_UNTIL_ZIGZAG = 6000;
constexpr float SECONDS_BETWEEN_ZIGZAGS = 20;
constexpr float SECONDS_BETWEEN_DINOSAURS = 25;
constexpr float SECONDS_BETWEEN_STRETCHES = 20;
constexpr int MOST_CHAVS_ON_CELL = 4;

// Three lefts and three rights, so the street leaves the sequence in the direction in which it
// entered.
constexpr std::array ZIGZAG{Run,         Run,        CornerLeft,  Run,          CornerRight, Run, CornerLeft,
                            CornerRight, CornerLeft, CornerRight, JumpObstacle, Run,         Run};

}  // namespace

// Changes only the type of a plain, straight Run cell that was not forced, so the neighbours must
// be linked before and the model made after.
void csTibbaRun::GenerateObstacleForCell(stCell& cell) {
    if (cell.CellType != Run || cell.ForcedCellType || !IsStraightCell(cell)) return;

    // A draw whose obstacle is not allowed yet falls through to the next one: 0.95 while the
    // dinosaur is waiting can still give a ledge, and early in a run everything above 0.15 becomes
    // a jump. At 0.15 or below the cell stays free.
    const float draw = Random::Value();
    const int distance = GameData::DistanceThisRun();
    const TTArtSet& art = *GetThemePackForCell(cell);
    if (draw > ZIGZAG_ABOVE && art.UseObstacleTiles && distance > METRES_UNTIL_ZIGZAG &&
        m_TimeSinceDickMoveTiles > SECONDS_BETWEEN_ZIGZAGS) {
        // The sequence is for cells still to come; this one stays a Run cell.
        QueueCornerSequence();
    } else if (draw > DINOSAUR_ABOVE && distance >= GameConstants::DistanceUntilDinosaurCells &&
               timeUntilDinosaurAvailable <= 0) {
        // This timer is ready at zero, so it is set to the full gap. The zigzag timer is compared
        // with its gap, so it restarts from zero.
        timeUntilDinosaurAvailable = SECONDS_BETWEEN_DINOSAURS;
        cell.CellType = NonJump;
    } else if (draw > LEDGE_ABOVE && art.UseObstacleTiles && distance >= GameConstants::DistanceUntilLeftRightCells) {
        CreateNarrowObstacle(cell);
    } else if (draw > DUCK_JUMP_ABOVE && art.Crossroad && distance >= GameConstants::DistanceUntilSlideJumpCells) {
        CreateDuckJumpObstacle(cell);
    } else if (draw > DUCK_ABOVE && distance >= GameConstants::DistanceUntilSlideCells) {
        CreateDuckObstacle(cell);
    } else if (draw > JUMP_ABOVE) {
        CreateJumpObstacle(cell);
    }
}

void csTibbaRun::QueueCornerSequence() {
    Log::Info("Spawning dick moves");
    // Appended, so tiles that are already in the list come first.
    std::ranges::copy(ZIGZAG, std::back_inserter(GameData::TileForceSpawnList()));
    m_TimeSinceDickMoveTiles = 0;
}

void csTibbaRun::CreateNarrowObstacle(stCell& cell) {
    cell.CellType = Random::Value() >= 0.5f ? LedgeLeft : LedgeRight;
}

void csTibbaRun::CreateDuckObstacle(stCell& cell) {
    // During a boost or a shielded power the cell stays free, and no other obstacle is tried in
    // its place.
    if (GameData::IsBoosting() || GameData::IsInvincible() || GameData::IsSprinting() || GameData::IsSuperBoosting())
        return;
    cell.CellType = DuckObstacle;
}

void csTibbaRun::CreateJumpObstacle(stCell& cell) {
    cell.CellType = JumpObstacle;
    // Sets the cell to height 0, which is also where its model and obstacle will be placed.
    cell.CellPosition.y = 0;
}

void csTibbaRun::CreateDuckJumpObstacle(stCell& cell) {
    cell.CellType = DuckJump;
}

// Needs a cell that has its art set and at least one linked neighbour, since both are used
// directly.
void csTibbaRun::CheckForChavBash(stCell& cell) {
    if (!cell.ArtSet->UseObstacleTiles || GameData::ChavTimeUntilAvailable() > 0) return;
    const CellPtr neighbour = cell.GetNeighbour();
    // ChavBash is accepted besides Run so that a stretch can go on from one cell to the next.
    const bool isClear = (neighbour->CellType == ChavBash || neighbour->CellType == Run) && !neighbour->IsCorner();
    if (!isClear || GameData::ChavTilesRemaining() < 1) return;

    cell.CellType = ChavBash;
    --GameData::ChavTilesRemaining();
    SpawnChavs(cell);
    // With three tiles remaining, three cells are filled, and the third starts the wait of 20
    // seconds.
    if (GameData::ChavTilesRemaining() <= 0) GameData::ChavTimeUntilAvailable() = SECONDS_BETWEEN_STRETCHES;
}

void csTibbaRun::SpawnChavs(const stCell& cell) {
    // The upper bound is exclusive, so this draws 1 to 4.
    SpawnChavs(cell, Random::Range(1, MOST_CHAVS_ON_CELL + 1));
}

void csTibbaRun::SpawnChavs(const stCell& cell, int num) {
    for (int slot = 0; slot < num; ++slot) ChavManager::Instance().AddChav(cell, slot);
}

}  // namespace tibba
