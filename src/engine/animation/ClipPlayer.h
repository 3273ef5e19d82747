#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Poses an object from one clip, fading over from the pose it had when the clip began.
class ClipPlayer {
public:
    /// The clip may be none, which leaves the object alone.
    void Begin(GameObject& object, ClipPtr clip, float fadeSeconds);
    void Pose(GameObject& object, float fraction, float elapsedSeconds);

private:
    struct Binding {
        const AnimationClip::Track* track;
        Ref<Transform> target;
        Vec4 fadeFrom;
    };

    ClipPtr m_clip;
    std::vector<Binding> m_bindings;
    float m_fadeSeconds = 0;
    float m_elapsed = 0;
};

}  // namespace engine
