#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's +z. The oldest enabled camera draws the world; with none, only the canvas is drawn.
class Camera : public Component {
public:
    enum class TransparencySort { Distance, Orthographic };

    float fieldOfView = 60;  // vertical
    float nearPlane = 0.05f;
    float farPlane = 21;
    TransparencySort transparencySort = TransparencySort::Distance;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
