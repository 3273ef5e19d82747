#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Random input and device changes for that long; then the way back to the main menu, by input alone. The same seed
/// gives the same mischief. Throws Failure, with the last things done, on a logged exception or when there is no way
/// back.
void RunMonkey(Session& session, float seconds);

}  // namespace playtest
