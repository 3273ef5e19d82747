#pragma once

#include <string>

#include "run/stCell.h"

namespace tibba {

/// How an obstacle moves while the hero crosses its cell.
struct SceneryMotion {
    bool IsMoving = false;
    /// On a crossroad it swings instead of sliding.
    bool IsRotating = false;
    /// It moves across the street instead of along it.
    bool IsOnCrossroad = false;
    float OffsetMultiplier = 1;
    Vec3 PositionOffset = {};
    std::string AnimationToPlayOnActivate = {};
    std::string AnimationToPlayOnStart = {};
};

/// Moves an obstacle in step with the hero, so that the two always meet at the middle of the cell.
class GameSceneryObject : public Component, public SceneryMotion {
public:
    CellPtr CurrentCell;
    float Rotation = 0;

    /// Sets a new or reused object up for its cell. It has exactly one of these components afterwards.
    static GameSceneryObject& Place(GameObject& object, CellPtr cell, SceneryMotion motion);

private:
    void Update() override;
    void Begin();
    void UpdatePositionForTime(float progress);

    Ref<Animation> currentAnimation;
    Ref<Transform> m_swingingPart;
};

}  // namespace tibba
