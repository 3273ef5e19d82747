#pragma once

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine {

struct Material {
    enum class Shading { Lit, Unlit, Blended };  // Blended is also unlit, and shows both sides

    Shading shading = Shading::Lit;
    Color color = WHITE;
    Sprite texture;
};
using MaterialPtr = std::shared_ptr<Material>;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // from the picture's bottom left
    glm::u8vec4 color{255};
    glm::u8vec4 joints;
    glm::u8vec4 weights;
};

/// Triangles, clockwise when seen from the front. Not changed once it is shared.
struct Mesh {
    /// A run of indices drawn with one material.
    struct Section {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        MaterialPtr material;
    };

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    Vec3 boundsMin;
    Vec3 boundsMax;

    /// A mesh of one plain white section, with its normals and bounds worked out.
    static std::shared_ptr<const Mesh> FromTriangles(std::string name, const std::vector<Vec3>& positions,
                                                     const std::vector<Vec2>& uvs, std::vector<std::uint32_t> indices);
    void RecalculateBounds();
};
using MeshPtr = std::shared_ptr<const Mesh>;

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c);
glm::u8vec4 PackColor(Color color);

/// Joins meshes into one, with a section for each material.
class MeshMerger {
public:
    void Add(const Mesh& mesh, const Mat4& placement = Mat4(1));
    /// None when nothing was added.
    MeshPtr Finish(std::string name) const;

private:
    struct Group {
        MaterialPtr material;
        std::vector<std::uint32_t> indices;
    };
    std::vector<std::uint32_t>& IndicesOf(const MaterialPtr& material);

    std::vector<Vertex> m_vertices;
    std::vector<Group> m_groups;
};

}  // namespace engine
