#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/MeshPass.h"

namespace engine {

/// Draws what a camera sees: the models, the sky behind them, and the particles.
class WorldPass {
public:
    explicit WorldPass(MeshPass& meshes) : m_meshes(meshes) {}

    void Draw(const Camera& camera, float aspect);

private:
    void DrawSky(const Mat4& toClipFromEye);

    MeshPass& m_meshes;
    MeshPtr m_dome;
    std::pair<Color, Color> m_domeColors;
};

/// A camera-facing square of the particle system's picture, for each live particle.
MeshDraw ParticleDraw(const ParticleSystem& system, Quat facing);

}  // namespace engine
