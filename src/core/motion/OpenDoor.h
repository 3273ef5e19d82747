#pragma once

#include "core/Game.h"

namespace tibba {

/// Throws the start tile's two doors open.
class OpenDoor : public Component {
public:
    Ref<Transform> leftDoor, rightDoor;
    Vec3 rotationAxis = UP;

    void StartOpenDoor() { StartRoutine(Open()); }

private:
    Routine Open();
    void SetAngle(float degrees) const;
};

}  // namespace tibba
