#include "scenes/run/CostumeTemplates.h"

#include "core/StaticField.h"
#include "run/CellFurniture.h"
#include "scenes/run/ModelTemplates.h"

namespace tibba {
namespace {

/// The catalogue's wing and shield offsets are in the ShieldPoint's space. Every costume already marks the exact spot
/// on its back, so that space is made small enough for the offsets to be the finest of adjustments.
constexpr float SHIELD_POINT_SCALE = 0.05f;
/// The hero puts her wings on back to front.
constexpr float WINGS_YAW = 180;

struct Move {
    const char* name;
    const char* speedParameter;
    const char* next;  // its own name for a loop, empty to hold the last pose
    float fadeSeconds;
};
constexpr Move MOVES[] = {
    {"Idle", "", "Idle", 0.2f},
    {"Run", "RunMultiplier", "Run", 0.1f},
    {"Jump", "JumpMultiplier", "Run", 0.04f},
    {"JumpFlip", "JumpMultiplier", "Run", 0.04f},
    {"Slide", "SlideMultiplier", "Run", 0.05f},
    {"Punch", "AttackMultiplier", "Run", 0.05f},
    {"Backflip", "AttackMultiplier", "Run", 0.05f},
    {"Kick", "AttackMultiplier", "Run", 0.05f},
    {"DeathSplat", "", "", 0.04f},
    {"DeathTrip", "", "", 0.04f},
    {"Fart", "", "Idle", 0.1f},
};

AnimatorController HeroController(const Model& clips) {
    AnimatorController controller;
    for (const Move& move : MOVES) {
        const bool loops = std::string_view(move.name) == move.next;
        controller.states.push_back({move.name, clips.GetClip(move.name), loops, move.speedParameter,
                                     loops ? "" : move.next, move.fadeSeconds});
        controller.transitions.push_back({.to = move.name, .trigger = move.name});
    }
    // In a menu nothing gives her a running speed, so there she stays as she is.
    controller.transitions.push_back({.from = "Idle", .to = "Run", .flag = "RunMultiplier"});
    return controller;
}

/// Keeps the costume that was worn last in memory, so that each run does not read it again.
const Model& LoadCostume(std::string_view artName) {
    std::optional<Model>& last = StaticField([] { return std::optional<Model>(); });
    return last.emplace(Model::Load(CostumeModel(artName)));
}

void MarkShieldPoint(GameObject& point, const CharacterData& costume) {
    point.AddComponent<ShieldPoint>();
    point.transform().SetLocalScale(SHIELD_POINT_SCALE);
    // Turned so that wings with a rotation of their own end up as everyone else's do.
    if (costume.UseWingRotationOverride) {
        point.transform().SetRotation(AngleAxis(WINGS_YAW, UP) * glm::inverse(Euler(costume.WingsRotation)));
    }
}

}  // namespace

std::string CostumeModel(std::string_view artName) {
    return fmt::format("cast/{}", artName);
}

Template CostumeTemplate(const CharacterData& costume) {
    return {costume.ArtName, [&costume, clips = Model::Load(CLIPS_MODEL)](GameObject& root) {
                const GameObject& figure = AddModel(root, LoadCostume(costume.ArtName), costume.ArtName);
                if (GameObject* point = figure.Find("ShieldPoint")) MarkShieldPoint(*point, costume);
                root.AddComponent<Animator>(HeroController(clips));
            }};
}

Template WingsTemplate(const std::string& name) {
    const Model wings = Model::Load("wings");
    return ModelTemplate(wings, name, WINGS_YAW, Looping(wings, {"Flap"}));
}

Template ShieldTemplate() {
    return ModelTemplate(Model::Load("props"), "Shield", 0,
                         [](GameObject& root) { root.transform().Child(0).SetLocalScale(1 / SHIELD_POINT_SCALE); });
}

}  // namespace tibba
