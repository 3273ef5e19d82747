/*
 * Fixes the figures by which the street, the hero, the enemies, the coins and the camera are
 * tuned. They are compile-time constants, apart from the slide animation's speed, which is a
 * shared variable. Several of them form ranges or pairs, so a change to one needs a look at its
 * neighbour. The two tutorial streets are arrays of cell types, with the cells in sequence.
 */
#pragma once

#include <array>

#include "core/CellTypes.h"
#include "core/StaticField.h"

/// The tuning of the run. Lengths are world units, distances metres of run, speeds cells a second, times seconds.
namespace tibba::GameConstants {

// Camera.
inline constexpr float CameraStartDamping = 2;
inline constexpr float CameraEndDamping = 6;
inline constexpr float CameraNormalDistance = 0.6f;
inline constexpr float CameraChaseDistance = 1;
inline constexpr float CameraDistanceStartDamping = 100;
inline constexpr float CameraDistanceEndDamping = 6;

// Animation.
inline constexpr float AnimationSpeedRun = 2.75f;
inline constexpr float AnimationSpeedJump = 1;
inline constexpr float AnimationSpeedAttack = 1.5f;

// When each kind of cell first appears.
inline constexpr int DistanceUntilHardLeftRightCells = 1500;
inline constexpr int DistanceUntilSlideCells = 250;
inline constexpr int DistanceUntilCornerCells = 750;
inline constexpr int DistanceUntilSlideJumpCells = 875;
inline constexpr int DistanceUntilJunctionCells = 1000;
inline constexpr int DistanceUntilLeftRightCells = 1000;
inline constexpr int DistanceUntilDinosaurCells = 1250;

// Enemies.
inline constexpr float ChavAttackDistance = 0.75f;
inline constexpr float ChavTileChance = 0.2f;
// Where a figure comes in two forms, as here, for the coins and for the tilt range, the Lean one
// is the wider.
inline constexpr float LeanChavMaxWidth = 0.4f;
inline constexpr float ChavMaxWidth = 0.2f;
inline constexpr int ChavNumTilesToSpawn = 5;

// Coins. The two integer chances are percentages.
inline constexpr float CoinHeight = 0.05f;
inline constexpr float LeanCoinWidth = 0.24f;
inline constexpr float CoinWidth = 0.18f;
inline constexpr float CoinHeightRange = 0.075f;
inline constexpr float CoinHeightCurve = 10;
inline constexpr float CoinHeightOffset = 0;
inline constexpr float CoinHeightMultiplier = 0.3f;
inline constexpr float CoinSinMultiplier = 3;
inline constexpr float CoinNumberPerSpawn = 10;
// The float chances are fractions of 1, unlike the integer ones below: 0.25 here is a quarter,
// while 15 there means 0.15.
inline constexpr float CoinSpawnChance = 0.25f;
inline constexpr float CoinDualLaneChance = 0.35f;
inline constexpr float CoinDiagonalChance = 0;
inline constexpr float GemToCoinRatio = 50;
inline constexpr int DoubleCoinChance = 15;
inline constexpr int TripleCoinChance = 15;
inline constexpr int CoinNumberPerLaneSpawn = 10;
inline constexpr int CoinsSpawnedUntilDualLanes = 500;
inline constexpr int CoinNumberPerDiagonalSpawn = 10;
inline constexpr int CoinsSpawnedUntilDiagonal = 300;

// Pick-ups and resurrection.
inline constexpr float SprintSpeed = 4;
inline constexpr float PowerupChance = 0.15f;
inline constexpr float PowerupMinSpeed = 0.4f;
inline constexpr float PowerupSpeedAdjustRateSlow = 0.8f;
inline constexpr float PowerupSpeedAdjustRateFast = 0.3f;
inline constexpr float PowerupMaxSpeed = 2;
inline constexpr float PowerupHeight = 0.3f;
inline constexpr float ResurrectionTime = 29;
inline constexpr float PickupDistance = 0.1f;
inline constexpr float ResurrectionTimeout = 4;
inline constexpr float PickupDistanceY = 0.15f;

// The hero. The obstacle timers are fractions of a cell.
inline constexpr float PlayerFlyingHeight = 0.25f;
inline constexpr float LeanTiltRange = 0.27f;
inline constexpr float TiltRange = 0.175f;
inline constexpr float LeanTiltSpeed = 0.1f;
inline constexpr float TiltSpeed = 3;
inline constexpr float TiltSpeedIncrease = 0.1f;
inline constexpr float TiltLerpSpeed = 1.5f;
// From SpeedStart to MaxSpeed is 0.6, or 300 of these steps.
inline constexpr float SpeedIncrease = 0.002f;
inline constexpr float PlayerJumpGravity = -22;
// Has to stay between MinSpeed and MaxSpeed, now 0.6 and 1.25.
inline constexpr float SpeedStart = 0.65f;
inline constexpr float PlayerJumpForce = 8;
inline constexpr float MinSpeed = 0.6f;
inline constexpr float PlayerJumpVisualMultiplier = 0.2f;
inline constexpr float MaxSpeed = 1.25f;
inline constexpr float PlayerBaseHeight = 0;
// Together with the maximum this brackets the middle of the cell. The window is 0.02 of a cell,
// which at MaxSpeed lasts 0.02 / 1.25 = 0.016 seconds. Moving one end alone shifts its centre away
// from 0.5.
inline constexpr float ObstacleJumpMinTimer = 0.49f;
inline constexpr float ObstacleJumpMaxTimer = 0.51f;

// The street.
inline constexpr float CellSpacing = 6;
inline constexpr float ScenerySpawnRate = 0.9f;
inline constexpr float TileBaseHeightRuin = -0.1f;
inline constexpr float TileBaseHeightBridge = 0.65f;
inline constexpr float ChanceOfHardLeftRightCell = 0.2f;
inline constexpr float CullingDistance = 10;
inline constexpr int DistancePerTile = 25;
inline constexpr int DistanceToDisplayCounter = 250;
inline constexpr int MaxCells = 6;
/// The highest level that the shop sells.
inline constexpr int UpgradeMaxLevel = 7;

/// Set from the costume when the hero is made.
inline float& AnimationSpeedSlide() {
    // Handed out by reference so that it can be assigned; 1 holds until then.
    return StaticField([] { return 1.0f; });
}

/// The tutorial's street.
inline constexpr auto TutorialCellsWithCorners = [] {
    using enum enCellType;
    // The array takes its length, 27, from this list. Plain Run cells separate one kind of
    // obstacle from the next, and the left corner is followed by a right one, so the turns come in
    // opposite pairs.
    return std::array{Run,        Run, Run,         JumpObstacle, Run,      Run,       DuckObstacle, Run, Run,
                      CornerLeft, Run, CornerRight, Run,          Run,      LedgeLeft, Run,          Run, LedgeRight,
                      Run,        Run, ChavBash,    ChavBash,     ChavBash, ChavBash,  Run,          Run, Run};
}();

/// A tutorial street that never turns.
inline constexpr auto TutorialCells = [] {
    using enum enCellType;
    // With 31 cells this array has a different type from the one with corners, so a choice between
    // the two at run time needs a span or a pair of iterators. DuckJump closes both the jumping
    // and the ducking stretch.
    return std::array{Run,        Run,          ChavBash,  ChavBash,     ChavBash, ChavBash,   Run,
                      Run,        JumpObstacle, Run,       JumpObstacle, Run,      DuckJump,   Run,
                      Run,        DuckObstacle, Run,       DuckObstacle, Run,      DuckJump,   Run,
                      Run,        LedgeLeft,    LedgeLeft, LedgeLeft,    Run,      LedgeRight, LedgeRight,
                      LedgeRight, Run,          Run};
}();

}  // namespace tibba::GameConstants
