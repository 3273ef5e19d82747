#pragma once

#include <cstdint>

/// The game's one source of chance. Visual effects draw from their own, so they never change a run.
namespace engine::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

}  // namespace engine::Random
