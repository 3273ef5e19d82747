#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// Loops one of a few named clips, without a state machine. It starts with the first.
class Animation : public Component {
public:
    explicit Animation(std::vector<ClipPtr> clips);

    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    /// Nothing changes when that clip is already playing, or unknown.
    void Play(std::string_view name);
    bool IsPlaying(std::string_view name) const { return m_current && m_current->name == name; }

protected:
    void Awake() override;

private:
    void Animate() override;
    ClipPtr Find(std::string_view name) const;

    std::vector<ClipPtr> m_clips;
    ClipPtr m_current;
    ClipPlayer m_player;
    float m_seconds = 0;
};

}  // namespace engine
