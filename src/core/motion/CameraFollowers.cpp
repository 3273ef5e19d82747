#include "core/motion/CameraFollowers.h"

#include "core/CameraManager.h"

namespace tibba {

void BillboardPlane::Start() {
    CameraTransform = CameraManager::Instance().MainCamera->transform();
}

void BillboardPlane::Update() {
    transform().LookAt(CameraTransform->Position());
    transform().Rotate(AngleAxis(90, rotated ? RIGHT : FORWARD));
}

void MimicRotation::Update() {
    transform().SetRotation(MasterCamera->transform().Rotation());
    m_MimicCamera->fieldOfView = MasterCamera->fieldOfView;
}

}  // namespace tibba
