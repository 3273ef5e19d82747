#pragma once

#include <cstdint>
#include <random>
#include <string_view>

/// The game's one source of chance. Visual effects draw from their own, so they never change a run.
namespace engine::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

/// A source of chance of its own, made from the game's seed and a name. What it draws does not depend on how many draws
/// the rest of the game made first, so a draw at start-up is the same whichever component wakes first.
class Stream {
public:
    explicit Stream(std::string_view name);
    /// As Random::Range.
    int Range(int min, int max);

private:
    std::mt19937_64 m_next;
};

}  // namespace engine::Random
