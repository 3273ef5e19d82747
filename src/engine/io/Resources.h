#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Resources {

/// The text of assets/text/<name>.json or .csv, for a name such as "Keys" or "MysteryBoxes/Rare".
/// A missing one is logged with its path.
std::optional<std::string> LoadText(std::string_view name);

}  // namespace engine::Resources
