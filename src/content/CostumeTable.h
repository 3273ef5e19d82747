#pragma once

#include <span>

#include "content/CharacterData.h"

namespace tibba {

/// The fixed facts of one costume, from which its CharacterData is filled.
struct CostumeRow {
    enum Flag : unsigned { NONE = 0, FREE = 1, SPECIAL = 2, MONTHLY = 4, TOKENS = 8, V2_CLIPS = 16, MALE = 32 };

    int id;
    std::string_view artName;
    CharacterNames member;
    std::string_view name;
    std::string_view description;
    /// Asked at each population, since some prices are remote values.
    int (*price)();
    SaveType saveType;
    std::string_view unlockKey;
    unsigned flags;
    float menuScale;
    Vec3 wingsOffset;
    Vec3 shieldOffset{0};
    std::optional<Vec3> wingsRotation;
};

/// In id order.
std::span<const CostumeRow> CostumeTable();

}  // namespace tibba
