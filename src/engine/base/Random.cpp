#include "engine/base/Random.h"

#include <random>

#include "engine/base/Store.h"

namespace engine::Random {
namespace {

// The standard distributions differ between libraries, and a seed must give the same street everywhere.
// NOLINTNEXTLINE(bugprone-random-generator-seed): Seed gives it the game's seed
struct Source : Store<Source> {
    std::mt19937_64 next;
};

}  // namespace

void Seed(std::uint64_t seed) {
    Source::Instance().next.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Source::Instance().next() % count));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr int STEPS = 1 << 24;
    return static_cast<float>(Range(0, STEPS + 1)) / STEPS;
}

}  // namespace engine::Random
