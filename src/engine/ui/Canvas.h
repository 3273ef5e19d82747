#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Control.h"

namespace engine {

/// The root of all widgets; a scene has one. It covers the screen and is at least the reference size either way.
class Canvas : public Widget {
public:
    static constexpr Vec2 REFERENCE_SIZE{640, 960};

    static Canvas& Create();
    /// The running scene's, or null.
    static Canvas* Current();
    /// Screen pixels to a canvas unit.
    static float ScaleFactor();
    static Vec2 FromScreen(Vec2 pixels);
    static Vec2 ToScreen(Vec2 point);

    /// Calls `visit` for every active object, in drawing order. Plain objects are visited without their descendants.
    void Visit(const std::function<void(GameObject&, const WidgetStyle&)>& visit) const;
    /// The control that a touch at this point would reach, whether it is interactable or not; or null.
    Control* ControlAt(Vec2 point) const;

    /// Called by the application at the start of each frame: follows the screen's size and delivers the pointer.
    void BeginFrame();

protected:
    void OnEnable() override;

private:
    struct Gesture {
        int fingerId = 0;
        Vec2 start;
        Vec2 last;
        Ref<Control> pressed;
        Ref<Control> dragger;
        bool isDragging = false;
    };

    void FitScreen() const;
    GameObject* ObjectAt(Vec2 point) const;
    void FollowTouch();
    void Press(int fingerId, Vec2 point);
    static void Move(Gesture& gesture, Vec2 point);
    void Release(const Gesture& gesture, Vec2 point, bool click) const;
    void FollowMouse();

    std::optional<Gesture> m_gesture;
    Ref<Control> m_hovered;
};

}  // namespace engine
