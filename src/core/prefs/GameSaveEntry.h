#pragma once

#include <limits>
#include <string>

#include "engine/base/DateTime.h"

namespace tibba {

enum class EntryType { STRING, INT, BOOL, DATETIME };

/// One named value of the save record. Only the field of its type is meaningful.
struct GameSaveEntry {
    std::string name;
    EntryType entryType = EntryType::STRING;
    std::string stringValue;
    int intValue = std::numeric_limits<int>::min();
    bool boolValue = false;
    engine::DateTime dateTimeValue;

    bool operator==(const GameSaveEntry&) const = default;
};

}  // namespace tibba
