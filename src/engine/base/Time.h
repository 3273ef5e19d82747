#pragma once

#include <cstdint>

/// Game time, in seconds. It stands still within a frame. For the calendar see DateTime.
namespace engine::Time {

inline constexpr float FIXED_STEP = 1.0f / 60;
inline constexpr float LONGEST_FRAME = 0.25f;

/// The scaled length of this frame.
float Delta();
/// Scaled time since the application started.
double Now();
/// The same two without the time scale.
float RealDelta();
double RealNow();

float Scale();
void SetScale(float scale);
std::uint64_t Frame();

/// Called by the application at the start of each frame.
void Advance(float seconds);

}  // namespace engine::Time
