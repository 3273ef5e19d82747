#pragma once

#include <deque>

#include "engine/input/Input.h"

namespace playtest {

enum class Direction { Up, Down, Left, Right };

/// A hand on the virtual device. Gestures wait their turn and reach the game as real touches, one step a frame.
/// Positions are screen pixels.
class Gestures {
public:
    /// The game recognises a swipe in this frame of the gesture; the finger lifts in the next.
    static constexpr int SWIPE_FRAMES = 4;

    void Tap(engine::Vec2 position);
    void DoubleTap();
    void Swipe(Direction direction);
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves);
    /// The accelerometer's x, in g. It holds until the next call.
    void Tilt(float g) { m_tilt = g; }

    bool IsBusy() const { return !m_steps.empty(); }
    /// Drops what is left of the gestures; the device stays tilted.
    void Clear() { m_steps.clear(); }
    /// Called by the session before each frame.
    void FeedFrame();

private:
    std::deque<engine::Touch> m_steps;
    float m_tilt = 0;
};

}  // namespace playtest
