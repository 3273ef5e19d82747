#pragma once

#include "core/Game.h"

namespace tibba {

/// Makes the follow rig with the main camera below it, and returns the animator that moves the camera within the rig.
Animator& BuildCameraRig();

}  // namespace tibba
