/*
 * Scrolls by moving the content's anchored y between 0 and Range. Drag and wheel move it at once;
 * LateUpdate measures the finger's speed while it is held, lets the content coast afterwards and
 * then places the thumb. Each move goes through ScrollTo, which clamps it and needs `content` to
 * be set.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float UNITS_PER_NOTCH = 90;
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.05f;
constexpr float SLOWEST = 10;
constexpr float DRAG_SMOOTHING = 20;
constexpr float SHORTEST_THUMB = 0.08f;

}  // namespace

void ScrollRect::SetVerticalPosition(float fraction) {
    m_velocity = 0;
    ScrollTo((1 - fraction) * Range());
}

void ScrollRect::Reveal(const RectTransform& descendant) {
    const Rect view = rectTransform().WorldRect();
    const Rect target = descendant.WorldRect();
    if (view.IsEmpty()) return;
    // Positive scrolls down to a target below the view, negative up to one above it. With a view
    // from 0 to 100, a target from -30 to 10 gives 30, and one from 90 to 130 gives -30. If the
    // target is taller than the view, its top wins.
    const float shift = std::min(std::max(view.min.y - target.min.y, 0.0f), view.max.y - target.max.y);
    m_velocity = 0;
    // Converts the shift from canvas units to the view's own, which differ when it is scaled.
    ScrollTo(Offset() + shift * rectTransform().Size().y / view.Size().y);
}

void ScrollRect::Restyle(WidgetStyle& style) const {
    style.clip = style.clip.Intersection(rectTransform().WorldRect());
}

void ScrollRect::OnPress(Vec2 /*point*/) {
    m_isHeld = true;
    m_velocity = 0;
}

void ScrollRect::OnDrag(Vec2 /*point*/, Vec2 delta) {
    m_draggedThisFrame += delta.y;
    ScrollTo(Offset() + delta.y);
}

void ScrollRect::OnWheel(float notches) {
    m_velocity = 0;
    ScrollTo(Offset() - notches * UNITS_PER_NOTCH);
}

void ScrollRect::OnDisable() {
    m_isHeld = false;
    m_velocity = 0;
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::RealDelta();
    // Taken before the early return, so that it does not count towards a later frame.
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    if (!content || seconds <= 0) return;
    if (m_isHeld) {
        // At 60 frames a second this goes a third of the way to the new speed. A finger that rests
        // before lifting brings it back towards 0, so the content does not fly off.
        m_velocity = Lerp(m_velocity, dragged / seconds, DRAG_SMOOTHING * seconds);
    } else {
        m_velocity = std::abs(m_velocity) > SLOWEST ? m_velocity * std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds) : 0;
    }
    // Called even when nothing moves, to clamp again if the content has shrunk.
    ScrollTo(Offset() + (m_isHeld ? 0 : m_velocity * seconds));
    PlaceThumb();
}

float ScrollRect::Range() const {
    return std::max(0.0f, content->Size().y - rectTransform().Size().y);
}

void ScrollRect::ScrollTo(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(offset, 0.0f, Range())});
}

void ScrollRect::PlaceThumb() const {
    if (!thumb) return;
    thumb->SetActive(Range() > 0);
    if (Range() <= 0) return;
    // A view of 300 on a content of 1200 gives 0.25; scrolled halfway, the thumb spans 0.375 to
    // 0.625.
    const float share = std::max(SHORTEST_THUMB, rectTransform().Size().y / content->Size().y);
    const float top = 1 - (1 - share) * Offset() / Range();
    thumb->SetAnchors({0, top - share}, {1, top});
}

}  // namespace engine
