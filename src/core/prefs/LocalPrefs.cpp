/*
 * Reads and writes single typed values, on the device and, where the cloud applies, in the save
 * record too. LocalPref picks a Storage specialisation by type, which supplies the device's format
 * and the lookup in GameSaveData. Reads try the record first and then the device, while writes go
 * to the device first and then to the record, under the same key.
 */
#include "core/prefs/LocalPrefs.h"

#include "core/QFUtility.h"
#include "core/prefs/GameSaveData.h"

namespace tibba {

namespace {

/// How each type of value is kept on the device and found in the save record.
template <class T>
struct Storage;

template <>
struct Storage<int> {
    static int Read(std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); }
    static void Write(std::string_view key, int value) { Preferences::SetInt(key, value); }
    static std::optional<int> Find(std::string_view key) { return GameSaveData::Instance().LoadEntryInt(key); }
};

// Kept as the integer 1 or 0; a stored number other than 1, such as 2, reads as false.
template <>
struct Storage<bool> {
    static bool Read(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) == 1; }
    static void Write(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
    static std::optional<bool> Find(std::string_view key) { return GameSaveData::Instance().LoadEntryBool(key); }
};

template <>
struct Storage<std::string> {
    static std::string Read(std::string_view key, std::string_view fallback) {
        return Preferences::GetString(key, fallback);
    }
    static void Write(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }
    static std::optional<std::string> Find(std::string_view key) {
        std::optional<std::string> text = GameSaveData::Instance().LoadEntryString(key);
        return text == "" ? std::nullopt : text;
    }
};

template <>
struct Storage<DateTime> {
    static DateTime Read(std::string_view key, DateTime fallback) {
        return DateTime::Parse(Preferences::GetString(key, fallback.ToString())).value_or(DateTime::Min());
    }
    static void Write(std::string_view key, DateTime value) { Preferences::SetString(key, value.ToString()); }
    static std::optional<DateTime> Find(std::string_view key) {
        return GameSaveData::Instance().LoadEntryDateTime(key);
    }
};

}  // namespace

BasePref::BasePref(std::string_view key, bool scrambled, bool useCloudSaves)
    : playerPrefsKey(scrambled ? QFUtility::ScrambleStringFlip(key) : std::string(key)), useCloudSaves(useCloudSaves) {}

// Asked again on each read and write, so a change of cloudSavesEnabled takes effect on existing
// handles at once.
bool BasePref::IsInCloud() const {
    return useCloudSaves && GameSaveData::Instance().cloudSavesEnabled;
}

template <class T, bool SCRAMBLED>
LocalPref<T, SCRAMBLED>::LocalPref(std::string_view key, T defaultValue, bool useCloudSaves)
    : BasePref(key, SCRAMBLED, useCloudSaves), m_default(std::move(defaultValue)) {
    // Registers a copy, so the key and the default must be set by now. Copying a handle does not
    // register it again.
    Register();
}

template <class T, bool SCRAMBLED>
void LocalPref<T, SCRAMBLED>::Register() const {
    GameSaveData::AddLocalPrefEntry(*this);
}

template <class T, bool SCRAMBLED>
T LocalPref<T, SCRAMBLED>::Value() const {
    // With 50 in the record and 20 on the device, this gives 50 while the cloud applies and 20
    // otherwise.
    if (IsInCloud()) {
        if (std::optional<T> cloudValue = Storage<T>::Find(playerPrefsKey)) return *std::move(cloudValue);
    }
    return LocalValue();
}

template <class T, bool SCRAMBLED>
void LocalPref<T, SCRAMBLED>::SetValue(const T& value) {
    // The device is written in either case, so the latest value is still there when the cloud is
    // switched off.
    Storage<T>::Write(playerPrefsKey, value);
    if (IsInCloud()) GameSaveData::Instance().SaveEntry(playerPrefsKey, value);
}

template <class T, bool SCRAMBLED>
T LocalPref<T, SCRAMBLED>::LocalValue() const {
    return Storage<T>::Read(playerPrefsKey, m_default);
}

// The member bodies are defined in this file, so a new combination needs a line here, and a vector
// in GameSaveData's Registry for Register to find.
template class LocalPref<int, false>;
template class LocalPref<bool, false>;
template class LocalPref<std::string, false>;
template class LocalPref<DateTime, false>;
template class LocalPref<int, true>;
template class LocalPref<bool, true>;
template class LocalPref<std::string, true>;

}  // namespace tibba
