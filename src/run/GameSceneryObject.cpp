/*
 * Moves an obstacle by the hero's progress through its cell rather than by a clock of its own.
 * Place stores the motion settings and the cell on the component, then runs Begin, which finds the
 * animation and the swinging part and sets the starting pose. After that Update repositions the
 * obstacle only in frames when the hero is in the same cell, so it waits at its starting pose
 * until she enters.
 */
#include "run/GameSceneryObject.h"

#include "core/GameData.h"
#include "core/Markers.h"
#include "core/QFUtility.h"
#include "run/Heading.h"

namespace tibba {
namespace {

constexpr float SWING_DEGREES = 90;

}  // namespace

GameSceneryObject& GameSceneryObject::Place(GameObject& object, CellPtr cell, SceneryMotion motion) {
    auto* scenery = object.GetComponent<GameSceneryObject>();
    if (!scenery) scenery = &object.AddComponent<GameSceneryObject>();
    static_cast<SceneryMotion&>(*scenery) = std::move(motion);
    scenery->CurrentCell = std::move(cell);
    scenery->Begin();
    return *scenery;
}

void GameSceneryObject::Begin() {
    currentAnimation = gameObject().GetComponentInChildren<Animation>();
    Quillfen::Animation::Play(currentAnimation, AnimationToPlayOnStart);

    const auto* marker = gameObject().GetComponentInChildren<DuckJumpObstacle>();
    m_swingingPart = marker ? marker->transform() : transform();
    // A reused object may still hold the angle of its last swing.
    if (marker) m_swingingPart->SetLocalRotation({});
    Rotation = 0;
    if (IsMoving) UpdatePositionForTime(0);
}

void GameSceneryObject::Update() {
    if (IsMoving && CurrentCell == GameData::PlayerCurrentCell()) {
        Quillfen::Animation::Play(currentAnimation, AnimationToPlayOnActivate);
        UpdatePositionForTime(GameData::PlayerTimer());
    }
    if (Rotation != 0) m_swingingPart->SetLocalRotation(Euler(0, 0, Rotation));
}

void GameSceneryObject::UpdatePositionForTime(float progress) {
    const enCellDir direction = CurrentCell->CellDirection;
    // Progress is mirrored, so the obstacle comes towards the hero: at 0 it is half a cell past
    // the centre, at 0.5 on it, at 1 half a cell before it, each times the multiplier.
    const float travel = OffsetInCell(1 - progress) * OffsetMultiplier;
    Vec3 position = CurrentCell->CellPosition;
    if (!IsOnCrossroad) {
        position += Ahead(direction) * travel;
    } else if (IsRotating) {
        Rotation = Lerp(-SWING_DEGREES, SWING_DEGREES, progress);
    } else {
        const Vec3 ahead = Ahead(direction);
        // Swapping x and z turns the heading into the cross street's axis.
        position += Vec3(ahead.z, 0, ahead.x) * travel;
    }
    transform().SetPosition(position + PositionOffset);
}

}  // namespace tibba
