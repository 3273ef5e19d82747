#pragma once

#include <cstdint>

namespace engine {

/// The order in which the creation-time and first-frame calls of one phase are made. Normally that of creation; a test
/// may ask for another to find what depends on it, which nothing in a game may.
struct CallOrder {
    enum class Kind { Creation, Reversed, Shuffled };

    Kind kind = Kind::Creation;
    /// Draws the order when shuffled.
    std::uint64_t seed = 0;
};

}  // namespace engine
