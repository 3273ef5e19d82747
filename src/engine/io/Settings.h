#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The installation's settings: assets/settings.json, then the player's file, then the command line.
/// A name that none of them has reads as empty or false.
namespace engine::Settings {

const std::string& Text(std::string_view name);
bool Flag(std::string_view name);
/// A JSON array of texts, or a comma-separated text.
std::vector<std::string> List(std::string_view name);

/// Called by the application. Throws with the file's name when one is damaged.
void Load();

}  // namespace engine::Settings
