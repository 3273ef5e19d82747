#pragma once

#include "core/Game.h"

namespace tibba {

/// The camera rig: it trails its target and swings round after it at corners.
class csSmoothFollow : public Component {
public:
    /// With none, the rig holds still.
    Ref<Transform> target;
    float TargetDistance = 0.6f;
    float height = 5;
    float rotationDamping = 3;  // a second

    float Distance() const { return m_Distance; }

protected:
    void Start() override { m_Distance = TargetDistance; }

private:
    void LateUpdate() override;

    float m_Distance = 0.6f;
};

}  // namespace tibba
