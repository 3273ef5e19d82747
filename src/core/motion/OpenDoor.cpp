#include "core/motion/OpenDoor.h"

#include "core/motion/Tween.h"

namespace tibba {

Routine OpenDoor::Open() {
    constexpr float DURATION = 0.5f;
    constexpr float OPEN_DEGREES = 170;
    return Tween(DURATION, [this](float t) { SetAngle(t * OPEN_DEGREES); });
}

void OpenDoor::SetAngle(float degrees) const {
    leftDoor->SetRotation(Euler(rotationAxis * -degrees));
    rightDoor->SetRotation(Euler(rotationAxis * degrees));
}

}  // namespace tibba
