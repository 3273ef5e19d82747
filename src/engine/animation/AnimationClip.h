#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

/// A movement: keyed tracks from a model, or a script.
struct AnimationClip {
    /// Poses the animated object for a fraction of the clip, 0 to 1.
    using Script = std::function<void(GameObject& object, float fraction)>;

    struct Track {
        enum class Property { Position, Rotation, Scale };

        std::string target;  // the name of a descendant of the animated object
        Property property = Property::Position;
        std::vector<float> times;
        std::vector<Vec4> values;  // one for each time, and at least one; rotations are x, y, z, w

        Vec4 Sample(float time) const;
        Vec4 Blend(Vec4 from, Vec4 to, float fraction) const;
    };

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
    Script script;
};
using ClipPtr = std::shared_ptr<const AnimationClip>;

ClipPtr ScriptedClip(float seconds, AnimationClip::Script script);

}  // namespace engine
