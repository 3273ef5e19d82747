#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// One mesh, where it is in this frame.
struct MeshDraw {
    MeshPtr mesh;
    const Material* material = nullptr;  // replaces the mesh's own
    Mat4 toWorld{1};
    std::vector<Mat4> skin;  // when there is one, it leads to world space in place of `toWorld`
    float distance = 0;

    static MeshDraw Of(const MeshRenderer& renderer);
};

/// Draws meshes, lit per vertex.
class MeshPass {
public:
    struct View {
        Mat4 toClip{1};
        const Sky* light = nullptr;
        bool fogged = false;
        Color tint = WHITE;
    };

    MeshPass(TextureCache& textures, Graphics::FrameStats& stats) : m_textures(textures), m_stats(stats) {}

    /// The sections that hide what is behind them, and the blended ones, each in the order given.
    void DrawSolid(const View& view, std::span<const MeshDraw> draws);
    void DrawBlended(const View& view, std::span<const MeshDraw> draws);
    void Sweep();

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };
    struct Shader {
        Shader(bool skinned, bool textured);

        gl::Program program;
        GLint toClip, bones, up, towardsSun, lights, tint, fogRange, fogColor;
    };

    void DrawSections(const View& view, std::span<const MeshDraw> draws, bool blended);
    void Bind(const MeshPtr& mesh);
    void Prepare(const View& view, const MeshDraw& draw, const Material& material);

    TextureCache& m_textures;
    Graphics::FrameStats& m_stats;
    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::array<std::array<std::optional<Shader>, 2>, 2> m_shaders;  // by skinned, then textured
};

}  // namespace engine
