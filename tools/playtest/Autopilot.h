#pragma once

#include "playtest/Gestures.h"

namespace playtest {

/// Plays a run, tutorial included. It reads the street and the hero, but acts on them only by swipes and tilt. On the
/// way it goes for pick-ups, robots and coins, and takes junctions left and right in turn.
class Autopilot {
public:
    explicit Autopilot(Gestures& gestures) : m_gestures(gestures) {}

    /// Called before each frame. Outside a run it leaves the device alone.
    void Step(bool dodgesRobots);

private:
    void TakeLesson();
    void Swipe();
    void Tilt(float g);

    Gestures& m_gestures;
    bool m_isTilting = false;
    bool m_junctionGoesLeft = false;
};

}  // namespace playtest
