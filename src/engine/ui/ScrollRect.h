#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A vertical scroll view: drag, wheel and inertia. It clips to its own rectangle.
class ScrollRect : public Control {
public:
    /// A child hung from the top edge; its anchored y is how far it has been scrolled.
    Ref<RectTransform> content;
    /// Sized and moved inside its parent to show the position. May be none.
    Ref<RectTransform> thumb;

    /// 1 is the top, 0 the bottom.
    void SetVerticalPosition(float fraction);
    /// Scrolls just far enough for a descendant to be in view.
    void Reveal(const RectTransform& descendant);

    void Restyle(WidgetStyle& style) const override;
    bool StopsPointer() const override { return true; }
    bool Drags() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnRelease() override { m_isHeld = false; }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    float Range() const;
    float Offset() const { return content->AnchoredPosition().y; }
    void ScrollTo(float offset);
    void PlaceThumb() const;

    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_isHeld = false;
};

}  // namespace engine
