#pragma once

#include <filesystem>

namespace platform {

/// Beside the program, or where `make install` put it. Throws when it is in neither place.
std::filesystem::path AssetFolder();
/// The game's own folders under $XDG_DATA_HOME and $XDG_CONFIG_HOME. They need not exist.
std::filesystem::path DataFolder();
std::filesystem::path ConfigFolder();

}  // namespace platform
