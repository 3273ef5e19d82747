/*
 * Turns the first touch of each frame into swipes, taps and double taps. Update passes the touch
 * to Begin, Move or End by its phase; Move feeds two tracks of different length, and the first of
 * them to show a swipe ends the tracking until the finger lifts. Swipes go out as events, while
 * taps and double taps are kept as flags for others to ask for.
 */
#include "run/InputManager.h"

#include "core/GameData.h"

namespace tibba {
namespace {

constexpr float TAP_TIMEOUT = 0.2f;
constexpr float DOUBLE_TAP_COOLDOWN = 0.5f;
/// Both tracks are judged by a third of their sum, so a long, slow drag counts as much as a short flick.
constexpr float TRACK_DIVISOR = 3;

}  // namespace

void InputManager::Track::Add(Vec2 move) {
    if (IsFull()) return;
    ++moves;
    sum += move;
}

void InputManager::Track::Clear() {
    moves = 0;
    sum = {};
}

void InputManager::Start() {
    // Scales the thresholds to the screen, so a swipe takes the same finger travel: at 800 dpi the
    // 15 pixels become 30.
    const float density = Device::Current().Dpi() / TargetDPI;
    MinXSwipeDelta = DefaultXSwipeDelta * density;
    MinYSwipeDelta = DefaultYSwipeDelta * density;
}

InputManager::Swipe InputManager::DetectSwipe(Vec2 movement) const {
    // Fractions are cut off, so 15.9 does not pass a threshold of 15. Equal sizes are judged as
    // vertical.
    const Vec2 size = glm::trunc(glm::abs(movement));
    if (size.x > size.y) {
        if (size.x > MinXSwipeDelta) return movement.x > 0 ? Swipe::Right : Swipe::Left;
    } else if (size.y > MinYSwipeDelta) {
        return movement.y > 0 ? Swipe::Up : Swipe::Down;
    }
    return Swipe::None;
}

void InputManager::Update() {
    if (m_DoubleTapCountdown > 0) m_DoubleTapCountdown -= Time::Delta();
    if (Input::Touches().empty()) return;

    const Touch touch = Input::Touches().front();
    DetectDoubleTap(touch);
    if (touch.phase == TouchPhase::Began) Begin(touch);
    if (touch.phase == TouchPhase::Moved) Move(touch);
    if (touch.IsOver()) End(touch);
}

void InputManager::DetectDoubleTap(const Touch& touch) {
    // A touch keeps its tap count over several frames; the cooldown stops it from counting again
    // in each of them.
    if (m_DoubleTapCountdown > 0 || touch.tapCount < 2) return;
    m_DoubleTapCountdown = DOUBLE_TAP_COOLDOWN;
    m_HasDoubleTapped = true;
}

void InputManager::Begin(const Touch& touch) {
    fingerDownStart = Time::Now();
    tapped = false;
    prevTouch = touch.position;
    OnTouchBegin(touch);
    m_PositionTrack.Clear();
    m_PositionTrack_Slow.Clear();
}

void InputManager::Move(const Touch& touch) {
    OnTouchMoved(touch);
    const Vec2 move = touch.position - std::exchange(prevTouch, touch.position);
    m_PositionTrack.Add(move);
    m_PositionTrack_Slow.Add(move);
    if (!m_Tracking) return;

    if (m_PositionTrack.IsFull()) {
        Judge(m_PositionTrack);
    } else if (m_PositionTrack_Slow.IsFull()) {
        Judge(m_PositionTrack_Slow);
    }
}

void InputManager::Judge(Track& track) {
    // Sixty pixels to the right give 20, which beats 15 at the reference density.
    const Swipe swipe = DetectSwipe(track.sum / TRACK_DIVISOR);
    track.Clear();
    if (swipe == Swipe::None) return;
    OnTouchSwipe(swipe);
    m_Tracking = false;
}

void InputManager::End(const Touch& touch) {
    OnTouchEnded(touch);
    if (m_Tracking) {
        // The last moves may not fill the track, so they are averaged by their real number; the 1
        // avoids dividing by zero when there were none.
        const Swipe swipe = DetectSwipe(m_PositionTrack.sum / static_cast<float>(std::max(m_PositionTrack.moves, 1)));
        tapped = swipe == Swipe::None && IsTap();
        if (!tapped) OnTouchSwipe(swipe);
    }
    m_Tracking = true;
    m_PositionTrack.sum = {};
}

bool InputManager::IsTap() const {
    return GameData::GameState() == GameState::Playing && !GameData::IsPaused() && !GameData::IsCutscenePlaying() &&
           Time::Now() - fingerDownStart < TAP_TIMEOUT;
}

}  // namespace tibba
