#pragma once

#include "core/Game.h"

namespace tibba {

/// Rocks about z, in step with every rocker of the same settings.
class RockMe : public Component {
public:
    float speed = 1;           // degrees a second
    float rotationRange = 15;  // from one end to the other
    float startDelay = 0;

protected:
    void OnEnable() override { StartRoutine(RockObject()); }

private:
    Routine RockObject();
};

/// Pulses between two scales.
class ScaleMe : public Component {
public:
    float speed = 1;  // scale a second
    float minScale = 0.5f;
    float maxScale = 1.2f;
    float startDelay = 0;

protected:
    void OnEnable() override { StartRoutine(ScaleObject()); }

private:
    Routine ScaleObject();
};

/// Bobs around the place it had on its first frame.
class FloatUpDown : public Component {
public:
    float positionAmount = 0;
    float speed = 1;  // radians a second

protected:
    void Start() override { initaPos = transform().LocalPosition(); }

private:
    void Update() override;

    Vec3 initaPos;
    float currentTime = 0;
};

}  // namespace tibba
