/*
 * Turns taps, swipes and drags into single touch steps and feeds them to the engine's input. Each
 * gesture passes through Drag, which appends to one queue, and FeedFrame takes one step from its
 * front, so gestures asked for together play one after another.
 */
#include "playtest/Gestures.h"

#include "engine/Device.h"
#include "engine/input/InputFeed.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float SWIPE_INCHES = 0.6f;

/// Clear of the buttons of the in-run display, which keep to the edges.
Vec2 RestingPlace() {
    return Screen::Size() * 0.5f;
}

Vec2 UnitVector(Direction direction) {
    // In the order of Direction's enumerators, with y pointing up.
    constexpr Vec2 VECTORS[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return VECTORS[static_cast<int>(direction)];
}

}  // namespace

void Gestures::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void Gestures::DoubleTap() {
    Tap(RestingPlace());
    Tap(RestingPlace());
}

void Gestures::Swipe(Direction direction) {
    const Vec2 stroke = UnitVector(direction) * SWIPE_INCHES * Device::Current().Dpi();
    // With 4 frames this is the touch and 3 moves, at 1/3, 2/3 and all of the stroke, and the lift
    // comes in a fifth frame.
    Drag(RestingPlace(), RestingPlace() + stroke, SWIPE_FRAMES - 1);
}

void Gestures::Drag(Vec2 from, Vec2 to, int moves) {
    m_steps.push_back({.position = from, .phase = TouchPhase::Began});
    for (int move = 1; move <= moves; ++move) {
        m_steps.push_back({.position = Lerp(from, to, static_cast<float>(move) / moves), .phase = TouchPhase::Moved});
    }
    m_steps.push_back({.position = to, .phase = TouchPhase::Ended});
}

void Gestures::FeedFrame() {
    // Comes before the check for an empty queue, so the tilt holds between gestures too.
    InputFeed::SetAcceleration({m_tilt, 0, 0});
    if (m_steps.empty()) return;
    const Touch step = m_steps.front();
    m_steps.pop_front();
    if (step.phase == TouchPhase::Began) InputFeed::TouchDown(step.fingerId, step.position);
    if (step.phase == TouchPhase::Moved) InputFeed::TouchMove(step.fingerId, step.position);
    if (step.phase == TouchPhase::Ended) InputFeed::TouchUp(step.fingerId, step.position);
}

}  // namespace playtest
