/*
 * Keeps all values in memory and notes which have changed since they were last written. The
 * setters and DeleteKey update both the values and the unsaved changes, and reads look only at the
 * values. Save hands the changes to the file, which exists between Open and Freeze. Without it
 * everything still works in memory.
 */
#include "engine/io/Preferences.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "platform/SaveFile.h"

namespace engine::Preferences {
namespace {

using platform::StoredValue;

// Together with the transparent equal_to, this lets Find look up a string_view without building a
// string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct State : Store<State> {
    std::optional<platform::SaveFile> file;
    std::unordered_map<std::string, StoredValue, TextHash, std::equal_to<>> values;
    platform::StoredChanges unsaved;
    /// So that a full disk is logged once, not at every flush.
    std::string lastFailure;
};

const StoredValue* Find(std::string_view key) {
    const auto& values = State::Instance().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class Kind, class Value>
void Set(std::string_view key, Value value) {
    // Null when the key is missing or holds the other kind, and then the value is written. An
    // equal value of the same kind leaves nothing to save.
    const Kind* current = std::get_if<Kind>(Find(key));
    if (current && *current == value) return;
    State& state = State::Instance();
    const auto entry = state.values.insert_or_assign(std::string(key), Kind(value)).first;
    // One entry per key, so setting 1, 2 and 3 between saves writes just the 3.
    state.unsaved.insert_or_assign(entry->first, entry->second);
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

std::optional<std::string> Describe(std::string_view key) {
    const StoredValue* value = Find(key);
    if (!value) return std::nullopt;
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State::Instance().values) keys.push_back(key);
    // The hash map has no order of its own.
    std::ranges::sort(keys);
    return keys;
}

void DeleteKey(std::string_view key) {
    State& state = State::Instance();
    const std::string name(key);
    // An empty entry marks the key for deletion on disk. A key that was not there leaves no change
    // behind.
    if (state.values.erase(name) != 0) state.unsaved.insert_or_assign(name, std::nullopt);
}

void DeleteAll() {
    // Keys returns a copy, so erasing from the map does not disturb the loop.
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Save() {
    State& state = State::Instance();
    if (state.unsaved.empty() || !state.file) return;
    try {
        state.file->Commit(state.unsaved);
        // Reached only when Commit did not throw; otherwise the changes stay for another try.
        // Clearing the last failure lets the same error be logged again if it returns after a
        // success.
        state.unsaved.clear();
        state.lastFailure.clear();
    } catch (const std::runtime_error& error) {
        if (std::exchange(state.lastFailure, error.what()) != error.what()) Log::Error("{}", error.what());
    }
}

void Open() {
    State& state = State::Instance();
    state.file.emplace(Application::DataDir(), [](const std::string& text) { Log::Warning("{}", text); });
    state.values = {state.file->Values().begin(), state.file->Values().end()};
}

void Freeze() {
    // Values stay readable and can still be set, but Save now returns early.
    State::Instance().file.reset();
}

}  // namespace engine::Preferences
