#pragma once

#include <tuple>

#include "core/Singleton.h"
#include "core/prefs/GameSaveEntry.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

/// The save record: the preference values that travel to the cloud saved game as one blob.
class GameSaveData : public Singleton<GameSaveData> {
public:
    /// What the last blobs said of the values that the player is asked to compare; -1 where none did.
    struct ComparisonData {
        int cloudCoins = -1;
        int cloudGems = -1;
        int cloudSkin = -1;
        int cloudTimePlayed = -1;
    };

    /// Values made with the cloud flag read from this record and write to it.
    bool cloudSavesEnabled = false;
    bool cloudSavesLoaded = false;
    /// A blob with at least one entry has been read.
    bool hasCloudData = false;
    bool cloudSaveError = false;
    std::vector<GameSaveEntry> savedData;

    /// Each replaces the first entry of that name in place, or appends one.
    void SaveEntry(const std::string& dataName, const std::string& stringVal);
    void SaveEntry(const std::string& dataName, const char* stringVal) { SaveEntry(dataName, std::string(stringVal)); }
    void SaveEntry(const std::string& dataName, int intVal);
    void SaveEntry(const std::string& dataName, bool boolVal);
    void SaveEntry(const std::string& dataName, DateTime dateTimeVal);

    std::optional<std::string> LoadEntryString(std::string_view dataName) const;
    std::optional<int> LoadEntryInt(std::string_view dataName) const;
    std::optional<bool> LoadEntryBool(std::string_view dataName) const;
    std::optional<DateTime> LoadEntryDateTime(std::string_view dataName) const;

    template <class Pref>
    static void AddLocalPrefEntry(const Pref& pref) {
        std::get<std::vector<Pref>>(Registry::Instance().lists).push_back(pref);
    }
    /// Brings the record's values onto the device.
    void PopulateAllWithCloudData();
    /// Writes the device's values into the record.
    void PopulateAllWithLocalData();
    /// Empties the record and the preference store: every value is back at its default.
    void ClearData();

    std::string SerializeData() const;
    /// Replaces the record. A damaged blob throws std::runtime_error and leaves the record as it was.
    void DeserializeData(std::string_view binaryData);
    const ComparisonData& GetComparisonData() const { return m_comparison; }

private:
    struct Registry : Store<Registry> {
        std::tuple<std::vector<LocalPrefsInt>, std::vector<LocalPrefsBool>, std::vector<LocalPrefsString>,
                   std::vector<LocalPrefsDateTime>, std::vector<LocalPrefsIntScrambled>,
                   std::vector<LocalPrefsBoolScrambled>, std::vector<LocalPrefsStringScrambled>>
            lists;
    };

    void AddOrEditEntry(GameSaveEntry entry);
    void GrabDataForComparison(const GameSaveEntry& entry);

    ComparisonData m_comparison;
};

}  // namespace tibba
