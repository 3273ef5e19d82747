#pragma once

#include <vector>

#include "engine/base/Store.h"
#include "engine/graphics/Sky.h"

namespace engine {

class Camera;
class MeshRenderer;
class ParticleSystem;

/// What there is to draw: components are listed here while they are enabled. For the engine only.
struct Stage : Store<Stage> {
    std::vector<const Camera*> cameras;
    std::vector<const MeshRenderer*> renderers;
    std::vector<const ParticleSystem*> particleSystems;
    Sky sky;
};

}  // namespace engine
