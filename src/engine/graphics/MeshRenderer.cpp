/*
 * Lists enabled renderers with the stage, and works out where bones move a skinned mesh.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Stage.h"

namespace engine {

void MeshRenderer::SetTexture(Sprite texture) {
    const MaterialPtr shown = material || !mesh || mesh->sections.empty() ? material : mesh->sections.front().material;
    // Changes a copy, since other renderers may share the material. Without an own material the
    // copy is based on the first section's, or on a default one.
    material = std::make_shared<Material>(shown ? *shown : Material());
    material->texture = std::move(texture);
}

void MeshRenderer::OnEnable() {
    Stage::Instance().renderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Stage::Instance().renderers, this);
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // An empty bone reference gets the object's own matrix, which keeps the matrices in step
        // with the bone numbers.
        matrices.push_back(bones[i] ? bones[i]->LocalToWorld() * inverseBindPoses[i] : transform().LocalToWorld());
    }
    return matrices;
}

}  // namespace engine
