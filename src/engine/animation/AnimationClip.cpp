#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

Vec4 AnimationClip::Track::Sample(float time) const {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    return Blend(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

Vec4 AnimationClip::Track::Blend(Vec4 from, Vec4 to, float fraction) const {
    // A rotation and its negative are the same pose; the nearer one is the short way round.
    return Lerp(from, property == Property::Rotation && glm::dot(from, to) < 0 ? -to : to, fraction);
}

ClipPtr ScriptedClip(float seconds, AnimationClip::Script script) {
    return std::make_shared<AnimationClip>(AnimationClip{.seconds = seconds, .script = std::move(script)});
}

}  // namespace engine
