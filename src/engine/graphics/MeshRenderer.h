#pragma once

#include <limits>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Draws a mesh at its object while the component is enabled.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    /// When set, it replaces all of the mesh's own materials.
    MaterialPtr material;

    /// Drawn only while the camera's distance from `centre` (in local space) lies in this range.
    struct DetailRange {
        Vec3 centre;
        float from = 0;
        float to = std::numeric_limits<float>::max();
    } detail;

    /// Shows the picture on this renderer alone.
    void SetTexture(Sprite texture);
    /// For the renderer: where each bone has moved the mesh, in world space. Empty for a rigid mesh.
    virtual std::vector<Mat4> SkinMatrices() const { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A mesh that follows a skeleton. Made by Model.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int MAX_BONES = 32;

    using MeshRenderer::MeshRenderer;

    std::vector<Ref<Transform>> bones;
    std::vector<Mat4> inverseBindPoses;

    std::vector<Mat4> SkinMatrices() const override;
};

}  // namespace engine
