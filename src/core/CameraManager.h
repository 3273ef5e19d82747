#pragma once

#include "core/Singleton.h"

namespace tibba {

class CameraManager : public Singleton<CameraManager> {
public:
    /// Draws the street and carries the music's audio source.
    Ref<Camera> MainCamera;
};

}  // namespace tibba
