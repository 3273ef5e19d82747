/*
 * Looks a text resource up by name: an override in the application's configuration wins, and
 * without one the text folder is searched, with failure logged and returned as no value.
 */
#include "engine/io/Resources.h"

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "platform/Files.h"

namespace engine::Resources {

std::optional<std::string> LoadText(std::string_view name) {
    const ApplicationConfig& config = Application::Config();
    const auto replacement = config.resourceOverrides.find(std::string(name));
    if (replacement != config.resourceOverrides.end()) return replacement->second;

    const std::string stem = config.assetDir / "text" / name;
    // The order matters when both files exist: the .json hides the .csv.
    for (const char* extension : {".json", ".csv"}) {
        if (auto text = platform::ReadFile(stem + extension)) return text;
    }
    Log::Error("Cannot read the text resource {}.json (or .csv)", stem);
    return std::nullopt;
}

}  // namespace engine::Resources
