#pragma once

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"
#include "support/GameTest.h"

namespace tibba {

/// The real game, for a player who has finished the tutorial and sees no adverts.
class RunTest : public GameTest {
protected:
    RunTest() {
        Preferences::SetInt("FinishedTutorial", 1);
        PlayerData::ShowingAds().SetValue(false);
    }

    static GamePlayer& Hero() { return GamePlayer::Instance(); }
    static csTibbaRun& Street() { return csTibbaRun::Instance(); }
    static stCell& Cell() { return *GameData::PlayerCurrentCell(); }

    /// From the main menu, starts a run whose street is two plain cells, these, and then plain ones again. Returns with
    /// the hero at the start of the first of `cells`, by when she leans at full strength.
    void RunInto(std::vector<enCellType> cells) {
        cells.insert(cells.begin(), 2, enCellType::Run);
        cells.resize(cells.size() + PLAIN_CELLS_AFTER, enCellType::Run);
        GameData::TileForceSpawnList() = cells;
        Street().RecreateCells();
        Play("tap MenuMain.playButton");
        ASSERT_TRUE(RunUntil([] { return GameData::DistanceThisRun() == 75; }, 20));
    }

    /// Runs on to that point of the cell, or until she dies.
    void RunTo(float progress) {
        RunUntil([=] { return Hero().IsDead || GameData::PlayerTimer() >= progress; }, 5);
    }

    /// False when she dies on the way.
    bool LeaveCell() {
        const CellPtr cell = GameData::PlayerCurrentCell();
        RunUntil([&] { return Hero().IsDead || GameData::PlayerCurrentCell() != cell; }, 10);
        return !Hero().IsDead;
    }

    /// Puts a pick-up where she cannot miss it, and lets her take it.
    void Take(PowerUpType type) {
        GameObject& pickup = Street().monthlyArt->PickupTemplates.MagnetTemplate.Instantiate(Hero().Position);
        Cell().PowerUp = {pickup, type};
        Step();
        ASSERT_FALSE(Cell().PowerUp);
    }

private:
    static constexpr std::size_t PLAIN_CELLS_AFTER = 60;
};

}  // namespace tibba
