#include "engine/base/Random.h"

#include <random>
#include <vector>

#include "engine/base/Store.h"

namespace engine::Random {
namespace {

// The standard distributions differ between libraries, and a seed must give the same street everywhere.
// NOLINTNEXTLINE(bugprone-random-generator-seed): Seed gives it the game's seed
struct Source : Store<Source> {
    std::mt19937_64 next;
    std::uint64_t seed = 0;
};

int RangeOf(std::mt19937_64& source, int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(source() % count));
}

// The seed sequence mixes the same way in every standard library.
std::mt19937_64 Seeded(std::string_view name) {
    const std::uint64_t seed = Source::Instance().seed;
    std::vector<std::uint32_t> material{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    for (const char letter : name) material.push_back(static_cast<unsigned char>(letter));
    std::seed_seq sequence(material.begin(), material.end());
    return std::mt19937_64(sequence);
}

}  // namespace

void Seed(std::uint64_t seed) {
    Source::Instance().next.seed(seed);
    Source::Instance().seed = seed;
}

int Range(int min, int max) {
    return RangeOf(Source::Instance().next, min, max);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr int STEPS = 1 << 24;
    return static_cast<float>(Range(0, STEPS + 1)) / STEPS;
}

Stream::Stream(std::string_view name) : m_next(Seeded(name)) {}

int Stream::Range(int min, int max) {
    return RangeOf(m_next, min, max);
}

}  // namespace engine::Random
