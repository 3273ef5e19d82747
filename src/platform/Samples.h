#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

/// Decoded sound, mono or stereo. What cannot be decoded gives an empty one.
struct Samples {
    int channels = 0;
    int rate = 0;
    /// Interleaved.
    std::vector<short> values;

    static Samples Decode(const std::filesystem::path& file);
    /// The length of a sound without decoding it, or none when the file is missing or damaged.
    static std::optional<float> SecondsOf(const std::filesystem::path& file);
};

}  // namespace platform
