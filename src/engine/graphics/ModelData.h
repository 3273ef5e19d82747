#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"

namespace engine {

struct ModelNode {
    struct Shape {
        MeshPtr mesh;
        MeshRenderer::DetailRange detail;
    };
    struct Skin {
        std::vector<int> bones;  // node ids
        std::vector<Mat4> inverseBindPoses;
    };
    enum class Detail { Inherited, Near, Far };

    int id = 0;
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    ModelProperties::Values properties;
    Detail detail = Detail::Inherited;
    std::vector<Shape> shapes;
    std::optional<Skin> skin;
    std::vector<ModelNode> children;

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

/// A model file's contents, in the game's space.
struct ModelData {
    std::string name;
    std::vector<ModelNode> roots;
    std::vector<ClipPtr> clips;

    /// Throws when the bytes are not a sound .glb.
    static ModelData FromGlb(std::string name, std::string_view bytes);
};

/// Merges the meshes under a node into a few shapes of its own. Descendants marked `keep` become its children.
void MergeDescendants(ModelNode& root);

}  // namespace engine
