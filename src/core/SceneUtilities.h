#pragma once

#include "core/Game.h"

namespace tibba {

/// Deactivates its object some time after each enabling.
class DisableMe : public Component {
public:
    float delayTime = 0;

protected:
    void OnEnable() override { StartRoutine(Disable()); }

private:
    Routine Disable();
};

/// Makes the camera on its object sort transparent things along its line of view.
class CameraOrthoTransparencySort : public Component {
protected:
    void Start() override;
};

class ChangeMaterial : public Component {
public:
    MaterialPtr newImageMaterial;

    /// Gives it to every image, active or not.
    void SetMaterial() const;
};

namespace ComponentExtensions {

/// Another object from the template that `source` was made from, beside it and in the same pose. Throws for an object
/// that was not made from a template.
GameObject& Duplicate(const GameObject& source);

template <std::derived_from<Component> T>
T& Duplicate(const T& objToDuplicate) {
    return *Ref<T>(Duplicate(objToDuplicate.gameObject()).template GetComponent<T>());
}

}  // namespace ComponentExtensions

namespace TransformExtention {

void SetLayerRecursively(const Transform& trans, std::string_view layer);

/// Depth first, each object before its descendants; `trans` itself is not examined.
template <class T>
void FindChildrenWithComponentRecursively(const Transform& trans, std::vector<T*>& outList) {
    for (const Transform* child : trans.Children()) {
        const std::vector<T*> found = child->gameObject().GetComponentsInChildren<T>();
        outList.insert(outList.end(), found.begin(), found.end());
    }
}

}  // namespace TransformExtention

}  // namespace tibba
