#pragma once

#include "core/Game.h"

// Components without behaviour, which only label an object.
namespace tibba {

/// Where the camera sits during the opening cut-scene.
class CameraAttachment : public Component {};

/// The part of a scenery object that swings.
class DuckJumpObstacle : public Component {};

/// A short-lived particle effect.
class PEDestoryTimed : public Component {};

}  // namespace tibba
