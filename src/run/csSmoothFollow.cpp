/*
 * Turns the rig part of the way to its target's yaw each frame, eases its distance, and places it
 * behind and above the target, looking at it.
 */
#include "run/csSmoothFollow.h"

#include "core/GameConstants.h"

namespace tibba {

void csSmoothFollow::LateUpdate() {
    if (!target) return;
    const float wanted = EulerAngles(target->Rotation()).y;
    const float heading = LerpAngle(EulerAngles(transform().Rotation()).y, wanted, rotationDamping * Time::Delta());

    m_Distance = Lerp(m_Distance, TargetDistance, GameConstants::CameraDistanceEndDamping * Time::Delta());
    // The eased distance never exceeds the chase distance.
    m_Distance = std::min(m_Distance, GameConstants::CameraChaseDistance);

    transform().SetPosition(target->Position() - AngleAxis(heading, UP) * FORWARD * m_Distance + UP * height);
    transform().LookAt(target->Position());
}

}  // namespace tibba
