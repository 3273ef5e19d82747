#pragma once

#include <compare>
#include <concepts>
#include <string>

#include "core/Game.h"

namespace tibba {

/// What every kind of preference value has.
class BasePref {
public:
    /// Names the value in the preference store and in the save record alike.
    std::string playerPrefsKey;
    bool useCloudSaves = false;

protected:
    BasePref(std::string_view key, bool scrambled, bool useCloudSaves);
    /// The save record holds this value too.
    bool IsInCloud() const;
};

/// A typed handle on one stored value. It holds no state of its own, so copies, and handles with the same key, always
/// agree. Writing does not flush: see PlayerData::SaveAll.
template <class T, bool SCRAMBLED>
class LocalPref : public BasePref {
    static constexpr bool IS_INT = std::same_as<T, int>;
    static constexpr bool IS_BOOL = std::same_as<T, bool>;
    static constexpr bool IS_TEXT = std::same_as<T, std::string>;

public:
    /// Registers the value with the save record, for good: make each one once.
    LocalPref(std::string_view key, T defaultValue, bool useCloudSaves);

    T Value() const;
    void SetValue(const T& value);

    /// Adds it to the values that the save record passes over. The constructor has already done so.
    void Register() const;
    /// Reads the value and writes it back, which brings a cloud value onto the device.
    void InitialiseValue() { SetValue(Value()); }
    /// Writes the device's own value over the cloud's.
    void PutLocalDataIntoCloudData() { SetValue(LocalValue()); }

    friend bool operator==(const LocalPref& a, const LocalPref& b) { return a.Value() == b.Value(); }
    friend bool operator==(const LocalPref& a, const T& b) { return a.Value() == b; }
    friend auto operator<=>(const LocalPref& a, const LocalPref& b) requires IS_INT { return a.Value() <=> b.Value(); }
    friend auto operator<=>(const LocalPref& a, int b) requires IS_INT { return a.Value() <=> b; }

    // Sums and differences wrap at 32 bits and store nothing.
    int operator+(int other) const requires IS_INT { return WrappingAdd(Value(), other); }
    int operator+(const LocalPref& other) const requires IS_INT { return *this + other.Value(); }
    int operator-(int other) const requires IS_INT { return static_cast<int>(ToLong() - other); }
    int operator-(const LocalPref& other) const requires IS_INT { return *this - other.Value(); }
    friend int operator+(int a, const LocalPref& b) requires IS_INT { return b + a; }
    friend int operator-(int a, const LocalPref& b) requires IS_INT { return static_cast<int>(a - b.ToLong()); }

    LocalPref& operator++() requires IS_INT { return Assign(*this + 1); }
    LocalPref& operator--() requires IS_INT { return Assign(*this - 1); }
    /// Stops at the ends of the range, so that a balance never wraps round.
    LocalPref& operator+=(int amount) requires IS_INT { return Assign(ToInt(static_cast<double>(ToLong() + amount))); }
    LocalPref& operator-=(int amount) requires IS_INT { return Assign(ToInt(static_cast<double>(ToLong() - amount))); }
    /// Appends to the stored text.
    LocalPref& operator+=(const std::string& text) requires IS_TEXT { return Assign(Value() + text); }
    LocalPref& operator+=(const LocalPref& other) requires IS_TEXT { return *this += other.Value(); }

    std::int64_t ToLong() const requires IS_INT { return Value(); }
    std::string ToString() const requires IS_INT { return std::to_string(Value()); }
    std::string ToString() const requires IS_BOOL { return std::string(BoolText(Value())); }
    /// "12,345"
    std::string ToGroupedString() const requires IS_INT { return Grouped(Value()); }

private:
    T LocalValue() const;
    LocalPref& Assign(const T& value) {
        SetValue(value);
        return *this;
    }

    T m_default;
};

using LocalPrefsInt = LocalPref<int, false>;
using LocalPrefsBool = LocalPref<bool, false>;
using LocalPrefsString = LocalPref<std::string, false>;
/// Keeps whole seconds. A stored text that is no date reads as the minimum date, not as the default.
using LocalPrefsDateTime = LocalPref<DateTime, false>;
// These scramble the key; the value is stored plain.
using LocalPrefsIntScrambled = LocalPref<int, true>;
using LocalPrefsBoolScrambled = LocalPref<bool, true>;
using LocalPrefsStringScrambled = LocalPref<std::string, true>;

}  // namespace tibba
