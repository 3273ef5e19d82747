#pragma once

// Every header of the game starts from here: the engine's names, inside the game's namespace.

#include <fmt/format.h>

#include "engine/Engine.h"

namespace tibba {
using namespace engine;
}
