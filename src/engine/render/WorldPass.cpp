/*
 * Draws one camera's view in three steps: the solid parts of the meshes in sight, then the sky,
 * then the blended parts together with the particles. One list of draws, sorted nearest first,
 * serves the solid step and is turned round for the blended one, since MeshPass keeps the order it
 * is given. The steps share the GL depth range, which is set before each of them so that the sky
 * stays behind the rest. The sky dome is kept between frames and rebuilt when its colors change,
 * while particle meshes are built anew for each draw.
 */
#include "engine/render/WorldPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/graphics/Stage.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The sky is drawn after the street, into the far end of the depth range, so that only its visible part costs anything.
constexpr float SKY_DEPTH = 0.9f;
constexpr float SKY_NEAR = 0.5f;
constexpr float SKY_FAR = 60;
// Must stay between SKY_NEAR and SKY_FAR, or the dome is clipped away.
constexpr float DOME_RADIUS = 50;
constexpr float GRADIENT_DEGREES = 25;

// Builds rings of 13 corners from straight down to straight up. The last corner of a ring repeats
// the place of the first, which closes the circle. The blend is 0 at the horizon, 0.4 at 10
// degrees and 1 at 25.
MeshPtr MakeDome(Color horizon, Color top) {
    constexpr std::array ELEVATIONS{-90.0f, 0.0f, 5.0f, 10.0f, 17.0f, GRADIENT_DEGREES, 90.0f};
    constexpr std::uint32_t SEGMENTS = 12;
    auto dome = std::make_shared<Mesh>();
    for (const float elevation : ELEVATIONS) {
        for (std::uint32_t segment = 0; segment <= SEGMENTS; ++segment) {
            const auto corner = static_cast<std::uint32_t>(dome->vertices.size());
            const Quat direction = Euler(-elevation, static_cast<float>(segment) * 360 / SEGMENTS, 0);
            dome->vertices.push_back({.position = direction * FORWARD * DOME_RADIUS,
                                      .color = PackColor(Lerp(horizon, top, elevation / GRADIENT_DEGREES))});
            // The first corner of a ring has no neighbour before it, and the first ring has none
            // below. Corner 14 is the first to close a quad: `below` is 1, and the triangles are
            // 0, 13, 14 and 0, 14, 1.
            if (segment == 0 || corner <= SEGMENTS) continue;
            const std::uint32_t below = corner - SEGMENTS - 1;
            dome->indices.insert(dome->indices.end(), {below - 1, corner - 1, corner, below - 1, corner, below});
        }
    }
    dome->sections = {{0, static_cast<std::uint32_t>(dome->indices.size()),
                       std::make_shared<Material>(Material{.shading = Material::Shading::Unlit})}};
    return dome;
}

/// True when the mesh's box lies wholly beyond one face of the view.
bool IsOutOfView(const MeshDraw& draw, const Mat4& toClip) {
    constexpr float SKIN_REACH = 3;  // limbs leave the box they were modelled in
    const Vec3 half = (draw.mesh->boundsMax - draw.mesh->boundsMin) * (draw.skin.empty() ? 0.5f : 0.5f * SKIN_REACH);
    const Vec4 centre((draw.mesh->boundsMin + draw.mesh->boundsMax) * 0.5f, 1);
    // glm indexes a matrix by column, so the transpose gives the rows. A point is inside when -w
    // <= x, y, z <= w, so the last row plus or minus another is a face of the view, positive
    // inwards.
    const Mat4 rows = glm::transpose(toClip * draw.toWorld);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& face : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // The second term is how far the box reaches towards the inside of the face. Only the
            // sign counts, so the faces need no normalising. A box near a corner of the view may
            // pass although it is out of sight, which costs a draw but hides nothing.
            if (glm::dot(face, centre) + glm::dot(glm::abs(Vec3(face)), half) < 0) return true;
        }
    }
    return false;
}

bool IsInWorld(const MeshRenderer& renderer) {
    const Canvas* canvas = Canvas::Current();
    return renderer.gameObject().layer != Layer::UI &&
           !(canvas && renderer.transform().IsSelfOrDescendantOf(canvas->transform()));
}

bool IsInDetailRange(const MeshRenderer& renderer, Vec3 eye) {
    const float distance =
        glm::distance(TransformPoint(renderer.transform().LocalToWorld(), renderer.detail.centre), eye);
    // The upper end is left out, so of two models with ranges 0 to 20 and 20 to 50 exactly one
    // shows at 20.
    return distance >= renderer.detail.from && distance < renderer.detail.to;
}

/// Nearest first.
std::vector<MeshDraw> VisibleMeshes(const Camera& camera, const Mat4& toClip) {
    const Vec3 eye = camera.transform().Position();
    const Vec3 forward = camera.transform().Forward();
    std::vector<MeshDraw> draws;
    for (const MeshRenderer* renderer : Stage::Instance().renderers) {
        // The mesh is tested first because IsOutOfView reads its bounds without checking for null.
        if (!renderer->mesh || !IsInDetailRange(*renderer, eye) || !IsInWorld(*renderer)) continue;
        MeshDraw draw = MeshDraw::Of(*renderer);
        if (IsOutOfView(draw, toClip)) continue;
        const Vec3 offset = TransformPoint(draw.toWorld, (draw.mesh->boundsMin + draw.mesh->boundsMax) * 0.5f) - eye;
        // Depth along the view direction ranks meshes in one plane across the view as equal, where
        // true distance would put those at the edges farther off.
        const bool byDepth = camera.transparencySort == Camera::TransparencySort::Orthographic;
        draw.distance = byDepth ? glm::dot(offset, forward) : glm::length(offset);
        draws.push_back(std::move(draw));
    }
    std::ranges::stable_sort(draws, {}, &MeshDraw::distance);
    return draws;
}

}  // namespace

// The corners are already in world space, so `toWorld` stays the identity. Each particle has four
// corners of its own, in the order that the indices rely on.
MeshDraw ParticleDraw(const ParticleSystem& system, Quat facing) {
    constexpr float FADE_SHARE = 0.4f;
    const ParticleSystem::Settings& settings = system.settings;
    auto mesh = std::make_shared<Mesh>();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const Quat turn = facing * AngleAxis(particle.angle, FORWARD);
        const float size = Lerp(settings.startSize, settings.endSize, particle.age);
        // Full until age 0.6, half at 0.8 and nothing at 1.
        const float alpha = particle.color.a * Clamp01((1 - particle.age) / FADE_SHARE);
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            mesh->vertices.push_back({.position = system.WorldPosition(particle) + turn * Vec3((uv - 0.5f) * size, 0),
                                      .uv = uv,
                                      .color = PackColor(WithAlpha(particle.color, alpha))});
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->sections = {{0, static_cast<std::uint32_t>(mesh->indices.size()),
                       std::make_shared<Material>(Material::Shading::Blended, WHITE, settings.sprite)}};
    return {.mesh = mesh};
}

void WorldPass::Draw(const Camera& camera, float aspect) {
    // Turns the view but does not move it. The world's matrix adds the camera's position, while
    // the sky goes without, so that it stays centred on the eye wherever the camera goes.
    const auto lens = [&](float nearPlane, float farPlane) {
        return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, nearPlane, farPlane) *
               glm::mat4_cast(glm::inverse(camera.transform().Rotation()));
    };
    const MeshPass::View view{
        .toClip = glm::translate(lens(camera.nearPlane, camera.farPlane), -camera.transform().Position()),
        .light = &Stage::Instance().sky,
        .fogged = true};
    std::vector<MeshDraw> draws = VisibleMeshes(camera, view.toClip);

    glDepthRangef(0, SKY_DEPTH);
    m_meshes.DrawSolid(view, draws);
    glDepthRangef(SKY_DEPTH, 1);
    DrawSky(lens(SKY_NEAR, SKY_FAR));

    // Farthest first, so that nearer blended surfaces go over farther ones. Particles are added
    // after the reversal and are not sorted in: they come after the blended meshes, system by
    // system.
    std::ranges::reverse(draws);
    for (const ParticleSystem* system : Stage::Instance().particleSystems) {
        if (!system->Particles().empty()) draws.push_back(ParticleDraw(*system, camera.transform().Rotation()));
    }
    glDepthRangef(0, SKY_DEPTH);
    m_meshes.DrawBlended(view, draws);
}

void WorldPass::DrawSky(const Mat4& toClipFromEye) {
    const Sky& sky = Stage::Instance().sky;
    const std::pair colors{sky.horizon, sky.top};
    // The exchange comes first so that the new colors are stored in any case. The test for a null
    // dome covers the first frame, when the colors may happen to equal the initial ones.
    if (std::exchange(m_domeColors, colors) != colors || !m_dome) m_dome = MakeDome(sky.horizon, sky.top);

    std::vector<MeshDraw> draws;
    if (sky.skyline) draws.push_back({.mesh = sky.skyline});
    draws.push_back({.mesh = m_dome});
    const MeshPass::View view{.toClip = toClipFromEye, .light = &sky};
    m_meshes.DrawSolid(view, draws);
    m_meshes.DrawBlended(view, draws);
}

}  // namespace engine
