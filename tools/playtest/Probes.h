#pragma once

#include <string>
#include <string_view>

#include "playtest/Session.h"

namespace playtest {

/// The value of a probe such as "menu" or "text:MenuMain.scoreText" (see README.md). Throws Failure for an unknown one.
std::string ReadProbe(const Session& session, std::string_view probe);

/// The key that a script's "KEY" or "scrambled:KEY" stands for.
std::string PreferenceKey(std::string_view key);

}  // namespace playtest
