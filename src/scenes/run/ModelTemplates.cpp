/*
 * Turns objects of a model into templates whose root carries no turn of its own. AddModel makes
 * the copy below a parent, and ModelTemplate wraps it in a builder that runs for each copy and
 * then calls an optional finishing step. Looping makes such a step, while ShadowTemplate builds
 * its flat square without any model.
 */
#include "scenes/run/ModelTemplates.h"

namespace tibba {
namespace {

/// Clear of the road's markings.
constexpr float SHADOW_LIFT = 0.004f;
constexpr float SHADOW_OPACITY = 0.55f;

}  // namespace

GameObject& AddModel(GameObject& parent, const Model& model, std::string_view object, float yaw) {
    GameObject& copy = GameObject::Create(std::string(object), &parent.transform());
    copy.layer = parent.layer;
    model.BuildInto(copy, object);
    // Multiplied from the left, so the yaw turns about the parent's upright axis and whatever
    // rotation the model brought is kept.
    copy.transform().SetLocalRotation(AngleAxis(yaw, UP) * copy.transform().LocalRotation());
    return copy;
}

Template ModelTemplate(const Model& model, const std::string& object, float yaw, Template::Builder finish) {
    if (!model.GetTemplate(object)) return {};
    // Captures by value, so the caller's local model and name may go out of scope. The finishing
    // step runs last and can rely on the model being the first child of a fresh root.
    return {object, [=](GameObject& root) {
                AddModel(root, model, object, yaw);
                if (finish) finish(root);
            }};
}

Template::Builder Looping(const Model& model, std::initializer_list<std::string_view> clips) {
    // Looked up once here and then shared by all the copies.
    std::vector<ClipPtr> found;
    for (const std::string_view name : clips) found.push_back(model.GetClip(name));
    return [found](GameObject& root) { root.AddComponent<Animation>(found); };
}

Template ShadowTemplate(float width) {
    const float half = width / 2;
    const MeshPtr square = Mesh::FromTriangles("Shadow",
                                               {{-half, SHADOW_LIFT, -half},
                                                {-half, SHADOW_LIFT, half},
                                                {half, SHADOW_LIFT, half},
                                                {half, SHADOW_LIFT, -half}},
                                               {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3});
    const auto shade = std::make_shared<Material>(Material::Shading::Blended, WithAlpha(WHITE, SHADOW_OPACITY),
                                                  ParticlePicture("shadow"));
    return {"Shadow", [=](GameObject& root) { root.AddComponent<MeshRenderer>(square, shade); }};
}

Sprite ParticlePicture(std::string_view name) {
    return Sprite::Load(fmt::format("pictures/particles/{}.svg", name));
}

}  // namespace tibba
