#include "core/SceneUtilities.h"

namespace tibba {

Routine DisableMe::Disable() {
    co_await Seconds(delayTime);
    SetActive(false);
}

void CameraOrthoTransparencySort::Start() {
    Ref<Camera>(gameObject().GetComponent<Camera>())->transparencySort = Camera::TransparencySort::Orthographic;
}

void ChangeMaterial::SetMaterial() const {
    for (Image* image : FindAllComponents<Image>()) image->material = newImageMaterial;
}

GameObject& ComponentExtensions::Duplicate(const GameObject& source) {
    const Transform& from = source.transform();
    GameObject& copy = source.Source().Instantiate(from.Parent());
    if (source.IsWidget()) copy.rectTransform().SetPlacement(source.rectTransform().GetPlacement());
    copy.transform().SetLocalPosition(from.LocalPosition());
    copy.transform().SetLocalRotation(from.LocalRotation());
    copy.transform().SetLocalScale(from.LocalScale());
    return copy;
}

void TransformExtention::SetLayerRecursively(const Transform& trans, std::string_view layer) {
    for (GameObject* object : trans.gameObject().SelfAndDescendants()) object->layer = LayerNamed(layer);
}

}  // namespace tibba
