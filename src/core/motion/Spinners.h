#pragma once

#include "core/Game.h"

// Speeds are in degrees a second.
namespace tibba {

/// Turns clockwise about its own z axis, from upright at each enabling.
class RotateMe : public Component {
public:
    float rotationSpeed = 10;

protected:
    void OnEnable() override { StartRoutine(Rotate()); }

private:
    Routine Rotate();
};

class Rotate : public Component {
public:
    float speed = 20;
    /// About its forward direction, in place of `turnAxis`.
    bool useOwnAxis = false;
    Vec3 turnAxis = FORWARD;  // in world space

private:
    void Update() override;
};

/// Whirls about its own y axis.
class DervishSpin : public Component {
    void Update() override;
};

/// One turn about the vertical, on request.
class FullRotate : public Component {
public:
    float timeToRotate = 0;

    void StartRotation() { lastTime = Time::Now(); }

protected:
    void Start() override { lastTime = Time::Now() - timeToRotate; }

private:
    void Update() override;

    double lastTime = 0;  // when the turn began
};

/// Takes a random orientation on its first frame.
class RandomAngle : public Component {
protected:
    void Start() override;
};

}  // namespace tibba
