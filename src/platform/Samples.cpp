/*
 * Decodes sound files into 16-bit samples, or measures their length from the header. Both ways
 * first apply the same test, so a sound that gives no length gives no samples either.
 */
#include "platform/Samples.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <climits>

namespace platform {
namespace {

constexpr int LONGEST_SECONDS = 600;

bool IsPlayable(const SndfileHandle& sound) {
    // Whole seconds are compared: 599.9 counts as 599 and passes, while 600 does not.
    return sound.error() == 0 && sound.channels() <= 2 && sound.frames() > 0 &&
           sound.frames() / sound.samplerate() < LONGEST_SECONDS;
}

}  // namespace

Samples Samples::Decode(const std::filesystem::path& file) {
    SndfileHandle sound(file.c_str());
    if (!IsPlayable(sound)) return {};
    Samples samples{sound.channels(), sound.samplerate()};
    samples.values.reserve(static_cast<std::size_t>(sound.frames() * sound.channels()));
    // Vorbis overshoots on loud passages, which the library's own conversion would wrap round into clicks.
    std::array<float, 4096> chunk;
    // The chunk size is even, so that each read asks for whole frames in stereo as well as mono.
    while (const sf_count_t count = sound.read(chunk.data(), chunk.size())) {
        // A value of 1.2 is clamped to 1 and becomes 32767, and -1.2 becomes -32767.
        std::transform(chunk.begin(), chunk.begin() + count, std::back_inserter(samples.values),
                       [](float value) { return static_cast<short>(std::clamp(value, -1.0f, 1.0f) * SHRT_MAX); });
    }
    return samples;
}

std::optional<float> Samples::SecondsOf(const std::filesystem::path& file) {
    const SndfileHandle sound(file.c_str());
    if (!IsPlayable(sound)) return std::nullopt;
    return static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
}

}  // namespace platform
