/*
 * Collects input as it arrives and releases it frame by frame. The InputFeed functions queue
 * touches, keys and wheel turns, BeginFrame moves them into the state that Input reads, and that
 * state then holds until the next BeginFrame. A touch shows one phase per frame, so changes that
 * would hide a phase wait in the queue. Acceleration and hover skip the queue and simply keep
 * their latest value.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/base/Store.h"
#include "engine/base/Time.h"
#include "engine/input/InputFeed.h"

namespace engine {
namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.35;
constexpr float TAP_REACH_INCHES = 0.2f;

struct InputState : Store<InputState> {
    /// What was fed since the last frame, or had to wait.
    std::vector<Touch> fedTouches;
    std::vector<Key> fedKeys;
    float fedWheel = 0;

    std::vector<Touch> touches;
    std::vector<Key> keys;
    float wheel = 0;
    Vec3 acceleration;
    std::optional<Vec2> hover;

    struct {
        Vec2 position;
        double time = 0;
        int count = 0;
    } lastTap;

    bool IsNearLastTap(Vec2 position) const {
        // The reach is a physical length: at 160 dots per inch it is 32 pixels.
        return glm::distance(position, lastTap.position) <= TAP_REACH_INCHES * Device::Current().Dpi();
    }

    // Counts taps in a row, whichever finger makes them. The time runs from one touch's beginning
    // to the next, so three quick taps on a spot count 1, 2, 3, and a late or distant one starts
    // again at 1.
    void Begin(Touch touch) {
        const bool repeats = Time::RealNow() - lastTap.time <= DOUBLE_TAP_SECONDS && IsNearLastTap(touch.position);
        touch.tapCount = repeats ? lastTap.count + 1 : 1;
        lastTap = {touch.position, Time::RealNow(), touch.tapCount};
        touches.push_back(touch);
    }

    /// False when the finger already has something else to show in this frame.
    bool Apply(const Touch& change) {
        const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // A move or release of an unknown finger is used up without effect, for instance after
            // its touch was cancelled.
            if (change.phase == TouchPhase::Began) Begin(change);
            return true;
        }
        const bool keepsMoving = touch->phase == TouchPhase::Moved && change.phase == TouchPhase::Moved;
        // Moves within a frame fold into one with the last position. Anything else waits until the
        // phase on show has had its frame.
        if (touch->phase != TouchPhase::Stationary && !keepsMoving) return false;
        if (change.phase == TouchPhase::Began) {
            // The release went missing: end the old touch first.
            touch->phase = TouchPhase::Canceled;
            // The new touch stays queued. The next frame removes the cancelled one and then begins
            // it.
            return false;
        }
        touch->phase = change.phase;
        if (change.phase != TouchPhase::Canceled) touch->position = change.position;
        if (!IsNearLastTap(touch->position)) lastTap.count = 0;  // a swipe is no tap
        return true;
    }

    // Finished touches go first, having been shown for a frame, and the rest become Stationary so
    // that Apply can tell who has changed in this frame. A press and release fed together show as
    // Began now and Ended in the next frame.
    void AdvanceTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
        for (const Touch& change : std::exchange(fedTouches, {})) {
            // Once a change of a finger is held back, its later ones must wait as well, or a
            // release could overtake the move before it.
            const bool isBehind = std::ranges::count(fedTouches, change.fingerId, &Touch::fingerId) > 0;
            if (isBehind || !Apply(change)) fedTouches.push_back(change);
        }
    }
};

InputState& State() {
    return InputState::Instance();
}

void Feed(int fingerId, Vec2 position, TouchPhase phase) {
    State().fedTouches.push_back({.fingerId = fingerId, .position = position, .phase = phase});
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::PointerWentDown() {
    return std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

bool Input::KeyWentDown(Key key) {
    return std::ranges::count(State().keys, key) > 0;
}

Vec3 Input::Acceleration() {
    return State().acceleration;
}

void InputFeed::TouchDown(int fingerId, Vec2 position) {
    Feed(fingerId, position, TouchPhase::Began);
}

void InputFeed::TouchMove(int fingerId, Vec2 position) {
    Feed(fingerId, position, TouchPhase::Moved);
}

void InputFeed::TouchUp(int fingerId, Vec2 position) {
    Feed(fingerId, position, TouchPhase::Ended);
}

void InputFeed::CancelTouches() {
    // Queued changes are dropped first, or a waiting press would still begin, and a waiting
    // release would end as a click.
    State().fedTouches.clear();
    for (const Touch& touch : State().touches) Feed(touch.fingerId, touch.position, TouchPhase::Canceled);
}

void InputFeed::KeyDown(Key key) {
    State().fedKeys.push_back(key);
}

void InputFeed::SetAcceleration(Vec3 acceleration) {
    State().acceleration = acceleration;
}

void InputFeed::SetHover(std::optional<Vec2> position) {
    State().hover = position;
}

void InputFeed::Wheel(float notches) {
    State().fedWheel += notches;
}

void InputFeed::BeginFrame() {
    InputState& state = State();
    state.AdvanceTouches();
    state.keys = std::exchange(state.fedKeys, {});
    state.wheel = std::exchange(state.fedWheel, 0);
}

std::optional<Vec2> InputFeed::Hover() {
    return State().hover;
}

float InputFeed::WheelThisFrame() {
    return State().wheel;
}

}  // namespace engine
