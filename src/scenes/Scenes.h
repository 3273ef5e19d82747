#pragma once

#include "core/Game.h"

namespace tibba {

/// The loading scene and the game scene, by index.
std::vector<SceneDefinition> GameScenes();

}  // namespace tibba
