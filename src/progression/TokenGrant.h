#pragma once

#include "core/Game.h"

namespace tibba {

/// Gives the player mystery-box tokens: banked under the new token system, otherwise opened at once.
void GrantTokens(int count);

}  // namespace tibba
