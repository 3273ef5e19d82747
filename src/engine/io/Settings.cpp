/*
 * Keeps the settings as one flat table of texts, which Text, Flag and List look up by name. Load
 * fills it in layers, where a later value replaces an earlier one: the asset file, the user's file
 * if there is one, then the configuration's overrides. Until Load has run the table is empty.
 */
#include "engine/io/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "engine/base/Strings.h"
#include "platform/Files.h"

namespace engine::Settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct State : Store<State> {
    Values values;
    // Text returns a reference to this for an unknown name, so it has to live as long as the
    // state.
    const std::string none;
};

std::string AsText(const nlohmann::json& value) {
    if (value.is_null()) return {};
    // ["a", "b"] becomes "a,b", which List splits again. An element that is not a string throws,
    // and ReadValues then reports the file as damaged.
    if (value.is_array()) return fmt::format("{}", fmt::join(value.get<std::vector<std::string>>(), ","));
    return value.is_boolean() || value.is_number() ? value.dump() : value.get<std::string>();
}

Values ReadValues(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    try {
        Values values;
        for (const auto& [name, value] : nlohmann::json::parse(*text).get<nlohmann::json::object_t>()) {
            values[name] = AsText(value);
        }
        return values;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("the settings file {} is damaged: {}", file.string(), error.what()));
    }
}

void Overlay(const auto& values) {
    for (const auto& [name, value] : values) {
        // A name that no earlier layer had is still stored, so it can be read; it only earns a
        // warning.
        const bool isNew = State::Instance().values.insert_or_assign(name, value).second;
        if (isNew) Log::Warning("Unknown setting {}", name);
    }
}

}  // namespace

const std::string& Text(std::string_view name) {
    const State& state = State::Instance();
    const auto found = state.values.find(name);
    return found == state.values.end() ? state.none : found->second;
}

bool Flag(std::string_view name) {
    const std::string text = ToLower(Text(name));
    return text == "true" || text == "1" || text == "on" || text == "yes";
}

std::vector<std::string> List(std::string_view name) {
    std::vector<std::string> items;
    for (const std::string& piece : Split(Text(name), ',')) {
        // Blank pieces are dropped: "a,,b" gives "a" and "b", and an empty text gives an empty
        // list.
        if (!Trim(piece).empty()) items.emplace_back(Trim(piece));
    }
    return items;
}

void Load() {
    const ApplicationConfig& config = Application::Config();
    State::Instance().values = ReadValues(config.assetDir / "settings.json");
    std::error_code error;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    if (std::filesystem::exists(config.userSettingsFile, error)) Overlay(ReadValues(config.userSettingsFile));
    Overlay(config.settingOverrides);
}

}  // namespace engine::Settings
