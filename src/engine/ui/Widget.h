#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

class Painter;

/// How an object on the canvas is drawn and hit, as handed down by its ancestors.
struct WidgetStyle {
    Mat4 toCanvas{1};
    Rect clip;  // on the canvas
    Color tint = WHITE;
    bool greyed = false;
    bool takesPointer = true;

    /// The upright box on the canvas around a rectangle of the object's own space.
    Rect Bounds(const Rect& local) const { return TransformRect(toCanvas, local); }
    bool Shows(const Rect& local) const { return !clip.Intersection(Bounds(local)).IsEmpty(); }
};

/// A component on an object with a RectTransform, somewhere below the Canvas.
class Widget : public Component {
public:
    RectTransform& rectTransform() const { return gameObject().rectTransform(); }

    /// The rest is for the canvas. Restyle affects the object and everything below it.
    virtual void Restyle(WidgetStyle& /*style*/) const {}
    virtual void Paint(Painter& /*painter*/, const WidgetStyle& /*style*/) const {}
    virtual bool StopsPointer() const { return false; }
};

/// Calls `visit` for each enabled widget on the object.
template <class Visitor>
void ForEachWidget(const GameObject& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && widget->IsEnabled()) visit(*widget);
    }
}

/// A widget that shows something.
class Graphic : public Widget {
public:
    Color color = WHITE;
    /// A touch stops here, and goes to the nearest control on this object or above it.
    bool raycastTarget = false;

    bool StopsPointer() const override { return raycastTarget; }
};

/// Fades an object and everything below it.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    void Restyle(WidgetStyle& style) const override {
        style.tint.a *= alpha;
        style.takesPointer = style.takesPointer && blocksRaycasts;
    }
};

/// Cuts off whatever leaves the object's rectangle.
class Mask : public Widget {
public:
    void Restyle(WidgetStyle& style) const override {
        style.clip = style.clip.Intersection(rectTransform().WorldRect());
    }
};

}  // namespace engine
