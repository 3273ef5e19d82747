/*
 * Loops clips by name: Play hands a clip to the ClipPlayer and restarts the time, and Animate
 * advances it and poses the object. Awake starts the first clip unless another was already played.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {
namespace {
constexpr float FADE_SECONDS = 0.15f;
}

Animation::Animation(std::vector<ClipPtr> clips) : m_clips(std::move(clips)) {
    // With null clips gone, Awake and Find can read a clip's name without a check.
    std::erase(m_clips, nullptr);
}

void Animation::Awake() {
    if (!m_current && !m_clips.empty()) Play(m_clips.front()->name);
}

void Animation::Play(std::string_view name) {
    const ClipPtr clip = Find(name);
    if (!clip || clip == m_current) return;
    m_player.Begin(gameObject(), clip, m_current ? FADE_SECONDS : 0);
    m_current = clip;
    m_seconds = 0;
}

void Animation::Animate() {
    // A clip without length would make the fmod and the division below fail.
    if (!m_current || m_current->seconds <= 0) return;
    // The overshoot is kept: in a clip of 1 second, 0.9 plus 0.3 goes on at 0.2.
    m_seconds = std::fmod(m_seconds + Time::Delta(), m_current->seconds);
    m_player.Pose(gameObject(), m_seconds / m_current->seconds, Time::Delta());
}

ClipPtr Animation::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_clips, name, &AnimationClip::name);
    return found != m_clips.end() ? *found : nullptr;
}

}  // namespace engine
