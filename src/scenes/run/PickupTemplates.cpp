/*
 * Fills the pick-up templates for a city and makes the templates of the word's letters and the
 * lean marker. Each is a ModelTemplate with a finishing step that works on the root's first child,
 * where the model hangs, or rearranges what is below the root. The root itself stays free for the
 * game to place.
 */
#include "scenes/run/PickupTemplates.h"

#include "core/motion/Spinners.h"
#include "scenes/run/ModelTemplates.h"

namespace tibba {
namespace {

constexpr float SPIN_SPEED = 150;
/// Far enough up the road to be on screen for a hero who has stopped on its other side.
constexpr Vec3 LEAN_MARKER_LEAD{0, 0, 0.45f};

void Spin(GameObject& root) {
    // Spins the model and not the root, so the turning never disturbs the placement of the
    // pick-up.
    auto& spinner = root.transform().Child(0).gameObject().AddComponent<Rotate>();
    spinner.speed = SPIN_SPEED;
    spinner.turnAxis = UP;
}

/// The hero shows the material of the magnet's own renderer over her head.
Template::Builder SpinWithIcon(Sprite icon) {
    // The material is made once, with the template, and shared by every magnet.
    return
        [material = std::make_shared<Material>(Material::Shading::Blended, WHITE, std::move(icon))](GameObject& root) {
            Spin(root);
            // This renderer has no mesh and is switched off: it draws nothing and only carries the
            // material.
            root.AddComponent<MeshRenderer>(nullptr, material).SetEnabled(false);
        };
}

// Lifts the face out of the model to be the root's first child, so that a search for renderers
// meets it before the rest of the letter.
void PutFaceFirst(GameObject& root) {
    Transform& face = Ref(root.Find("Face"))->transform();
    face.SetParent(&root.transform());
    face.SetSiblingIndex(0);
}

}  // namespace

void FillPickupTemplates(TibbaRunPickups& pickups, const std::string& city) {
    const Model props = Model::Load("props");
    const auto spinning = [&](const std::string& name) { return ModelTemplate(props, name, 0, Spin); };
    pickups.InvincibilityTemplate = spinning("Invincibility");
    pickups.CoinMultiplierTemplate = spinning("CoinMultiplier");
    pickups.SandTimerTemplate = spinning("SandTimer");
    pickups.SprintTemplate = spinning("Sprint");
    pickups.MysteryBoxTokenTemplate = spinning("MysteryBoxToken");
    // The collectables model holds an object for each city, under the city's art name.
    pickups.collectablesTokenTemplate = ModelTemplate(Model::Load("collectables"), city, 0, Spin);

    const Sprite magnetIcon = Sprite::Load("pictures/icons/magnet.svg");
    Graphics::Preload(magnetIcon);
    pickups.MagnetTemplate = ModelTemplate(props, "Magnet", 0, SpinWithIcon(magnetIcon));
}

Template LetterTemplate() {
    return ModelTemplate(Model::Load("props"), "Letter", 0, PutFaceFirst);
}

Template LeanMarkerTemplate() {
    return ModelTemplate(Model::Load("props"), "LeanMarker", 0,
                         [](GameObject& root) { root.transform().Child(0).SetLocalPosition(LEAN_MARKER_LEAD); });
}

}  // namespace tibba
