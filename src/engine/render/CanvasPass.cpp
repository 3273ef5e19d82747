/*
 * Turns the batches that a Painter recorded into GL draw calls, in their order, so that later ones
 * cover earlier ones. Draw uploads the corners of all batches at once and then, batch by batch,
 * sets the clip rectangle and draws either quads or a model. Quads use a shader variant chosen by
 * ink and greyed state, while models go to the mesh pass with a flat projection.
 */
#include "engine/render/CanvasPass.h"

#include <fmt/format.h>

#include "engine/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

using Ink = Painter::Ink;

// The position is only scaled, never shifted, so the canvas origin lands in the middle of the
// viewport.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 edge;
layout(location = 3) in vec4 color;
uniform vec2 toClip;
out vec2 texel;
flat out vec2 glyphEdge;
out vec4 tint;

void main() {
    gl_Position = vec4(position * toClip, 0.0, 1.0);
    texel = uv;
    glyphEdge = edge;
    tint = color;
})";

// For a glyph, the edge holds a threshold and a steepness: with (0.5, 8) a sample of 0.5 covers
// half the pixel and 0.5625 all of it. The bluish part of the grey is multiplied by alpha, so that
// a clear pixel stays clear.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 texel;
flat in vec2 glyphEdge;
in vec4 tint;
out vec4 result;

void main() {
#if PICTURE
    result = texture(picture, texel) * tint;
#elif GLYPH
    result = tint * clamp((texture(picture, texel).r - glyphEdge.x) * glyphEdge.y + 0.5, 0.0, 1.0);
#else
    result = tint;
#endif
#if GREYED
    result.rgb = dot(result.rgb, vec3(0.24, 0.45, 0.11)) + vec3(0.08, 0.08, 0.13) * result.a;
#endif
})";

/// How far a model may reach before or behind the canvas, in canvas units.
constexpr float MODEL_DEPTH = 4000;

void ClipTo(const Rect& clip, int left) {
    const glm::ivec2 min = glm::round(Canvas::ToScreen(clip.min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Canvas::ToScreen(clip.max))) - min, 0);
    glScissor(left + min.x, min.y, size.x, size.y);
}

}  // namespace

CanvasPass::Shader::Shader(Ink ink, bool greyed)
    : program(VERTEX_SHADER, FRAGMENT_SHADER,
              fmt::format("#define PICTURE {:d}\n#define GLYPH {:d}\n#define GREYED {:d}\n", ink == Ink::Picture,
                          ink == Ink::Glyph, greyed)),
      toClip(program.Uniform("toClip")) {}

CanvasPass::CanvasPass(TextureCache& textures, MeshPass& meshes, Graphics::FrameStats& stats)
    : m_textures(textures), m_meshes(meshes), m_stats(stats) {
    using Corner = Painter::Corner;
    // The vertex array remembers this buffer and the attributes, so Draw can refill the buffer
    // without describing it again. The order of the attributes must match the locations in the
    // vertex shader.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_corners);
    gl::SetAttributes(sizeof(Corner), {{2, GL_FLOAT, false, offsetof(Corner, position)},
                                       {2, GL_FLOAT, false, offsetof(Corner, uv)},
                                       {2, GL_FLOAT, false, offsetof(Corner, edge)},
                                       {4, GL_UNSIGNED_BYTE, true, offsetof(Corner, color)}});
}

void CanvasPass::Draw(const Painter& painter, int left) {
    // Clip space is 2 wide. At a scale factor of 2 on a screen 1000 wide, x = 250 becomes 250 *
    // 0.004 = 1, the right edge.
    const Vec2 toClip = 2 * Canvas::ScaleFactor() / Screen::Size();
    gl::Upload(GL_ARRAY_BUFFER, m_corners, std::as_bytes(painter.Corners()));
    for (const Painter::Batch& batch : painter.Batches()) {
        if (batch.brush.ink == Ink::Picture) m_textures.Prepare(batch.brush.sprite, batch.brush.pixelWidth);
    }
    glEnable(GL_SCISSOR_TEST);
    for (const Painter::Batch& batch : painter.Batches()) {
        ClipTo(batch.style.clip, left);
        if (batch.model) {
            DrawModel(batch, toClip);
        } else {
            DrawQuads(batch, toClip);
        }
    }
    // Left on, the scissor would also cut the clearing of the next frame.
    glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::DrawQuads(const Painter::Batch& batch, Vec2 toClip) {
    const Painter::Brush& brush = batch.brush;
    const Shader& shader =
        m_shaders.try_emplace({brush.ink, batch.style.greyed}, brush.ink, batch.style.greyed).first->second;
    shader.program.Use();
    glUniform2f(shader.toClip, toClip.x, toClip.y);
    if (brush.ink == Ink::Picture) m_textures.Bind(brush.sprite, brush.pixelWidth);
    if (brush.ink == Ink::Glyph) BindGlyphs();

    // Set for each batch, since the world or a model drawn before leaves depth testing on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    gl::Switch(GL_BLEND, !brush.isOpaque);
    glBindVertexArray(m_layout);
    glDrawArrays(GL_TRIANGLES, batch.firstCorner, batch.cornerCount);
    ++m_stats.drawCalls;
    m_stats.triangles += batch.cornerCount / 3;
}

void CanvasPass::DrawModel(const Painter::Batch& batch, Vec2 toClip) {
    std::vector<MeshDraw> draws;
    for (const MeshRenderer* renderer : batch.model->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh && renderer->IsActiveAndEnabled()) draws.push_back(MeshDraw::Of(*renderer));
    }
    if (draws.empty()) return;

    // Whatever the city's weather, a model among the widgets stands in plain daylight.
    const Sky daylight;
    // Depth is divided by MODEL_DEPTH, so a point 1000 units off the canvas lands at 0.25, and one
    // beyond 4000 is cut off.
    const MeshPass::View view{
        .toClip = Compose({}, {}, Vec3(toClip, 1 / MODEL_DEPTH)), .light = &daylight, .tint = batch.style.tint};
    // Puts the model in front of the world and of earlier models, whatever their depth. The
    // scissor confines the clearing to this batch's clip.
    glClear(GL_DEPTH_BUFFER_BIT);
    m_meshes.DrawSolid(view, draws);
    m_meshes.DrawBlended(view, draws);
}

void CanvasPass::BindGlyphs() {
    const Font& font = Font::Instance();
    glBindTexture(GL_TEXTURE_2D, m_glyphs);
    // The exchange yields the count at the last upload: 40 against 41 uploads the atlas again, 41
    // against 41 does not. The texture is bound before this return because the caller draws with
    // it either way.
    if (std::exchange(m_glyphsUploaded, font.GlyphsInAtlas()) == font.GlyphsInAtlas()) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::ATLAS_SIZE, Font::ATLAS_SIZE, 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.Atlas().data());
    gl::SetFiltering(false);
}

}  // namespace engine
