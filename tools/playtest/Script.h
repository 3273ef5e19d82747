#pragma once

#include <string_view>

#include "playtest/Session.h"

namespace playtest {

/// Runs a script's commands (see README.md). Throws Failure, which names the line.
void RunScript(Session& session, std::string_view script);

}  // namespace playtest
