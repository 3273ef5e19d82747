#include "core/motion/Oscillators.h"

namespace tibba {

namespace {

/// Between 0 and `length`, on the shared clock.
float Swing(float speed, float length) {
    return PingPong(static_cast<float>(Time::Now() * speed), length);
}

}  // namespace

Routine RockMe::RockObject() {
    co_await Seconds(startDelay);
    const float lowest = transform().Rotation().z - rotationRange / 2;
    while (true) {
        const Vec3 angles = EulerAngles(transform().LocalRotation());
        transform().SetLocalRotation(Euler(angles.x, angles.y, lowest + Swing(speed, rotationRange)));
        co_await NextFrame();
    }
}

Routine ScaleMe::ScaleObject() {
    co_await Seconds(startDelay);
    while (true) {
        transform().SetLocalScale(minScale + Swing(speed, maxScale - minScale));
        co_await NextFrame();
    }
}

void FloatUpDown::Update() {
    transform().SetLocalPosition(initaPos + UP * (std::sin(currentTime) * positionAmount));
    currentTime += Time::Delta() * speed;
}

}  // namespace tibba
