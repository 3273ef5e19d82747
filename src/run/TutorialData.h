#pragma once

/// The metres at which the tutorial's text panels come up.
namespace tibba::TutorialData {

inline constexpr int DISTANCE_JUMPING = 50;
inline constexpr int DISTANCE_SLIDING = 125;
inline constexpr int DISTANCE_TURNING = 200;
inline constexpr int DISTANCE_TILTING = 325;
inline constexpr int DISTANCE_BASH_PUNKS = 500;
inline constexpr int DISTANCE_SCORE_MULTIPLIER = 625;

}  // namespace tibba::TutorialData
