#pragma once

#include "engine/graphics/Mesh.h"

namespace engine {

/// The backdrop and the light and fog that go with it.
struct Sky {
    Color top = Rgb(0x4AA8FF);
    Color horizon = Rgb(0xCFEBFF);  // also the fog
    Color sun{0.4f, 0.38f, 0.33f, 1};
    Color ambientSky{0.78f, 0.78f, 0.82f, 1};
    Color ambientGround{0.58f, 0.55f, 0.6f, 1};
    Vec3 towardsSun{-0.35f, 0.7f, -0.6f};
    float fogStart = 6;
    float fogEnd = 20;
    /// Drawn around the camera, behind everything else. May be none.
    MeshPtr skyline;
};

}  // namespace engine
