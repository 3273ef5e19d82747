#pragma once

#include "core/Game.h"

namespace tibba {

/// Places the developer components that the setting `developerTools` names; by default none.
void BuildDeveloperTools(GameObject& canvas);

}  // namespace tibba
