#pragma once

#include "core/Game.h"

namespace tibba {

/// Keeps a plane facing the main camera.
class BillboardPlane : public Component {
public:
    /// For a plane that lies flat in its own space, rather than standing in x-y.
    bool rotated = true;

protected:
    void Start() override;

private:
    void Update() override;

    Ref<Transform> CameraTransform;
};

/// Gives the camera on its object another camera's rotation and field of view.
class MimicRotation : public Component {
public:
    Ref<Camera> MasterCamera;

protected:
    void Start() override { m_MimicCamera = gameObject().GetComponent<Camera>(); }

private:
    void Update() override;

    Ref<Camera> m_MimicCamera;
};

}  // namespace tibba
