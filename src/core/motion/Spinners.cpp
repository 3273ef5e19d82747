#include "core/motion/Spinners.h"

namespace tibba {

Routine RotateMe::Rotate() {
    float angle = 0;
    while (IsActiveAndEnabled()) {
        angle = std::fmod(angle + rotationSpeed * Time::Delta(), 720.0f);  // a quaternion's period
        // Feeding the quaternion's parts back as degrees gives the turn a slight wobble.
        const Quat now = transform().LocalRotation();
        transform().SetLocalRotation(Euler(now.x, now.y, now.z - angle));
        co_await NextFrame();
    }
}

void Rotate::Update() {
    transform().Rotate(AngleAxis(speed * Time::Delta(), useOwnAxis ? transform().Forward() : turnAxis), Space::World);
}

void DervishSpin::Update() {
    constexpr float SPEED = 310;
    transform().Rotate(Euler(0, SPEED * Time::Delta(), 0));
}

void FullRotate::Update() {
    const auto elapsed = static_cast<float>(Time::Now() - lastTime);
    if (elapsed < timeToRotate) transform().SetRotation(Euler(0, elapsed / timeToRotate * 360, 0));
}

void RandomAngle::Start() {
    for (const Vec3& axis : {UP, FORWARD, RIGHT}) {
        transform().Rotate(AngleAxis(static_cast<float>(Random::Range(0, 360)), transform().Rotation() * axis));
    }
}

}  // namespace tibba
