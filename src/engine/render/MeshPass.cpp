/*
 * Draws lists of meshes, section by section, with a shader variant for skinned or not and textured
 * or not. DrawSolid and DrawBlended set the GL state and share DrawSections, which picks the
 * sections of the wanted shading, binds the mesh's GPU copy and sets the uniforms. Callers draw
 * solid before blended, since blended sections are tested against depth but do not write it.
 * Shaders and GPU copies are made on first use, and Sweep drops the copies of dead meshes.
 */
#include "engine/render/MeshPass.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Without a GPU every instruction counts: light is worked out per vertex, in the mesh's own space.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
uniform mat4 toClip;
uniform mat4 bones[MAX_BONES];
uniform vec3 up, towardsSun;
uniform vec3 lights[3];  // from the ground, the sky and the sun
uniform vec4 tint;
uniform vec2 fogRange;  // scale and offset
out vec4 shade;
out float fog;
#if TEXTURED
out vec2 texel;
#endif

void main() {
#if SKINNED
    vec4 share = weights / max(dot(weights, vec4(1.0)), 0.001);
    mat4 skin = bones[int(joints.x)] * share.x + bones[int(joints.y)] * share.y + bones[int(joints.z)] * share.z +
                bones[int(joints.w)] * share.w;
    vec3 facing = normalize(mat3(skin) * normal);
    gl_Position = toClip * (skin * position);
#else
    vec3 facing = normal;
    gl_Position = toClip * position;
#endif
    vec3 light = mix(lights[0], lights[1], dot(facing, up) * 0.5 + 0.5) + lights[2] * max(dot(facing, towardsSun), 0.0);
    shade = min(vec4(light, 1.0) * color * tint, 1.0);
    fog = gl_Position.w * fogRange.x + fogRange.y;
#if TEXTURED
    texel = vec2(uv.x, 1.0 - uv.y);
#endif
})";

// The discard keeps nearly clear texels from writing depth and so hiding what is drawn behind them
// later. The fog colour is multiplied by the texel's alpha, so that clear parts do not turn foggy.
constexpr const char* FRAGMENT_SHADER = R"(
uniform vec3 fogColor;
in vec4 shade;
in float fog;
#if TEXTURED
uniform sampler2D picture;
in vec2 texel;
#endif
out vec4 result;

void main() {
#if TEXTURED
    vec4 base = texture(picture, texel);
    if (base.a < 0.01) discard;
#else
    vec4 base = vec4(1.0);
#endif
    result = vec4(mix(base.rgb * shade.rgb, fogColor * base.a, clamp(fog, 0.0, 1.0)), base.a) * shade.a;
})";

void SetUniform(GLint location, Vec3 value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}

}  // namespace

MeshDraw MeshDraw::Of(const MeshRenderer& renderer) {
    MeshDraw draw{renderer.mesh, renderer.material.get(), renderer.transform().LocalToWorld(), renderer.SkinMatrices()};
    // Bones lead straight from the mesh to the world, so the first one serves as the transform by
    // which Prepare recognises a mirrored mesh.
    if (!draw.skin.empty()) draw.toWorld = draw.skin.front();
    return draw;
}

// A uniform that a variant lacks, such as bones without skinning, gets location -1, which GL
// ignores when it is set.
MeshPass::Shader::Shader(bool skinned, bool textured)
    : program(VERTEX_SHADER, FRAGMENT_SHADER,
              fmt::format("#define SKINNED {:d}\n#define TEXTURED {:d}\n#define MAX_BONES {}\n", skinned, textured,
                          SkinnedMeshRenderer::MAX_BONES)),
      toClip(program.Uniform("toClip")),
      bones(program.Uniform("bones")),
      up(program.Uniform("up")),
      towardsSun(program.Uniform("towardsSun")),
      lights(program.Uniform("lights")),
      tint(program.Uniform("tint")),
      fogRange(program.Uniform("fogRange")),
      fogColor(program.Uniform("fogColor")) {}

void MeshPass::DrawSolid(const View& view, std::span<const MeshDraw> draws) {
    // A see-through tint makes even solid sections blend with what lies below.
    gl::Switch(GL_BLEND, view.tint.a < 1);
    glEnable(GL_CULL_FACE);
    DrawSections(view, draws, false);
}

void MeshPass::DrawBlended(const View& view, std::span<const MeshDraw> draws) {
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Without depth writes, one blended surface cannot hide another drawn after it. The mask must
    // be restored, because clearing the depth buffer obeys it too.
    glDepthMask(GL_FALSE);
    DrawSections(view, draws, true);
    glDepthMask(GL_TRUE);
}

void MeshPass::DrawSections(const View& view, std::span<const MeshDraw> draws, bool blended) {
    glEnable(GL_DEPTH_TEST);
    for (const MeshDraw& draw : draws) {
        for (const Mesh::Section& section : draw.mesh->sections) {
            // A material on the draw replaces those of all the mesh's sections.
            const Material& material = draw.material ? *draw.material : *section.material;
            if ((material.shading == Material::Shading::Blended) != blended) continue;
            Bind(draw.mesh);
            Prepare(view, draw, material);
            // GL wants the start in bytes: a section whose first index is 300 starts at byte 1200.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(section.count), GL_UNSIGNED_INT,
                           gl::BufferOffset(section.first * sizeof(std::uint32_t)));
            ++m_stats.drawCalls;
            m_stats.triangles += static_cast<int>(section.count / 3);
        }
    }
}

void MeshPass::Bind(const MeshPtr& mesh) {
    // Keyed by address, which a new mesh may inherit from a dead one. The weak source tells them
    // apart: it is expired for a fresh entry and for a dead mesh, and both lead to an upload.
    // Later changes to a living mesh are not sent.
    GpuMesh& gpu = m_meshes[mesh.get()];
    glBindVertexArray(gpu.layout);
    if (!gpu.source.expired()) return;
    gpu.source = mesh;
    gl::Upload(GL_ARRAY_BUFFER, gpu.vertices, std::as_bytes(std::span(mesh->vertices)));
    // The vertex array bound above remembers this buffer, so later draws need to bind only the
    // array.
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, gpu.indices, std::as_bytes(std::span(mesh->indices)));
    // Joints stay whole numbers, as they index the bones, while weights are scaled so that 255
    // becomes 1. The shader's position has four parts, and GL fills the missing w with 1.
    gl::SetAttributes(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                       {3, GL_FLOAT, false, offsetof(Vertex, normal)},
                                       {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                       {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                       {4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, joints)},
                                       {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, weights)}});
}

void MeshPass::Prepare(const View& view, const MeshDraw& draw, const Material& material) {
    const bool skinned = !draw.skin.empty();
    const bool textured = static_cast<bool>(material.texture);
    std::optional<Shader>& shader = m_shaders[skinned][textured];
    if (!shader) shader.emplace(skinned, textured);
    shader->program.Use();
    if (textured) m_textures.Bind(material.texture, TextureCache::ANY_WIDTH);
    // Mirroring reverses the winding of triangles: a scale of (-1, 1, 1) has determinant -1.
    // Swapping the front face keeps culling on the same side.
    glFrontFace(glm::determinant(glm::mat3(draw.toWorld)) < 0 ? GL_CCW : GL_CW);

    // The bones already include the way to the world, so applying the transform as well would move
    // a skinned mesh twice.
    const Mat4 toWorld = skinned ? Mat4(1) : draw.toWorld;
    glUniformMatrix4fv(shader->toClip, 1, GL_FALSE, glm::value_ptr(view.toClip * toWorld));
    if (skinned) {
        glUniformMatrix4fv(shader->bones, static_cast<GLsizei>(draw.skin.size()), GL_FALSE, &draw.skin[0][0][0]);
    }

    const Sky& sky = *view.light;
    // Without Lit shading, ground and sky are both 1 and the sun is 0, so the shader's light comes
    // to 1 for any normal.
    const std::array<Vec3, 3> lights = material.shading == Material::Shading::Lit
                                           ? std::array<Vec3, 3>{sky.ambientGround, sky.ambientSky, sky.sun}
                                           : std::array{Vec3(1), Vec3(1), Vec3(0)};
    glUniform3fv(shader->lights, lights.size(), &lights[0][0]);
    // A vector times a matrix uses the transposed matrix, which takes the world direction into the
    // mesh's space. Normals can then be used as they are stored, without a transform per vertex.
    SetUniform(shader->up, Normalized(UP * glm::mat3(toWorld)));
    SetUniform(shader->towardsSun, Normalized(sky.towardsSun * glm::mat3(toWorld)));
    glUniform4fv(shader->tint, 1, glm::value_ptr(material.color * view.tint));

    // The shader computes w * scale + offset. With fog from 100 to 300 the scale is 0.005 and the
    // offset -0.5, so w = 200 gives 0.5. Without fog both are 0.
    const float fogPerUnit = view.fogged ? 1 / (sky.fogEnd - sky.fogStart) : 0;
    glUniform2f(shader->fogRange, fogPerUnit, -sky.fogStart * fogPerUnit);
    SetUniform(shader->fogColor, sky.horizon);
}

void MeshPass::Sweep() {
    // Erasing an entry deletes its GL objects, so the context must be current here.
    std::erase_if(m_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine
