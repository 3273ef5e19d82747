#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that answers the pointer. Points are on the canvas.
class Control : public Widget {
public:
    bool interactable = true;

    /// The rest is for the canvas.
    bool isHovered = false;
    bool isPressed = false;

    /// A control that drags takes a moving touch away from the buttons inside it.
    virtual bool Drags() const { return false; }
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void OnRelease() {}
    virtual void OnClick() {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace engine
