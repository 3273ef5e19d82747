/*
 * Turns a Placement into a local position and a rectangle around the pivot. The setters change the
 * placement and then call Relayout, which reads the parent's rectangle and passes a change of its
 * own on to child widgets.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

void RectTransform::SetPlacement(const Placement& placement) {
    m_placement = placement;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_placement.position, position) != position) Relayout();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(m_placement.sizeDelta, sizeDelta) != sizeDelta) Relayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_placement.anchorMin = min;
    m_placement.anchorMax = max;
    Relayout();
}

// With offsets 10 and 110 and a pivot of 0.5, the size delta is 100 and the position 60, from
// which OffsetMin gets 10 back.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_placement.sizeDelta = max - min;
    m_placement.position = min + m_placement.sizeDelta * m_placement.pivot;
    Relayout();
}

Rect RectTransform::WorldRect() const {
    return TransformRect(LocalToWorld(), m_rect);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // Keeps the placement in step, or the next Relayout would undo the move. It needs the old
    // position, so it comes before the base call.
    m_placement.position += Vec2(position - LocalPosition());
    Transform::SetLocalPosition(position);
}

void RectTransform::Relayout() {
    const bool isInWidget = Parent() && Parent()->gameObject().IsWidget();
    // Without a parent widget the frame is empty, and the anchors have no effect.
    const Rect frame = isInWidget ? Parent()->gameObject().rectTransform().m_rect : Rect();
    const Vec2 span = frame.Size() * (m_placement.anchorMax - m_placement.anchorMin);
    const Vec2 origin = frame.min + frame.Size() * m_placement.anchorMin + span * m_placement.pivot;
    Transform::SetLocalPosition(Vec3(origin + m_placement.position, LocalPosition().z));

    const Vec2 size = span + m_placement.sizeDelta;
    const Rect rect{-m_placement.pivot * size, (1.0f - m_placement.pivot) * size};
    // Children depend on this rectangle and not on where it stands, so a mere move ends here.
    if (std::exchange(m_rect, rect) == rect) return;
    for (const Transform* child : Children()) {
        if (child->gameObject().IsWidget()) child->gameObject().rectTransform().Relayout();
    }
}

}  // namespace engine
