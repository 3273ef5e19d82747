#pragma once

#include <span>

#include "core/Game.h"
#include "progression/Mission.h"

namespace tibba {

struct MissionRow {
    /// Names the mission, and with that the preference that holds its progress.
    int number = 0;
    MissionType type = MissionType::CollectCoins;
    int goal = 0;
    bool oneRun = false;
};

struct MissionSetRow {
    int skipCost = 0;
    std::array<MissionRow, MissionSet::SIZE> missions;
};

/// Every set, in the order of the ladder.
std::span<const MissionSetRow> MissionTable();

}  // namespace tibba
