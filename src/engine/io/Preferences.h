#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The key-value store that survives a restart. Reads come from memory and allocate nothing for an integer; writes
/// reach the disk with Save. Reading a key that holds the other kind gives the default.
namespace engine::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
/// The value of either kind as text.
std::optional<std::string> Describe(std::string_view key);
/// Sorted.
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changed keys in one transaction. A failure is logged and the changes wait for the next call.
void Save();

/// Called by the application. Open throws when another copy of the game uses the data folder. After Freeze nothing more
/// reaches the disk.
void Open();
void Freeze();

}  // namespace engine::Preferences
