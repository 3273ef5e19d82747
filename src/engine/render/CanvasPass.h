#pragma once

#include "engine/render/MeshPass.h"
#include "engine/ui/Painter.h"

namespace engine {

/// Draws what the widgets painted, over the world.
class CanvasPass {
public:
    CanvasPass(TextureCache& textures, MeshPass& meshes, Graphics::FrameStats& stats);

    /// `left` is where the screen starts in the framebuffer.
    void Draw(const Painter& painter, int left);

private:
    struct Shader {
        explicit Shader(Painter::Ink ink, bool greyed);

        gl::Program program;
        GLint toClip;
    };

    void DrawQuads(const Painter::Batch& batch, Vec2 toClip);
    void DrawModel(const Painter::Batch& batch, Vec2 toClip);
    void BindGlyphs();

    TextureCache& m_textures;
    MeshPass& m_meshes;
    Graphics::FrameStats& m_stats;
    std::map<std::pair<Painter::Ink, bool>, Shader> m_shaders;
    gl::VertexArray m_layout;
    gl::Buffer m_corners;
    gl::Texture m_glyphs;
    int m_glyphsUploaded = 0;
};

}  // namespace engine
