/*
 * Keeps named values in savedData, turns them into a blob and back, and carries them between that
 * record and the device's preference store. Values enter through the SaveEntry overloads or
 * DeserializeData. The Populate methods walk the handles in Registry, whose SetValue calls come
 * back here through SaveEntry while the cloud is on. Reading a blob does not touch the device:
 * PopulateAllWithCloudData must follow for that.
 */
#include "core/prefs/GameSaveData.h"

#include <algorithm>

#include "core/QFUtility.h"
#include "core/prefs/SaveBlob.h"
#include "services/AnalyticsManager.h"
#include "services/CrashReporter.h"

namespace tibba {

namespace {

// Returns the field of the first entry of that name without comparing its type, so a name saved as
// text gives numeric_limits<int>::min() when asked for as an int.
template <class T>
std::optional<T> LoadField(const std::vector<GameSaveEntry>& entries, std::string_view name, T GameSaveEntry::*field) {
    const auto entry = std::ranges::find(entries, name, &GameSaveEntry::name);
    if (entry == entries.end()) return std::nullopt;
    return (*entry).*field;
}

// Unpacks the tuple and visits its vectors in declared order. Handles go by reference, as the
// visitors call non-const methods.
template <class Lists, class Visitor>
void ForEachPref(Lists& lists, Visitor visit) {
    std::apply([&](auto&... list) { (std::ranges::for_each(list, visit), ...); }, lists);
}

void ReportUnreadableValue(std::string_view type) {
    const std::string line = fmt::format("DeserializeData failed to read {}", type);
    CrashReporter::Log(line);
    Log::Error("{}", line);
}

}  // namespace

void GameSaveData::SaveEntry(const std::string& dataName, const std::string& stringVal) {
    AddOrEditEntry({.name = dataName, .entryType = EntryType::STRING, .stringValue = stringVal});
}

void GameSaveData::SaveEntry(const std::string& dataName, int intVal) {
    AddOrEditEntry({.name = dataName, .entryType = EntryType::INT, .intValue = intVal});
}

void GameSaveData::SaveEntry(const std::string& dataName, bool boolVal) {
    AddOrEditEntry({.name = dataName, .entryType = EntryType::BOOL, .boolValue = boolVal});
}

void GameSaveData::SaveEntry(const std::string& dataName, DateTime dateTimeVal) {
    // Whole seconds, as on the device and in the blob.
    const DateTime rounded = dateTimeVal.Date().AddSeconds(std::floor(dateTimeVal.TimeOfDay().TotalSeconds()));
    AddOrEditEntry({.name = dataName, .entryType = EntryType::DATETIME, .dateTimeValue = rounded});
}

// Replaces the whole entry, so its type may change and the fields that the new value does not set
// are back at their defaults.
void GameSaveData::AddOrEditEntry(GameSaveEntry entry) {
    const auto existing = std::ranges::find(savedData, entry.name, &GameSaveEntry::name);
    if (existing == savedData.end()) {
        savedData.push_back(std::move(entry));
    } else {
        *existing = std::move(entry);
    }
}

std::optional<std::string> GameSaveData::LoadEntryString(std::string_view dataName) const {
    return LoadField(savedData, dataName, &GameSaveEntry::stringValue);
}

std::optional<int> GameSaveData::LoadEntryInt(std::string_view dataName) const {
    return LoadField(savedData, dataName, &GameSaveEntry::intValue);
}

std::optional<bool> GameSaveData::LoadEntryBool(std::string_view dataName) const {
    return LoadField(savedData, dataName, &GameSaveEntry::boolValue);
}

std::optional<DateTime> GameSaveData::LoadEntryDateTime(std::string_view dataName) const {
    return LoadField(savedData, dataName, &GameSaveEntry::dateTimeValue);
}

void GameSaveData::PopulateAllWithCloudData() {
    Log::Info("CLOUD SAVES: Loading all prefs");
    // A handle without an entry falls back to the device's value or its default, and writing that
    // back adds the entry if the handle is in the cloud.
    ForEachPref(Registry::Instance().lists, [](auto& pref) { pref.InitialiseValue(); });
    Log::Info("CLOUD SAVE: Finished LoadAllPrefs");
}

void GameSaveData::PopulateAllWithLocalData() {
    Log::Info("CLOUD SAVES: Loading all prefs");
    ForEachPref(Registry::Instance().lists, [](auto& pref) { pref.PutLocalDataIntoCloudData(); });
}

void GameSaveData::ClearData() {
    savedData.clear();
    Preferences::DeleteAll();
    // Both stores must be empty by now, or Value would find an old value and write it back.
    PopulateAllWithCloudData();
}

std::string GameSaveData::SerializeData() const {
    return SaveBlob::Write(savedData);
}

void GameSaveData::DeserializeData(std::string_view binaryData) {
    Log::Info("CLOUD SAVES: Deserilising data");
    SaveBlob::Reader reader(binaryData, ReportUnreadableValue);
    const std::optional<int> storedCount = reader.ReadCount();
    if (!storedCount)
        PluginInterface::AnalyticsManager::LogEvent("DeserializeDataFailure", "ReadInt32Fail", "ReadInt32Fail");
    // Without a count, -1 keeps the loop from running, and the record ends up empty without a
    // throw.
    const int count = storedCount.value_or(-1);
    Log::Info("CLOUD SAVES: numberOfEntries: {}", count);

    // The count is not trusted, so nothing is reserved for it.
    std::vector<GameSaveEntry> entries;
    while (std::ssize(entries) < count) GrabDataForComparison(entries.emplace_back(reader.ReadEntry()));

    // ReadEntry may throw, so the record and the flags change after the last entry has been read;
    // m_comparison, however, is filled entry by entry.
    savedData = std::move(entries);
    if (!savedData.empty()) hasCloudData = true;
    cloudSavesLoaded = true;
    Log::Info("CLOUD SAVE: Finished loading");
}

void GameSaveData::GrabDataForComparison(const GameSaveEntry& entry) {
    if (entry.name == "Coins") m_comparison.cloudCoins = entry.intValue;
    // Scrambled handles save under the scrambled key, so the name goes through the same function
    // as in BasePref.
    if (entry.name == QFUtility::ScrambleStringFlip("GemValue")) m_comparison.cloudGems = entry.intValue;
    if (entry.name == "SkinSelected") m_comparison.cloudSkin = entry.intValue;
    if (entry.name == "TotalPlayTime") m_comparison.cloudTimePlayed = entry.intValue;
}

}  // namespace tibba
