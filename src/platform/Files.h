#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, making its folder when needed. False on failure.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
