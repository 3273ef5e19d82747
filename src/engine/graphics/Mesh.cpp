/*
 * Builds a mesh from bare triangles, or joins several into one. Add appends placed copies of the
 * vertices and sorts the indices into a group for each material, and Finish lays the groups end to
 * end as sections. Both ways work out the bounds from the final vertices.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace engine {

MeshPtr Mesh::FromTriangles(std::string name, const std::vector<Vec3>& positions, const std::vector<Vec2>& uvs,
                            std::vector<std::uint32_t> indices) {
    auto mesh = std::make_shared<Mesh>(Mesh{.name = std::move(name), .indices = std::move(indices)});
    for (std::size_t i = 0; i < positions.size(); ++i) {
        mesh->vertices.push_back({.position = positions[i], .uv = i < uvs.size() ? uvs[i] : Vec2()});
    }
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) -> Vertex& { return mesh->vertices.at(mesh->indices[i + n]); };
        const Vec3 normal = FaceNormal(corner(0).position, corner(1).position, corner(2).position);
        // Sums the unit normals of the faces that share a vertex, so a large face weighs no more
        // than a small one. The loop below brings the sums back to unit length.
        for (std::size_t n = 0; n < 3; ++n) corner(n).normal += normal;
    }
    for (Vertex& vertex : mesh->vertices) vertex.normal = Normalized(vertex.normal);
    mesh->sections = {{0, static_cast<std::uint32_t>(mesh->indices.size()), std::make_shared<Material>()}};
    mesh->RecalculateBounds();
    return mesh;
}

void Mesh::RecalculateBounds() {
    // Starts at a real vertex, since a box grown from zero would take in the origin even for a
    // mesh far from it.
    boundsMin = boundsMax = vertices.empty() ? Vec3() : vertices.front().position;
    for (const Vertex& vertex : vertices) {
        boundsMin = glm::min(boundsMin, vertex.position);
        boundsMax = glm::max(boundsMax, vertex.position);
    }
}

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    return Normalized(glm::cross(b - a, c - a));
}

glm::u8vec4 PackColor(Color color) {
    // Clamped first, because a value outside 0 to 1 would not fit a byte. 0.2 becomes 51.
    return glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
}

void MeshMerger::Add(const Mesh& mesh, const Mat4& placement) {
    const auto firstVertex = static_cast<std::uint32_t>(m_vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // It needs a placement without a zero scale.
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : mesh.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        vertex.normal = Normalized(toNormal * vertex.normal);
        m_vertices.push_back(vertex);
    }
    // A mirroring placement turns triangles inside out. Reading the section backwards, 5, 4, 3, 2,
    // 1, 0, turns each one round again.
    const bool isMirrored = glm::determinant(placement) < 0;
    for (const Mesh::Section& section : mesh.sections) {
        std::vector<std::uint32_t>& indices = IndicesOf(section.material);
        for (std::uint32_t i = 0; i < section.count; ++i) {
            indices.push_back(firstVertex + mesh.indices[section.first + (isMirrored ? section.count - 1 - i : i)]);
        }
    }
}

std::vector<std::uint32_t>& MeshMerger::IndicesOf(const MaterialPtr& material) {
    // Compares pointers, so two materials with equal contents get separate sections. The returned
    // reference holds until another group is added.
    const auto found = std::ranges::find(m_groups, material, &Group::material);
    return (found != m_groups.end() ? *found : m_groups.emplace_back(Group{material, {}})).indices;
}

MeshPtr MeshMerger::Finish(std::string name) const {
    if (m_vertices.empty()) return nullptr;
    auto mesh = std::make_shared<Mesh>(Mesh{.name = std::move(name), .vertices = m_vertices});
    for (const Group& group : m_groups) {
        // The section's start is the index count so far, so it is noted before the group is
        // appended.
        mesh->sections.push_back({static_cast<std::uint32_t>(mesh->indices.size()),
                                  static_cast<std::uint32_t>(group.indices.size()), group.material});
        mesh->indices.insert(mesh->indices.end(), group.indices.begin(), group.indices.end());
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
