// Laying the street out ahead of the hero.

#include <algorithm>

#include "content/RemoteConfigData.h"
#include "core/GameData.h"
#include "core/Markers.h"
#include "core/QFUtility.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

/// The street grows in the second half of each cell, when a turn there has been settled.
constexpr float BUILD_FROM_PROGRESS = 0.5f;
// Drawn once for each cell that may turn, so about one in ten of them does.
constexpr float TURN_CHANCE = 0.1f;
/// When a junction is due, so many of the turns are still plain corners.
constexpr float PLAIN_CORNER_CHANCE = 0.05f;
/// A third turn the same way would run the street into itself.
constexpr int MOST_TURNS_ONE_WAY = 2;
constexpr int CHAVS_ON_FORCED_CELL = 4;

// Takes orders first in, first out. An empty list gives no type, which leaves the cell a plain Run
// cell that may be furnished.
std::optional<enCellType> TakeForcedType() {
    std::vector<enCellType>& list = GameData::TileForceSpawnList();
    if (list.empty()) return std::nullopt;
    const enCellType type = list.front();
    list.erase(list.begin());
    return type;
}

bool IsCornerOrder(enCellType type) {
    return type == enCellType::Corner || type == enCellType::CornerLeft || type == enCellType::CornerRight;
}

/// A junction leads first this way and then the opposite one.
enCellDir FirstExitOfJunction(enCellDir heading) {
    return Turned(heading, IsNorthOrSouth(heading) ? Side::Left : Side::Right);
}

}  // namespace

// Callers clear the old street first. The lessons must be in the forced list before the last call,
// because building the cells is what uses them up.
void csTibbaRun::CreateCells() {
    ResetTheme();
    GameData::CurrentTheme() = enCellTheme::CurrentPack;
    GameData::ThemeChangeTimer() = SecondsBetweenJunctions;
    cellsSpawned.push_back(std::make_shared<stCell>(Vec3(0), enCellDir::North, enCellType::Run));
    PlaceStartTile(*cellsSpawned.back());

    const bool finishedTutorial = GameData::Instance().finishedTutorial.Value();
    Log::Info("FinishedTutorial Value: {}", BoolText(finishedTutorial));
    if (!finishedTutorial) {
        GameData::IsInTutorial() = true;
        const auto& lessons = GameConstants::TutorialCellsWithCorners;
        GameData::TileForceSpawnList().assign(lessons.begin(), lessons.end());
    }
    Graphics::SetSky(monthlyArt->SkyboxMaterial);
    CreateNewCellsIfNeeded(true);
}

// The start tile decides whether there is a cutscene: it needs a CameraAttachment among its
// children, whose transform becomes the camera's trail. Without one the trail is null and the
// cutscene flags keep their values.
void csTibbaRun::PlaceStartTile(stCell& cell) {
    m_CutsceneTile = monthlyArt->StartTile.Instantiate(cell.CellPosition);
    m_CutsceneTile->transform().SetParent(&transform());
    cell.SetCellModel(m_CutsceneTile);

    const auto* mount = m_CutsceneTile->GetComponentInChildren<CameraAttachment>();
    m_CameraTrail = mount ? &mount->transform() : nullptr;
    if (!mount) return;
    Log::Info("NonPlay: Play cutscene maybe?");
    m_HasPlayedCutscene = false;
    GameData::IsCameraInCutscene() = true;
    GameData::IsCutscenePlaying() = true;
}

// Works in two passes: CreateNextCell queues cells with their place and heading, then each is
// furnished, given its model and added to the street. A forced call skips the progress test and
// the recycling, but the street must already hold a cell to build from.
void csTibbaRun::CreateNewCellsIfNeeded(bool ForceCreate) {
    if (!ForceCreate && (HeroCellIndex() < 1 || GameData::PlayerTimer() <= BUILD_FROM_PROGRESS)) return;

    CreateNextCell(*cellsSpawned.back(), static_cast<int>(cellsSpawned.size()));
    for (const CellPtr& cell : std::exchange(cellsToSpawn, {})) {
        // During a forced build the cell right after the first one gets no obstacle, as only one
        // cell stands at that moment.
        if (!cell->ForcedCellType) FurnishCell(*cell, !ForceCreate || cellsSpawned.size() >= 2);
        CreateCellModel(*cell);
        cellsSpawned.push_back(cell);
    }
    if (!ForceCreate) RecycleCellsBehind();
}

// A cell that CheckForChavBash has claimed gets no obstacle, power-up or coins.
void csTibbaRun::FurnishCell(stCell& cell, bool mayHaveObstacle) {
    CheckForChavBash(cell);
    if (cell.CellType == enCellType::ChavBash) return;
    if (mayHaveObstacle && Random::Range(0, 101) < RemoteConfigData::ObstacleChance()) GenerateObstacleForCell(cell);
    CreatePowerup(cell);
    CreateCoins(cell);
}

// Calls itself until the street would hold MaxCells: with 5 cells standing and a limit of 8 it
// queues 3. It also stops at a junction that hasn't been visited, since the way onward isn't
// settled there. The result says whether a cell was queued.
bool csTibbaRun::CreateNextCell(stCell& previous, int cellCount) {
    if (cellCount >= GameConstants::MaxCells || (previous.IsJunction() && !previous.Visited)) return false;
    // Comes before TakeForcedType on purpose: the forced list is empty when a switch is allowed,
    // so the Transition order goes to this very cell, which also gets the new art set.
    if (ShouldSwitchTheme()) SwitchTheme();

    const std::optional<enCellType> forced = TakeForcedType();
    const Vec3 position = previous.CellPosition + Ahead(previous.CellDirection) * GameConstants::CellSpacing;
    const auto cell = std::make_shared<stCell>(position, previous.CellDirection, forced.value_or(enCellType::Run));
    cell->ForcedCellType = forced.has_value();
    cell->ArtSet = m_CurrentArtSet;
    cell->CellTheme = GameData::CurrentTheme();
    previous.LinkTo(*cell);

    if (cell->ArtSet->UseObstacleTiles) {
        ChooseTurn(*cell);
        // Forced cells are not furnished later, so their chavs and ledge coins are placed here. At
        // this point ChavBash can only have come from the forced list.
        if (cell->CellType == enCellType::ChavBash) SpawnChavs(*cell, CHAVS_ON_FORCED_CELL);
        if (cell->IsLedge()) CreateCoins(*cell);
    } else if (IsCornerOrder(cell->CellType)) {
        cell->CellType = enCellType::Corner;
    }
    cellsToSpawn.push_back(cell);
    CreateNextCell(*cell, cellCount + 1);
    return true;
}

// A corner order becomes a Run cell whose exit heading differs, and it ignores the distance and
// chav conditions. Other forced cells go straight on.
void csTibbaRun::ChooseTurn(stCell& cell) {
    if (IsCornerOrder(cell.CellType)) {
        const enCellType order = std::exchange(cell.CellType, enCellType::Run);
        const Side orderedSide = order == enCellType::CornerLeft ? Side::Left : Side::Right;
        Turn(cell, order == enCellType::Corner ? ChooseSide() : orderedSide, false);
        return;
    }

    const int distance = GameData::DistanceThisRun();
    const bool mayTurn = !cell.ForcedCellType && distance >= GameConstants::DistanceUntilCornerCells &&
                         GameData::ChavTilesRemaining() <= 0;
    if (!mayTurn || Random::Value() >= TURN_CHANCE) return;

    const bool junctionIsDue =
        distance >= GameConstants::DistanceUntilJunctionCells && GameData::ThemeChangeTimer() <= 0;
    // The timer restarts even if the next draw gives a plain corner, so that corner uses up the
    // junction's turn and a full interval passes before the next is due.
    if (junctionIsDue) GameData::ThemeChangeTimer() = SecondsBetweenJunctions;
    const bool isJunction = junctionIsDue && Random::Value() > PLAIN_CORNER_CHANCE;
    Turn(cell, ChooseSide(), isJunction);
}

// After two lefts in a row the count is 2 and the answer must be right; Turn then starts the count
// again at 1.
Side csTibbaRun::ChooseSide() const {
    const bool left =
        m_PreviousTurnsInDirection < MOST_TURNS_ONE_WAY ? Random::Range(-1.0f, 1.0f) < 0 : !m_PreviousTurnLeft;
    return left ? Side::Left : Side::Right;
}

// Changes the heading with which the cell is left, so the bend shows in where the next cell is
// placed. For a junction the heading decides the exits and the side only feeds the count: heading
// north, the first exit is the left one and the secondary its opposite.
void csTibbaRun::Turn(stCell& cell, Side side, bool isJunction) {
    const bool left = side == Side::Left;
    if (left != m_PreviousTurnLeft) m_PreviousTurnsInDirection = 0;
    ++m_PreviousTurnsInDirection;
    m_PreviousTurnLeft = left;

    cell.CellDirection = isJunction ? FirstExitOfJunction(cell.CellDirection) : Turned(cell.CellDirection, side);
    if (isJunction) cell.CellDirectionSecondary = Opposite(cell.CellDirection);
}

// Gives -1 when the hero's cell isn't part of the street. Callers treat that as nothing to build
// or recycle.
int csTibbaRun::HeroCellIndex() const {
    const auto found = std::ranges::find(cellsSpawned, GameData::PlayerCurrentCell());
    return found == cellsSpawned.end() ? -1 : static_cast<int>(found - cellsSpawned.begin());
}

void csTibbaRun::ResetTheme() {
    m_TimeOfTransitionChange = DateTime::Now();
    m_CurrentArtSet = &monthlyArt->ArtSets.at(0);
}

// Waits for an empty forced list, as the Transition cell would otherwise come several cells after
// the art has changed. The interval shrinks as the game speeds up: 60 seconds at a time scale of
// 1.5 become 40.
bool csTibbaRun::ShouldSwitchTheme() const {
    if (GameData::IsInTutorial() || !GameData::TileForceSpawnList().empty() || monthlyArt->ArtSets.size() < 2)
        return false;
    return (DateTime::Now() - m_TimeOfTransitionChange).TotalSeconds() >= SecondsBetweenTransitions / Time::Scale();
}

void csTibbaRun::SwitchTheme() {
    // With a single art set the loop below could never find a different one and would not end.
    if (monthlyArt->ArtSets.size() < 2) return;
    const TTArtSet* const last = m_CurrentArtSet;
    while (m_CurrentArtSet == last) m_CurrentArtSet = &QFUtility::RandomFromArray(monthlyArt->ArtSets);
    m_TimeOfTransitionChange = DateTime::Now();
    GameData::TileForceSpawnList().push_back(enCellType::Transition);
}

// Compares addresses, so the pointer must point into ArtSets itself; a copy with equal contents
// gives -1.
int csTibbaRun::GetArtSetIndex(const TTArtSet* set) const {
    const std::vector<TTArtSet>& sets = monthlyArt->ArtSets;
    const auto found = std::ranges::find_if(sets, [set](const TTArtSet& each) { return &each == set; });
    return found == sets.end() ? -1 : static_cast<int>(found - sets.begin());
}

}  // namespace tibba
