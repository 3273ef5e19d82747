/*
 * Applies a clip's tracks and its script to an object. Begin binds each track to the part it names
 * and records that part's pose; Pose samples the tracks, blends from the recorded pose while the
 * fade lasts and writes the result. The caller keeps the clip's time, while the fade's is summed
 * up here.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Property = AnimationClip::Track::Property;

// All properties travel as a Vec4 so that they share one way of sampling and blending; position
// and scale leave w at 0.
Vec4 Read(const Transform& target, Property property) {
    if (property == Property::Position) return {target.LocalPosition(), 0};
    if (property == Property::Scale) return {target.LocalScale(), 0};
    const Quat rotation = target.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Write(Transform& target, Property property, Vec4 value) {
    if (property == Property::Position) return target.SetLocalPosition(value);
    if (property == Property::Scale) return target.SetLocalScale(Vec3(value));
    // The constructor takes w first, whereas tracks hold it last.
    target.SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
}

}  // namespace

void ClipPlayer::Begin(GameObject& object, ClipPtr clip, float fadeSeconds) {
    m_clip = std::move(clip);
    m_fadeSeconds = fadeSeconds;
    m_elapsed = 0;
    // Bindings point into the tracks of the clip held in m_clip, so they must be rebuilt whenever
    // it changes.
    m_bindings.clear();
    if (!m_clip) return;
    for (const AnimationClip::Track& track : m_clip->tracks) {
        // A track whose part is not found is left out, and the rest still play.
        if (const GameObject* target = object.Find(track.target)) {
            m_bindings.push_back({&track, target->transform(), Read(target->transform(), track.property)});
        }
    }
}

void ClipPlayer::Pose(GameObject& object, float fraction, float elapsedSeconds) {
    if (!m_clip) return;
    m_elapsed += elapsedSeconds;
    for (const Binding& binding : m_bindings) {
        if (!binding.target) continue;
        Vec4 value = binding.track->Sample(fraction * m_clip->seconds);
        // At 0.05 seconds of a 0.15-second fade the pose is a third of the way over. A fade of 0
        // does not get here, so nothing is divided by it.
        if (m_elapsed < m_fadeSeconds) value = binding.track->Blend(binding.fadeFrom, value, m_elapsed / m_fadeSeconds);
        Write(*binding.target, binding.track->property, value);
    }
    // The script may start another clip, which must not destroy it while it runs.
    if (const ClipPtr clip = m_clip; clip->script) clip->script(object, fraction);
}

}  // namespace engine
