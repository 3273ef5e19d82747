#pragma once

#include "core/Game.h"

namespace tibba {

/// The actions that a mission can count.
enum class MissionType {
    CollectCoins,
    RunDistance,
    GainPoints,
    Jumps,
    DoubleJumps,
    HitChavs,
    Resurrections,
    ResurrectionsWithoutUse,
    Slides,
    SpendCoins,
    Powerups,
    PowerupSlowTime,
    PowerupSprint,
    PowerupCoinMultiplier,
    PowerupInvincibility,
    PowerupMagnet,
    CompleteDailyTask,
    RunDistanceAsOtherCharacter,
    MissChavs,
    PlayGame,
    JumpObstacle,
    DuckObstacle,
    Die,
    SetBestScore,
    Boost,
    PickupWithMagnet,
    GainPointsInSingleRun,
};

/// The member's own name, as analytics know it.
std::string MissionTypeName(MissionType type);

/// What the player has to do, without a full stop: "Jump twice", "Collect 2,500 coins".
std::string MissionTaskText(MissionType type, int goal);

}  // namespace tibba
