/*
 * Turns save entries into bytes and back. Write puts the count first and then the entries in
 * order; Reader takes bytes from the front of m_rest, so ReadCount must come before the ReadEntry
 * calls. The small readers return nullopt when the bytes run out, and ReadEntry and RequireValue
 * turn that into an exception. The blob carries no version, so both directions must change
 * together.
 */
#include "core/prefs/SaveBlob.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tibba::SaveBlob {
namespace {

// inBlob is part of the saved format, so a changed spelling makes existing blobs fail in
// ReadEntry; inLog goes to the complaint.
struct TypeNames {
    std::string_view inBlob;
    std::string_view inLog;
};
/// Indexed by EntryType.
constexpr std::array<TypeNames, 4> TYPES{
    {{"STRING", "string"}, {"INT", "int32"}, {"BOOL", "bool"}, {"DATETIME", "DateTime"}}};

constexpr int INT_BYTES = 4;
constexpr int GROUP_BITS = 7;
// Five groups of 7 bits hold 35 bits, enough for a 32-bit length.
constexpr int MOST_GROUPS = 5;
// The high bit of a length byte, 128: another group follows.
constexpr unsigned MORE_GROUPS = 1U << GROUP_BITS;

const TypeNames& NamesOf(EntryType type) {
    return TYPES.at(static_cast<std::size_t>(type));
}

void WriteInt(std::string& bytes, int value) {
    for (int i = 0; i < INT_BYTES; ++i) bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// A length of 300 takes two bytes: 172, which is its low 7 bits, 44, plus 128, and then 2.
// ReadText reverses this as 44 + 2 * 128.
void WriteText(std::string& bytes, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= MORE_GROUPS; length >>= GROUP_BITS) bytes += static_cast<char>(length | MORE_GROUPS);
    bytes += static_cast<char>(length);
    bytes += text;
}

void WriteValue(std::string& bytes, const GameSaveEntry& entry) {
    switch (entry.entryType) {
        case EntryType::STRING:
            return WriteText(bytes, entry.stringValue);
        case EntryType::INT:
            return WriteInt(bytes, entry.intValue);
        case EntryType::BOOL:
            return bytes.push_back(entry.boolValue ? '\1' : '\0');
        case EntryType::DATETIME:
            return WriteText(bytes, entry.dateTimeValue.ToString());
    }
}

}  // namespace

std::string Write(std::span<const GameSaveEntry> entries) {
    std::string bytes;
    WriteInt(bytes, static_cast<int>(entries.size()));
    for (const GameSaveEntry& entry : entries) {
        WriteText(bytes, entry.name);
        WriteText(bytes, NamesOf(entry.entryType).inBlob);
        WriteValue(bytes, entry);
    }
    return bytes;
}

GameSaveEntry Reader::ReadEntry() {
    const std::optional<std::string_view> name = ReadText();
    const std::optional<std::string_view> typeName = ReadText();
    if (!name || !typeName) throw std::runtime_error("The saved game ends before its last entry");
    const auto* type = std::ranges::find(TYPES, *typeName, &TypeNames::inBlob);
    if (type == TYPES.end()) throw std::runtime_error("The saved game holds an entry of an unknown type");

    // The position in TYPES is the enum value, so both must keep the same order.
    GameSaveEntry entry{.name = std::string(*name), .entryType = static_cast<EntryType>(type - TYPES.begin())};
    ReadValue(entry);
    return entry;
}

void Reader::ReadValue(GameSaveEntry& entry) {
    const EntryType type = entry.entryType;
    switch (type) {
        case EntryType::STRING:
            entry.stringValue = RequireValue(ReadText(), type);
            break;
        case EntryType::INT:
            entry.intValue = RequireValue(ReadInt(), type);
            break;
        case EntryType::BOOL:
            entry.boolValue = RequireValue(Take(1), type)[0] != 0;
            break;
        case EntryType::DATETIME: {
            const auto date = engine::DateTime::Parse(RequireValue(ReadText(), type));
            // The text was read whole, so the reader already stands at the next entry and can go
            // on.
            if (!date) m_complain(NamesOf(type).inLog);
            entry.dateTimeValue = date.value_or(engine::DateTime::Min());
            break;
        }
    }
}

template <class T>
T Reader::RequireValue(std::optional<T> value, EntryType type) const {
    if (value) return *value;
    m_complain(NamesOf(type).inLog);
    throw std::runtime_error("The saved game ends inside a value");
}

std::optional<std::string_view> Reader::Take(std::uint64_t count) {
    // Nothing is consumed on failure. The count is 64 bits wide, so an oversized length is caught
    // here instead of being cut to a small one.
    if (count > m_rest.size()) return std::nullopt;
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

std::optional<int> Reader::ReadInt() {
    const auto bytes = Take(INT_BYTES);
    if (!bytes) return std::nullopt;
    std::uint32_t value = 0;
    // The cast to an unsigned byte stops a negative char from being sign-extended over the higher
    // bytes.
    for (int i = 0; i < INT_BYTES; ++i) value |= std::uint32_t{static_cast<std::uint8_t>((*bytes)[i])} << (8 * i);
    return static_cast<int>(value);
}

std::optional<std::string_view> Reader::ReadText() {
    std::uint64_t length = 0;
    for (int group = 0; group < MOST_GROUPS; ++group) {
        const auto next = Take(1);
        if (!next) break;
        const auto byte = static_cast<std::uint8_t>(next->front());
        length |= std::uint64_t{byte % MORE_GROUPS} << (GROUP_BITS * group);
        if (byte < MORE_GROUPS) return Take(length);
    }
    // Reached when the bytes run out within the length, or when the fifth group still says that
    // more follow.
    return std::nullopt;
}

}  // namespace tibba::SaveBlob
