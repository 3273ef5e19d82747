/*
 * Checks the street that the game lays: its geometry, its obstacles, coins, letters and traffic,
 * and what happens when models are missing. LongRunTest lets the autopilot run far and has Watch
 * look at the spawned cells every frame, passing each new one to Inspect together with the cell
 * before it. The other tests force a short street with RunInto, or set the state by hand, to reach
 * one situation directly.
 */
#include <set>

#include "core/PoolingManager.h"
#include "events/DailyTaskManager.h"
#include "run/CarSceneryObjectManager.h"
#include "run/ChavManager.h"
#include "run/GameCoinManager.h"
#include "run/GameSceneryObject.h"
#include "run/RunTest.h"

namespace tibba {
namespace {

using enum enCellType;

/// A pooled template's model hangs below its root.
bool ModelFaces(const GameObject& placed, enCellDir heading) {
    // Both vectors have length one, so the dot product is the cosine of the angle between them,
    // and 0.999 allows about two and a half degrees.
    return glm::dot(placed.transform().Child(0).Forward(), Ahead(heading)) > 0.999f;
}

/// Ten long runs by the autopilot, checking every cell as it is laid.
class LongRunTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    // A cell's CellDirection is the heading on leaving it, so its position and its own model
    // follow the previous cell's direction, while its obstacles follow its own. On a corner the
    // two differ. Each cell is 6 units long, though it counts as 25 on the distance.
    void Inspect(const stCell& previous, const stCell& cell) {
        const int distance = GameData::DistanceThisRun();
        SCOPED_TRACE(fmt::format("laid at {} m", distance));
        EXPECT_EQ(cell.CellPosition, previous.CellPosition + Ahead(previous.CellDirection) * 6.0f);
        // The way on from a junction depends on the turn taken there, so nothing may be laid
        // beyond one that has not been visited.
        EXPECT_TRUE(!previous.IsJunction() || previous.Visited);
        // This is the hero's distance when the cell is laid, not that of the cell itself, which
        // lies further ahead.
        EXPECT_GE(distance, FirstSeenAt(cell));

        EXPECT_TRUE(ModelFaces(*cell.CellModel(), previous.CellDirection));
        for (const Ref<GameObject>& obstacle : cell.m_deco) EXPECT_TRUE(ModelFaces(*obstacle, cell.CellDirection));
        if (cell.IsCorner()) InspectCorner(previous, cell);
        InspectCoins(cell);
        // Junctions are tested before corners, since a junction can pass for a corner too and
        // would otherwise never be recorded under its own name.
        seen.insert(cell.IsJunction() ? "Junction" : cell.IsCorner() ? "Corner" : std::to_string(int(cell.CellType)));
    }

    // The least distance at which a kind of cell may be laid. Junctions come first here as well,
    // to get 1000 and not the 750 of a plain corner. A type without an entry may appear from the
    // start.
    static int FirstSeenAt(const stCell& cell) {
        if (cell.IsJunction() || cell.IsLedge()) return 1000;
        if (cell.IsCorner()) return 750;
        const std::map<enCellType, int> distances{{DuckObstacle, 250}, {DuckJump, 875}, {NonJump, 1250}};
        return distances.contains(cell.CellType) ? distances.at(cell.CellType) : 0;
    }

    static void InspectCorner(const stCell& previous, const stCell& cell) {
        // A corner is told by its change of direction and not by its type. Run is qualified
        // because inside a fixture the plain name finds the member function testing::Test::Run.
        EXPECT_EQ(cell.CellType, enCellType::Run);
        EXPECT_TRUE(cell.m_Coins.empty() && !cell.PowerUp);
        const bool left = cell.CellDirection == Turned(previous.CellDirection, Side::Left);
        EXPECT_THAT(cell.CellModel()->name, testing::EndsWith(cell.IsJunction() ? "Junction"
                                                              : left            ? "CornerLeft"
                                                                                : "CornerRight"));
    }

    static void InspectCoins(const stCell& cell) {
        const int distance = GameData::DistanceThisRun();
        // Rows get shorter with distance: 10 coins up to and including 6000, 9 up to 8500 and 8
        // beyond. A cell holds no coins, one row or two.
        const std::size_t row = distance > 8500 ? 8 : distance > 6000 ? 9 : 10;
        EXPECT_THAT(cell.m_Coins.size(), testing::AnyOf(0u, row, 2 * row));
        for (const Ref<Coin>& coin : cell.m_Coins) {
            const Vec3 safeSide = Ahead(Turned(cell.CellDirection, cell.SafeSide()));
            if (cell.IsLedge()) {
                // The dot product keeps only the sideways part of the offset, so a coin's place
                // along the ledge and its height do not matter.
                EXPECT_NEAR(glm::dot(coin->Position - cell.CellPosition, safeSide), 0.24f, 0.002f);
            }
        }
        if (cell.CellType == JumpObstacle && !cell.m_Coins.empty()) {
            // The middle coin of the first row, such as index 5 of 10, must be raised to lead her
            // over the obstacle.
            EXPECT_GT(cell.m_Coins[row / 2]->Position.y, 0.15f);
        }
    }

    void Watch() {
        const std::vector<CellPtr>& cells = Street().cellsSpawned;
        ASSERT_LE(cells.size(), 6u);
        // Starts at 1 because each check needs the cell before. Ids must rise in the order of
        // laying: all those above newestId are new, so several cells laid within one frame are all
        // inspected.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (cells[i]->id > newestId) Inspect(*cells[i - 1], *cells[i]);
        }
        newestId = cells.back()->id;
        if (GameData::IsSprinting()) seen.insert("Sprint");
        if (GameData::IsInvincible()) seen.insert("Invincibility");
        if (GameData::TimeSlowRemaining() > 0) seen.insert("SlowTime");
        if (GameData::MagnetTimeRemaining() > 0) seen.insert("Magnet");
        // The Coin Multiplier acts at once, and shows only as a pick-up that she took.
        if (GameData::PowerupsCollected() > powerUpsTaken && pickupOnHerCell == PowerUpType::CoinMultiplier)
            seen.insert("CoinMultiplier");
        // Updated last, because the check above compares with the frame before. By the time the
        // count has risen, the pick-up has already gone from the cell.
        powerUpsTaken = GameData::PowerupsCollected();
        const std::optional<PowerUpObject>& pickup = GameData::PlayerCurrentCell()->PowerUp;
        pickupOnHerCell = pickup ? std::optional(pickup->type) : std::nullopt;
    }

    std::set<std::string> seen;
    int newestId = -1;
    int powerUpsTaken = 0;
    std::optional<PowerUpType> pickupOnHerCell;
};

TEST_P(LongRunTest, TheAutopilotRunsTwentyKilometresOfFairStreet) {
    for (const char* upgrade : {"TimeSlow", "Sprint", "Invincibility", "Magnet", "CoinMultiplier", "TripleValue"}) {
        Preferences::SetInt(upgrade, 2);
    }
    config.seed = GetParam();
    // The parameter is the month as well as the seed, so each run has its own date and the range
    // of parameters must stay within 1 to 12.
    device.now = DateTime(2026, GetParam(), 2, 10);
    Start();
    Play("autopilot on \n tap MenuMain.playButton \n until state == Playing");
    // Also stops at a death or a failed check, so the distance has to be tested afterwards to tell
    // a finished run from one cut short.
    RunUntil(
        [this] {
            Watch();
            return HasFailure() || Hero().IsDead || GameData::DistanceThisRun() >= 20'000;
        },
        1200);

    EXPECT_GE(GameData::DistanceThisRun(), 20'000) << "ended on a cell of type " << Probe("cell");
    // Nine types of cell, corners, junctions and all five powers.
    EXPECT_THAT(seen, testing::SizeIs(16));
    // At most six cells stand at once, with at most two rows of ten coins each, which makes 120. A
    // higher total would mean that coins are being created where idle ones could be reused.
    EXPECT_LT(GameCoinManager::Instance().Coins.size() + GameCoinManager::Instance().InactiveCoins.size(), 121u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRunTest, testing::Range(1, 11));

TEST_F(RunTest, AReusedDinosaurChargesOnItsNewCell) {
    Start();
    // The first dinosaur stands at 75 and the second seven cells on, at 75 + 7 * 25 = 250. At 225
    // the second cell is therefore the next one, already laid and still ahead of her.
    RunInto({NonJump, enCellType::Run, enCellType::Run, enCellType::Run, enCellType::Run, enCellType::Run,
             enCellType::Run, NonJump});
    const Ref<GameObject> dinosaur = Cell().m_deco.at(0);
    ASSERT_TRUE(RunUntil([] { return GameData::DistanceThisRun() == 225; }));

    const CellPtr second = Cell().GetNextCell();
    ASSERT_EQ(second->m_deco.at(0), dinosaur);
    // Reuse must not add a second GameSceneryObject to the same object.
    EXPECT_EQ(std::ranges::count_if(dinosaur->Components(),
                                    [](const auto& part) { return dynamic_cast<GameSceneryObject*>(part.get()); }),
              1);
    // Back in the middle of a cell 6 units long, and idle again although it has charged before.
    EXPECT_EQ(dinosaur->transform().Position(), second->CellPosition + Vec3(0, 0, 3));
    EXPECT_TRUE(dinosaur->GetComponent<Animation>()->IsPlaying("idle"));

    LeaveCell();
    RunTo(0.5f);
    EXPECT_NEAR(dinosaur->transform().Position().z, Hero().Position.z, 0.15f);
    EXPECT_TRUE(dinosaur->GetComponent<Animation>()->IsPlaying("run"));
    EXPECT_THAT(sounds, testing::IsSupersetOf({"DinoRoar", "DinoThud"}));
}

TEST_F(RunTest, AMissedLetterDoesNotTakeTheNextOneWithIt) {
    Start();
    RunInto({});
    DailyTaskManager& word = DailyTaskManager::Instance();
    word.SpawnLetter(Cell(), Cell().CellPosition + UP);
    LeaveCell();
    EXPECT_FALSE(DailyTaskManager::LetterObject());

    word.SpawnLetter(*Cell().GetNextCell(), Cell().GetNextCell()->CellPosition + UP);
    // If the missed letter still had any clean-up to come, it would take the new letter away
    // during these frames.
    Step(2);
    EXPECT_TRUE(DailyTaskManager::LetterObject());
    Take(PowerUpType::Magnet);
    EXPECT_FALSE(DailyTaskManager::LetterObject());
}

TEST_F(RunTest, ALetterOnTheFirstStreetShowsTheFirstLetterOfTheWord) {
    // Tries one seed after another until a street has a letter. The seed is raised after each
    // Start, so it ends one above that of the street now standing.
    for (; !DailyTaskManager::LetterObject(); ++config.seed) Start();
    const MaterialPtr face = DailyTaskManager::LetterObject()->GetComponentInChildren<MeshRenderer>()->material;
    ASSERT_NE(face, nullptr);
    DailyTaskManager& word = DailyTaskManager::Instance();
    EXPECT_EQ(face->texture, word.letterTextures.at(ToLower(word.GetCurrentWord()).at(0) - 'a'));
}

TEST_F(RunTest, MissingContentIsLoggedAndTheRunGoesOn) {
    Start();
    // The content is removed after Start but before RunInto, which lays the street anew and so has
    // to do without it.
    Street().monthlyArt->Obstacles.DuckObstacles.clear();
    Street().monthlyArt->ArtSets[0].BrokenHalfTile = {};
    ChavManager::Instance().ChavTemplates.clear();
    SetAutopilot(true);
    RunInto({DuckObstacle, LedgeLeft, ChavBash});
    EXPECT_TRUE(LeaveCell() && LeaveCell() && LeaveCell());
    EXPECT_TRUE(Logged("Obstacles.DuckObstacles contains no obstacles"));
    EXPECT_TRUE(Logged("Ledge tile model is missing"));
    EXPECT_TRUE(Logged("there are no robot models"));

    Street().monthlyArt->PickupTemplates = {};
    DailyTaskManager::SpawningLetters() = false;
    PlayerData::CoinMultiplier().SetValue(1);
    // Ends the row of plain cells that RunInto has forced, so that the street can bring pick-ups
    // again.
    GameData::TileForceSpawnList().clear();
    EXPECT_TRUE(RunUntil([this] { return Logged("The model of pick-up"); }, 200));
}

TEST_F(RunTest, CoinsGetRicherWithTheUpgradeAndTheDistance) {
    Start();
    // The distance limits are exclusive: level 1 gives coins of 2 at 2001 but not at 2000, and
    // level 5 gives coins of 3 at 751 but not at 750.
    const struct {
        int level, distance, richest;
    } cases[] = {{0, 9000, 1}, {1, 2000, 1}, {1, 2001, 2}, {3, 2000, 2},
                 {3, 2001, 3}, {5, 750, 1},  {5, 751, 3},  {-4, 1, 3}};
    GameCoinManager& coins = GameCoinManager::Instance();
    for (const auto& [level, distance, richest] : cases) {
        PlayerData::TripleValue().SetValue(level);
        GameData::DistanceThisRun() = distance;
        int most = 0;
        // Values vary from coin to coin, so the richest of a hundred stands for what the level can
        // give. The mesh has to match the value of every one.
        for (int i = 0; i < 100; ++i) {
            Coin& coin = coins.SpawnCoin({});
            most = std::max(most, coin.MonetaryValue);
            EXPECT_EQ(coin.meshFilter->mesh->name, fmt::format("Coin{}", coin.MonetaryValue));
            coins.DestroyCoin(coin);
        }
        EXPECT_EQ(most, richest) << "level " << level << " at " << distance;
    }
}

TEST_F(RunTest, TrafficCrossesItsCellUntilTheHeroHasPassed) {
    Start();
    RunInto({});
    auto& traffic = GameObject::Create().AddComponent<CarSceneryObjectManager>();
    traffic.CarMeshTemplate = Street().monthlyArt->Obstacles.SceneryYellowCabTemplate.at(0);
    traffic.OnConstruct(1, GameData::PlayerCurrentCell());
    Cell().CarManager = traffic;
    // Must directly follow OnConstruct: the last pooled object is then the car that it has just
    // placed.
    const Ref<GameObject> car = FindAllComponents<PooledObject>().back()->gameObject();

    RunFor(1);
    // The car starts at the cell's left edge, x = -3, and after a second has crossed 0.3 of its 6
    // units, to -1.2.
    EXPECT_NEAR(car->transform().Position().x, -3 + 0.3f * 6, 0.05f);
    LeaveCell();
    EXPECT_FALSE(car->IsActive());
}

}  // namespace
}  // namespace tibba
