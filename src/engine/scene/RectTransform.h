#pragma once

#include "engine/scene/Transform.h"

namespace engine {

/// Where a rectangle stands in its parent's, in canvas units with y up.
struct Placement {
    Vec2 anchorMin{0.5f};  // fractions of the parent
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};   // the fraction of the rectangle that is its origin
    Vec2 position{0};   // of the pivot, from the anchors
    Vec2 sizeDelta{0};  // the size, less the distance between the anchors

    bool operator==(const Placement&) const = default;
};

/// The transform of a widget. World space on the canvas is canvas units from the middle of the screen.
class RectTransform : public Transform {
public:
    const Placement& GetPlacement() const { return m_placement; }
    void SetPlacement(const Placement& placement);

    Vec2 AnchoredPosition() const { return m_placement.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchors(Vec2 min, Vec2 max);

    /// The lower-left and upper-right corners, measured from their anchors.
    Vec2 OffsetMin() const { return m_placement.position - m_placement.sizeDelta * m_placement.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_placement.sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return m_rect.Size(); }
    /// Around the pivot.
    const Rect& LocalRect() const { return m_rect; }
    /// The upright box around the rectangle on the canvas.
    Rect WorldRect() const;

    void SetLocalPosition(Vec3 position) override;

private:
    void OnParentChanged() override { Relayout(); }
    void Relayout();

    Placement m_placement;
    Rect m_rect;
};

}  // namespace engine
