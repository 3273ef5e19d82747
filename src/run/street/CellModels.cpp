// Giving a cell its street model and its obstacle. Missing content is logged and skipped.

#include "core/PoolingManager.h"
#include "core/QFUtility.h"
#include "run/GameSceneryObject.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

/// The carrier crosses only the road, not the whole cell.
constexpr float CARRIER_TRAVEL = 0.25f;

Template OneOf(const std::vector<Template>& templates) {
    // An empty list gives an empty template, which TakeFromPool then logs.
    return templates.empty() ? Template() : QFUtility::RandomFromArray(templates);
}

Ref<GameObject> TakeFromPool(const Template& content, Vec3 position, Quat rotation) {
    if (content) return PoolingManager::Create(content, position, rotation);
    Log::Error("A model that the street needs is missing");
    return nullptr;
}

void SetModel(stCell& cell, const Template& model, Quat rotation) {
    cell.SetCellModel(TakeFromPool(model, cell.CellPosition, rotation));
}

// The motion keeps to its cell through shared_from_this, so the cell must be held by a shared_ptr.
// Scenery that could not be made is passed over.
void SetInMotion(Ref<GameObject> scenery, stCell& cell, SceneryMotion motion) {
    if (scenery) GameSceneryObject::Place(*scenery, cell.shared_from_this(), std::move(motion));
}

}  // namespace

// Chooses the street model and the obstacle from the cell's type. The links to the neighbours must
// be in place first, because a Run cell reads its shape from them. The three corner types get no
// model here.
void csTibbaRun::CreateCellModel(stCell& cell) const {
    // The functions below use the art set without testing it, so this check has to come before all
    // of them.
    if (!cell.ArtSet) return Log::Error("Art set for tile was null");
    switch (cell.CellType) {
        case enCellType::Run:
            return CreateStreetModel(cell);
        case enCellType::NonJump:
            return CreateDinosaur(cell);
        case enCellType::JumpObstacle:
            return CreateJumpObstacleModel(cell);
        case enCellType::DuckObstacle:
            return CreateDuckObstacleModel(cell);
        case enCellType::LedgeLeft:
        case enCellType::LedgeRight:
            // The flag names the side that can be run on: LedgeLeft passes true.
            return CreateLedge(cell, cell.SafeSide() == Side::Left);
        case enCellType::DuckJump:
            return CreateDuckJumpModel(cell);
        case enCellType::ChavBash:
            return CreateStraightStreetModel(cell);
        case enCellType::Transition:
            return CreateTransitionModel(cell);
        case enCellType::Corner:
        case enCellType::CornerLeft:
        case enCellType::CornerRight:
            return;
    }
}

bool csTibbaRun::IsStraightCell(const stCell& cell) {
    // Straight means that there is a cell directly behind the exit. A cell with no link there
    // counts as not straight, even if it has no side neighbour either.
    return cell.NeighbourTo(Opposite(cell.CellDirection)) != nullptr;
}

// With the exit to the north and a neighbour to the west, `left` becomes true and the yaw is that
// of west. When there is no neighbour on the left, the right is assumed without a check.
float csTibbaRun::GetCornerCellRotation(const stCell& cell, bool& left) {
    // Seen from the exit, the entrance lies on the side to which the street turns.
    left = cell.NeighbourTo(Turned(cell.CellDirection, Side::Left)) != nullptr;
    return FacingYaw(Turned(cell.CellDirection, left ? Side::Left : Side::Right));
}

float csTibbaRun::GetJunctionCellRotation(const stCell& cell) {
    // A junction has one model for both sides, so only the yaw is used.
    bool left = false;
    return GetCornerCellRotation(cell, left);
}

void csTibbaRun::CreateStreetModel(stCell& cell) {
    // Tested first, since a junction is entered from the side and would otherwise be given a
    // corner model.
    if (cell.IsJunction()) return CreateJunctionStreetModel(cell);
    if (IsStraightCell(cell)) return CreateStraightStreetModel(cell);
    CreateCornerStreetModel(cell);
}

void csTibbaRun::CreateStraightStreetModel(stCell& cell) {
    SetModel(cell, OneOf(cell.ArtSet->StraightTiles), Facing(cell.CellDirection));
}

void csTibbaRun::CreateCrossroadStreetModel(stCell& cell) {
    // An art set may have no crossroad, and its cells then get a plain street under the same
    // obstacle.
    if (!cell.ArtSet->Crossroad) return CreateStraightStreetModel(cell);
    SetModel(cell, cell.ArtSet->Crossroad, Facing(cell.CellDirection));
}

void csTibbaRun::CreateCornerStreetModel(stCell& cell) {
    bool left = false;
    const float yaw = GetCornerCellRotation(cell, left);
    SetModel(cell, left ? cell.ArtSet->CornerLeft : cell.ArtSet->CornerRight, AngleAxis(yaw, UP));
}

void csTibbaRun::CreateJunctionStreetModel(stCell& cell) {
    SetModel(cell, cell.ArtSet->Junction, AngleAxis(GetJunctionCellRotation(cell), UP));
}

void csTibbaRun::CreateTransitionModel(stCell& cell) {
    SetModel(cell, cell.ArtSet->TransitionTile, Facing(cell.CellDirection));
}

void csTibbaRun::CreateLedge(stCell& cell, bool left) const {
    // The choice follows the safe side: BrokenHalfTile for a safe left, BrokenHalfTileLeft for a
    // safe right.
    const Template& model = left ? cell.ArtSet->BrokenHalfTile : cell.ArtSet->BrokenHalfTileLeft;
    // Tested here and not left to TakeFromPool, so that the log can tell which art set lacks the
    // model. The cell is left without one.
    if (!model) {
        return Log::Error("Ledge tile model is missing. Art set index: {}, UseObstacleTiles: {}",
                          GetArtSetIndex(cell.ArtSet), BoolText(cell.ArtSet->UseObstacleTiles));
    }
    SetModel(cell, model, Facing(cell.CellDirection, 180));
}

// Draws one of the heaps or, where the art allows it, a car. The cars take two shares of the draw.
void csTibbaRun::CreateJumpObstacleModel(stCell& cell) const {
    const TibbaRunObstacles& obstacles = monthlyArt->Obstacles;
    const Template* const heaps[] = {&obstacles.SceneryShitPileTemplate, &obstacles.SceneryFishyFlapsTemplate,
                                     &obstacles.SceneryAlienShipTemplate};
    constexpr int HEAPS = std::size(heaps);
    constexpr int TRAFFIC_SHARES = 2;

    TTTheme& themes = TTTheme::Instance();
    // The cars stand on a crossroad, so the art set must have one; the Tokyo theme gets none in
    // any case.
    const bool hasTraffic =
        cell.ArtSet->Crossroad && themes.CurrentTheme() != themes.GetTheme(TTTheme::ThemeEnum::TOKYO);
    // The upper bound is exclusive. With traffic the draw is 0 to 4, where 3 and 4 mean cars, so
    // two cells in five get them; without it, each of the three heaps comes up one time in three.
    const int kind = Random::Range(0, HEAPS + (hasTraffic ? TRAFFIC_SHARES : 0));
    if (kind >= HEAPS) {
        Log::Info("SingleTaxi:: Case {} CreateCarModel()", kind);
        return CreateCarModel(cell);
    }
    CreateStraightStreetModel(cell);
    // The heaps are not given to SetInMotion, and neither are the cars in CreateCarModel.
    CreateSceneryForCell(cell, *heaps[kind], {}, Facing(cell.CellDirection, 180));
}

void csTibbaRun::CreateCarModel(stCell& cell) const {
    CreateCrossroadStreetModel(cell);
    CreateSceneryForCell(cell, monthlyArt->Obstacles.sceneryTripleCarsTemplate, {}, Facing(cell.CellDirection));
}

void csTibbaRun::CreateDuckObstacleModel(stCell& cell) const {
    CreateCrossroadStreetModel(cell);
    const std::vector<Template>& boards = monthlyArt->Obstacles.DuckObstacles;
    // The street is already laid at this point, so an empty list leaves a bare cell and not a
    // hole.
    if (boards.empty()) return Log::Error("Obstacles.DuckObstacles contains no obstacles");
    // Turned by 90 degrees to the street. The empty braces leave every motion setting at its
    // default.
    SetInMotion(CreateSceneryForCell(cell, OneOf(boards), {}, Facing(cell.CellDirection, 90)), cell, {});
}

void csTibbaRun::CreateDuckJumpModel(stCell& cell) const {
    CreateCrossroadStreetModel(cell);
    const Template& carrier = monthlyArt->Obstacles.SceneryGlassCarrierTemplate;
    // Whether the carrier also rotates is up to the art set, while its movement and its shortened
    // travel are the same in all of them.
    SetInMotion(CreateSceneryForCell(cell, carrier, {}, Facing(cell.CellDirection, 90)), cell,
                {.IsMoving = true,
                 .IsRotating = cell.ArtSet->UseRotationForDuckJump,
                 .IsOnCrossroad = true,
                 .OffsetMultiplier = CARRIER_TRAVEL});
}

void csTibbaRun::CreateDinosaur(stCell& cell) const {
    CreateStraightStreetModel(cell);
    const Template& dinosaur = monthlyArt->Obstacles.SceneryDinosaurTemplate;
    SetInMotion(CreateSceneryForCell(cell, dinosaur, {}, Facing(cell.CellDirection)), cell,
                {.IsMoving = true, .AnimationToPlayOnActivate = "run", .AnimationToPlayOnStart = "idle"});
}

// Adds the object to the cell's m_deco, so callers may ignore the result. It is null when the
// template is missing, which SetInMotion accepts.
Ref<GameObject> csTibbaRun::CreateSceneryForCell(stCell& cell, const Template& scenery, Vec3 offset, Quat rotation) {
    const Ref<GameObject> object = TakeFromPool(scenery, cell.CellPosition + offset, rotation);
    if (object) cell.m_deco.push_back(object);
    return object;
}

}  // namespace tibba
