/*
 * Fills a month's container with the sky, the start tile, two sets of street pieces, the obstacles
 * and the pick-ups, nearly all cut from models by object name. Finishing steps then add the
 * behaviour that the models only mark: objects with agreed names become collision areas,
 * billboards, doors or a camera mount. A missing object yields an empty template or a default sky
 * and does not stop the rest. RunTemplatesOf later flattens the container into one list for
 * preloading.
 */
#include "scenes/run/StreetTemplates.h"

#include "core/Markers.h"
#include "core/motion/OpenDoor.h"
#include "run/CellFurniture.h"
#include "scenes/run/ModelTemplates.h"
#include "scenes/run/PickupTemplates.h"

namespace tibba {
namespace {

// Everything is modelled for a hero who runs along +z. These undo the turns that the run controller gives some pieces.
constexpr float PLACED_BACKWARDS = 180;
constexpr float PLACED_SIDEWAYS = -90;

/// Late, so that a hazard two cells away still shows its colour.
constexpr float FOG_START = 11;
/// From here the camera would see nothing but the board, which the hero has just passed under.
constexpr MeshRenderer::DetailRange BOARD_RANGE{.centre = {0, 0.4f, 0}, .from = 0.5f};

// Without an "Atmosphere" object the sky keeps its defaults, and none of the properties is asked
// for. The colours are stored without alpha, so each gets an alpha of 1 here.
Sky SkyOf(const Model& city) {
    if (!city.Has("Atmosphere")) return {};
    const auto property = [&](std::string_view name) { return city.GetProperty("Atmosphere", name); };
    return {.top = {property("skyTop"), 1},
            .horizon = {property("skyHorizon"), 1},
            .sun = {property("sunColour"), 1},
            .ambientSky = {property("ambientSky"), 1},
            .ambientGround = {property("ambientGround"), 1},
            .towardsSun = property("sunDirection"),
            .fogStart = FOG_START,
            .skyline = city.GetMesh("Skyline")};
}

// The marks are all numbers, so a flag counts as set when it is anything but 0.
CellCollisionArea AreaOf(const ModelProperties& marks) {
    return {.LengthStart = marks.Number("lengthStart"),
            .LengthEnd = marks.Number("lengthEnd"),
            .LeanStart = marks.Number("leanStart"),
            .LeanEnd = marks.Number("leanEnd"),
            .Jumpable = marks.Number("jumpable") != 0,
            .Duckable = marks.Number("duckable") != 0};
}

// The billboard needs a "VideoPlayer" object with a renderer below it. That object gets the still
// picture and is also the one handed to the on-off component.
void WireBillboard(GameObject& billboard) {
    const Ref<GameObject> screen = billboard.Find("VideoPlayer");
    screen->GetComponent<MeshRenderer>()->SetTexture(Sprite::Load("pictures/events/billboard.svg"));
    billboard.AddComponent<VideoBillboardOnOff>().playerObj = screen;
}

// One pass over the piece finds all its marks by name. A "CollisionArea" must carry
// ModelProperties. The areas are stored in the order of the pass, and a piece without any still
// gets a manager with an empty list.
void FurnishStreetPiece(GameObject& root) {
    auto& collisions = root.AddComponent<CellCollisionManager>();
    for (GameObject* part : root.SelfAndDescendants()) {
        if (part->name == "CollisionArea")
            collisions.CollisionAreas.push_back(AreaOf(*part->GetComponent<ModelProperties>()));
        if (part->name == "Billboard") WireBillboard(*part);
    }
}

TTArtSet ArtSetOf(const Model& city, const std::string& name) {
    // Puts the set's name before the kind, so set "A" looks for "A_Straight1". A piece the city
    // lacks becomes an empty template.
    const auto piece = [&](std::string_view kind, float yaw = 0) {
        return ModelTemplate(city, fmt::format("{}_{}", name, kind), yaw, FurnishStreetPiece);
    };
    return {.Name = name,
            .StraightTiles = {piece("Straight1"), piece("Straight2"), piece("Straight3")},
            .CornerLeft = piece("CornerLeft", PLACED_BACKWARDS),
            .CornerRight = piece("CornerRight", PLACED_BACKWARDS),
            .Junction = piece("Junction", PLACED_BACKWARDS),
            .Crossroad = piece("Crossroad"),
            .BrokenHalfTile = piece("LedgeLeft", PLACED_BACKWARDS),
            .BrokenHalfTileLeft = piece("LedgeRight", PLACED_BACKWARDS),
            .TransitionTile = piece("Transition")};
}

/// Without its city it is bare, but the opening still plays.
Template StartTileOf(const Model& city) {
    // Built by hand and not with ModelTemplate, which would give an empty template if the city had
    // no such object. The model is captured by value, so it outlives the function that loaded it.
    return {"StartTile", [city](GameObject& root) {
                AddModel(root, city, "StartTile");
                // The camera attachment falls back to the root, and it is added before the doors
                // are looked for, because the check below may return early.
                GameObject* mount = root.Find("CameraMount");
                (mount ? *mount : root).AddComponent<CameraAttachment>();

                const GameObject* left = root.Find("LeftDoor");
                const GameObject* right = root.Find("RightDoor");
                // A single door is no use to OpenDoor, so the component is added only when both
                // are there.
                if (!left || !right) return;
                auto& doors = root.AddComponent<OpenDoor>();
                doors.leftDoor = left->transform();
                doors.rightDoor = right->transform();
            }};
}

void OfferVariants(GameObject& root) {
    auto& choice = root.AddComponent<RandomObstacle>();
    // The variants are the children of the model, not of the root. All are switched off, so
    // nothing shows until RandomObstacle has chosen one.
    for (const Transform* variant : root.transform().Child(0).Children()) {
        variant->SetActive(false);
        choice.randomObject.emplace_back(variant->gameObject());
    }
}

// The range is set on every renderer of the board, because a part left out would go on blocking
// the view.
void LetCameraThrough(GameObject& root) {
    for (MeshRenderer* part : root.GetComponentsInChildren<MeshRenderer>()) part->detail = BOARD_RANGE;
}

TibbaRunObstacles Obstacles() {
    const Model props = Model::Load("props");
    const Model dinosaur = Model::Load("dinosaur");
    const auto board = [&](const std::string& name) {
        return ModelTemplate(props, name, PLACED_SIDEWAYS, LetCameraThrough);
    };
    // The yaw of each obstacle undoes the turn it is given when placed: 180 or -90 degrees, or
    // none. The dinosaur starts with "idle", the first clip in its list, and keeps "run" for
    // later.
    return {.SceneryShitPileTemplate = ModelTemplate(props, "JumpPile", PLACED_BACKWARDS, OfferVariants),
            .SceneryFishyFlapsTemplate = ModelTemplate(props, "JumpFish", PLACED_BACKWARDS),
            .SceneryDinosaurTemplate = ModelTemplate(dinosaur, "Dinosaur", 0, Looping(dinosaur, {"idle", "run"})),
            .SceneryGlassCarrierTemplate = ModelTemplate(props, "Carrier", PLACED_SIDEWAYS, Looping(props, {"Carry"})),
            .SceneryAlienShipTemplate = ModelTemplate(props, "JumpSaucer", PLACED_BACKWARDS),
            .sceneryTripleCarsTemplate = ModelTemplate(props, "JumpCars"),
            .SceneryYellowCabTemplate = {ModelTemplate(props, "Car")},
            .DuckObstacles = {board("Duck1"), board("Duck2"), board("Duck3")}};
}

}  // namespace

std::string CityModel(std::string_view artName) {
    return fmt::format("cities/{}", artName);
}

void FillMonthlyArt(MonthlyUpdateContainer& art) {
    // The same art name picks both the city model and the city's collectable.
    const std::string name = TTTheme::ArtName(art.theme);
    const Model city = Model::Load(CityModel(name));
    art.SkyboxMaterial = SkyOf(city);
    art.StartTile = StartTileOf(city);
    art.ArtSets = {ArtSetOf(city, "A"), ArtSetOf(city, "B")};
    art.Obstacles = Obstacles();
    FillPickupTemplates(art.PickupTemplates, name);
}

std::vector<Template> RunTemplatesOf(const MonthlyUpdateContainer& art) {
    // These names are bound by position, in the order in which the fields are declared. Adding a
    // field stops this from compiling, but swapping two fields of the same type would go
    // unnoticed, so keep the names in step with the structs.
    const auto& [pile, fish, dinosaur, carrier, saucer, cars, cabs, boards] = art.Obstacles;
    const auto& [invincibility, magnet, multiplier, timer, sprint, token, picture, collectable] = art.PickupTemplates;
    std::vector<Template> all = boards;
    all.insert(all.end(), {pile, fish, dinosaur, carrier, saucer, cars});
    all.insert(all.end(), {invincibility, magnet, multiplier, timer, sprint, token, collectable});
    // Each set adds its three straight tiles and seven special pieces, so two sets make 20
    // templates. Empty ones stay in the list, and the caller has to skip them.
    for (const TTArtSet& set : art.ArtSets) {
        all.insert(all.end(), set.StraightTiles.begin(), set.StraightTiles.end());
        all.insert(all.end(), {set.CornerLeft, set.CornerRight, set.Junction, set.Crossroad, set.BrokenHalfTile,
                               set.BrokenHalfTileLeft, set.TransitionTile});
    }
    return all;
}

}  // namespace tibba
