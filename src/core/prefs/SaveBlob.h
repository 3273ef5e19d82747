#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/prefs/GameSaveEntry.h"

/// The save record as bytes: a count, then each entry's name, the name of its type, and its value. Integers are 32-bit
/// little-endian, a flag is one byte, and a text (a date is one too) follows its length in 7-bit groups.
namespace tibba::SaveBlob {

std::string Write(std::span<const GameSaveEntry> entries);

/// Trusts nothing in the bytes, which must outlive it.
class Reader {
public:
    /// Is told the type of a value that cannot be read: "string", "int32", "bool" or "DateTime".
    using Complaint = std::function<void(std::string_view type)>;

    Reader(std::string_view bytes, Complaint complain) : m_rest(bytes), m_complain(std::move(complain)) {}

    /// None when the blob is too short to have one.
    std::optional<int> ReadCount() { return ReadInt(); }
    /// Throws std::runtime_error for a damaged or cut-off entry. A date that is merely unreadable is complained of and
    /// becomes the minimum date.
    GameSaveEntry ReadEntry();

private:
    std::optional<std::string_view> Take(std::uint64_t count);
    std::optional<int> ReadInt();
    std::optional<std::string_view> ReadText();
    void ReadValue(GameSaveEntry& entry);
    template <class T>
    T RequireValue(std::optional<T> value, EntryType type) const;

    std::string_view m_rest;
    Complaint m_complain;
};

}  // namespace tibba::SaveBlob
