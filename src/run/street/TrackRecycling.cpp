// Taking the street down behind the hero.

#include <ranges>

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "events/DailyTaskManager.h"
#include "run/CarSceneryObjectManager.h"
#include "run/GameCoinManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

bool IsBehindHero(const CellPtr& cell) {
    return cell->Visited && cell != GameData::PlayerCurrentCell();
}

void HideWhenFar(const stCell& cell) {
    const Vec3 apart = glm::abs(cell.CellModel()->transform().Position() - GamePlayer::Instance().Position);
    cell.CellModel()->SetActive(std::max(apart.x, apart.z) <= GameConstants::CullingDistance);
}

void ReleaseTraffic(stCell& cell) {
    if (cell.CarManager) std::exchange(cell.CarManager, nullptr)->ReleaseCars();
}

void ClearPassedCell(stCell& cell) {
    if (cell.PowerUp && cell.PowerUp->type == PowerUpType::DailyTaskLetter) {
        DailyTaskManager::Instance().KillLetter();
        // There is one letter object: remembering it here would take the next letter off the street too.
        cell.PowerUp.reset();
    }
    for (const Ref<Coin>& coin : cell.m_Coins | std::views::reverse) {
        ++GameData::CoinsMissed();
        GameCoinManager::Instance().DestroyCoin(*coin, CoinDestroyReason::RECYCLING_TILE);
    }
    cell.m_Coins.clear();
    ReleaseTraffic(cell);
}

void RecycleAll(std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects | std::views::reverse) PoolingManager::Recycle(object);
    objects.clear();
}

/// Its coins must have gone back to their manager.
void TakeDown(stCell& cell) {
    RecycleAll(cell.m_deco);
    cell.m_Coins.clear();
    for (const PowerUpObject& pickup : cell.m_Powerups | std::views::reverse) PoolingManager::Recycle(pickup.mesh);
    cell.m_Powerups.clear();
    cell.PowerUp.reset();
    PoolingManager::Recycle(cell.CellModel());
    ReleaseTraffic(cell);
    RecycleAll(cell.m_Cables);
}

}  // namespace

void csTibbaRun::ApplyCellDistanceCulling() {
    for (const CellPtr& cell : cellsSpawned) {
        if (GameData::UsingDistanceCulling() && cell->CellModelRenderer) HideWhenFar(*cell);
        if (IsBehindHero(cell)) ClearPassedCell(*cell);
    }
}

void csTibbaRun::RecycleCellsBehind() {
    // In steps of two, so that the cell the camera may still be in stays standing.
    for (int index = HeroCellIndex(); index >= 0; index -= 2) {
        const auto cell = cellsSpawned.begin() + index;
        if (!IsBehindHero(*cell)) continue;
        TakeDown(**cell);
        cellsSpawned.erase(cell);
    }
}

void csTibbaRun::DestroyAllCells() {
    for (const CellPtr& cell : cellsSpawned | std::views::reverse) {
        GameCoinManager::Instance().DestroyAllCoins();
        TakeDown(*cell);
        DailyTaskManager::Instance().KillLetter();
    }
    cellsSpawned.clear();
    ResetTheme();
}

}  // namespace tibba
