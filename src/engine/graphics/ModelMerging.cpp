/*
 * Flattens a node tree into a few merged meshes. Take walks down from the root, turning each
 * child's pose into the root's space and adding its shapes to the merger for its detail and patch
 * of ground. MergeDescendants then makes each merger's mesh a shape of the root.
 */
#include <map>
#include <tuple>

#include "engine/graphics/ModelData.h"

namespace engine {
namespace {

using Detail = ModelNode::Detail;

constexpr float DETAIL_DISTANCE = 6;
/// Detail is swapped, and hidden when behind the camera, one chunk of ground at a time.
constexpr Vec2 CHUNK_SIZE{3, 1.5f};

using Chunk = std::tuple<Detail, int, int>;

// Columns are centred on multiples of 3 and rows start at multiples of 1.5, which RangeOf undoes.
// An origin at x 4, z -1 gives column 1, row -1, and so the centre (3, 0, -0.75).
Chunk ChunkOf(Detail detail, Vec3 origin) {
    return {detail, RoundToInt(origin.x / CHUNK_SIZE.x), ToInt(std::floor(origin.z / CHUNK_SIZE.y))};
}

MeshRenderer::DetailRange RangeOf(const Chunk& chunk) {
    const auto [detail, column, row] = chunk;
    MeshRenderer::DetailRange range{.centre = Vec3(column, 0, row + 0.5) * Vec3(CHUNK_SIZE.x, 0, CHUNK_SIZE.y)};
    if (detail == Detail::Near) range.to = DETAIL_DISTANCE;
    if (detail == Detail::Far) range.from = DETAIL_DISTANCE;
    return range;
}

struct Merge {
    std::map<Chunk, MeshMerger> chunks;
    std::vector<ModelNode> kept;

    /// The node's pose is relative to the root.
    void Take(ModelNode node, Chunk chunk) {
        if (node.detail != Detail::Inherited) chunk = ChunkOf(node.detail, node.position);
        for (const ModelNode::Shape& shape : node.shapes) chunks[chunk].Add(*shape.mesh, node.Matrix());
        for (ModelNode& child : node.children) {
            // The child must be in the root's space before it is kept or descended into, since its
            // parent disappears. A kept child takes its own subtree along unmerged.
            child.position = TransformPoint(node.Matrix(), child.position);
            child.rotation = node.rotation * child.rotation;
            child.scale *= node.scale;
            if (child.properties.contains("keep")) {
                kept.push_back(std::move(child));
            } else {
                Take(std::move(child), chunk);
            }
        }
    }
};

}  // namespace

void MergeDescendants(ModelNode& root) {
    Merge merge;
    merge.Take({.shapes = std::exchange(root.shapes, {}), .children = std::move(root.children)}, {});
    root.children = std::move(merge.kept);
    for (const auto& [chunk, merger] : merge.chunks) {
        if (MeshPtr mesh = merger.Finish(root.name)) root.shapes.push_back({std::move(mesh), RangeOf(chunk)});
    }
}

}  // namespace engine
