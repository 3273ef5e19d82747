/*
 * Finds the control under a touch or the mouse and passes the pointer on to it, and walks the
 * widget tree for drawing and hit testing alike. Each frame BeginFrame fits the canvas to the
 * screen, then follows the touches, then the mouse. One gesture at a time runs from Press through
 * Move to Release. It holds the control that was pressed and the nearest one that drags, and a
 * drag takes the press away from the first.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "engine/input/InputFeed.h"

namespace engine {
namespace {

/// A touch that moves this far, in canvas units, is a drag.
constexpr float DRAG_DISTANCE = 14;

// Set by Canvas::OnEnable, so a canvas that is enabled later takes the place of the one before it.
struct CurrentCanvas : Store<CurrentCanvas> {
    Ref<Canvas> canvas;
};

// The style is passed by value: what a widget changes reaches its descendants but not its
// siblings. Parents are visited before their children, so children are drawn over them.
void VisitTree(GameObject& object, WidgetStyle style,
               const std::function<void(GameObject&, const WidgetStyle&)>& visit) {
    if (!object.IsActive()) return;
    // A plain object gets its parent's style as it stands, without its own matrix multiplied in.
    if (!object.IsWidget()) return visit(object, style);
    style.toCanvas *= object.transform().LocalMatrix();
    // Comes after the matrix and before the visit, so a change of style also applies to the object
    // that makes it.
    ForEachWidget(object, [&](const Widget& widget) { widget.Restyle(style); });
    visit(object, style);
    for (const Transform* child : object.transform().Children()) VisitTree(child->gameObject(), style, visit);
}

/// The nearest enabled control on or above the object that meets the condition.
template <class Condition>
Control* FindControl(const GameObject* object, Condition condition) {
    for (const Transform* at = object ? &object->transform() : nullptr; at; at = at->Parent()) {
        Control* control = at->gameObject().GetComponent<Control>();
        // A control that is disabled or fails the condition does not end the search; the climb
        // goes on to its ancestors.
        if (control && control->IsEnabled() && condition(*control)) return control;
    }
    return nullptr;
}

// Asked again at each step of a gesture, since a control can be disabled between the press and the
// release.
bool IsUsable(const Ref<Control>& control) {
    return control && control->IsActiveAndEnabled() && control->interactable;
}

Control* FindDragger(const GameObject* object) {
    return FindControl(object, [](const Control& control) { return control.Drags() && control.interactable; });
}

}  // namespace

Canvas& Canvas::Create() {
    Canvas& canvas = GameObject::CreateWidget("Canvas", nullptr, {}).AddComponent<Canvas>();
    canvas.OnEnable();  // the layouts that are built next need it before it wakes
    return canvas;
}

Canvas* Canvas::Current() {
    return CurrentCanvas::Instance().canvas.Get();
}

// The smaller ratio wins, so the reference area always fits. A screen of 1280 x 2400 gives ratios
// 2 and 2.5, hence a factor of 2 and a canvas of 640 x 1200.
float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::Size() / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::FromScreen(Vec2 pixels) {
    // The canvas has its origin in the middle of the screen: at 1280 x 2400, pixel (1280, 1200)
    // becomes (320, 0).
    return (pixels - Screen::Size() * 0.5f) / ScaleFactor();
}

Vec2 Canvas::ToScreen(Vec2 point) {
    return point * ScaleFactor() + Screen::Size() * 0.5f;
}

void Canvas::OnEnable() {
    CurrentCanvas::Instance().canvas = this;
    FitScreen();
}

void Canvas::FitScreen() const {
    rectTransform().SetSizeDelta(Screen::Size() / ScaleFactor());
}

void Canvas::Visit(const std::function<void(GameObject&, const WidgetStyle&)>& visit) const {
    VisitTree(gameObject(), {.clip = rectTransform().LocalRect()}, visit);
}

// Each hit replaces the one before, so the object drawn last wins. Widgets that do not stop the
// pointer let it through to what lies beneath.
GameObject* Canvas::ObjectAt(Vec2 point) const {
    GameObject* topmost = nullptr;
    Visit([&](GameObject& object, const WidgetStyle& style) {
        if (!object.IsWidget() || !style.takesPointer || !style.clip.Contains(point)) return;
        // Judged by where it stands at rest, so that a button does not slip from under the finger that sinks it.
        if (!object.rectTransform().WorldRect().Contains(point)) return;
        ForEachWidget(object, [&](const Widget& widget) {
            if (widget.StopsPointer()) topmost = &object;
        });
    });
    return topmost;
}

// A button that is not interactable is still returned, so it keeps the touch from a control
// further up. Callers that act on the result must check for themselves.
Control* Canvas::ControlAt(Vec2 point) const {
    // A progress bar is only something to look at, so a touch on it goes to the row that holds it.
    return FindControl(ObjectAt(point),
                       [](const Control& control) { return control.interactable || !control.Drags(); });
}

void Canvas::BeginFrame() {
    // Comes first because hit testing is clipped to the canvas's rectangle.
    FitScreen();
    Log::Guarded([this] { FollowTouch(); });
    FollowMouse();
}

void Canvas::FollowTouch() {
    for (const Touch& touch : Input::Touches()) {
        const Vec2 point = FromScreen(touch.position);
        // While one finger holds the gesture, touches by others are ignored.
        if (!m_gesture && touch.phase == TouchPhase::Began) Press(touch.fingerId, point);
        if (!m_gesture || m_gesture->fingerId != touch.fingerId) continue;
        if (touch.IsOver()) {
            // The gesture is cleared before its handlers run, so whatever a click sets off, the
            // next touch can start afresh. A touch that is over without having ended normally is
            // released but does not click.
            const Gesture ended = *m_gesture;
            m_gesture.reset();
            Release(ended, point, touch.phase == TouchPhase::Ended);
        } else {
            Move(*m_gesture, point);
        }
    }
}

void Canvas::Press(int fingerId, Vec2 point) {
    // For a button in a scroll view these are two controls, the button and the view; for an
    // interactable slider both are the slider.
    m_gesture = {fingerId, point, point, ControlAt(point), FindDragger(ObjectAt(point))};
    if (!IsUsable(m_gesture->pressed)) m_gesture->pressed = nullptr;
    if (m_gesture->pressed) m_gesture->pressed->isPressed = true;
    if (m_gesture->dragger) m_gesture->dragger->OnPress(point);
}

void Canvas::Move(Gesture& gesture, Vec2 point) {
    if (!IsUsable(gesture.dragger)) return;
    if (!gesture.isDragging && glm::distance(point, gesture.start) > DRAG_DISTANCE) {
        gesture.isDragging = true;
        // With the press forgotten, Release can no longer turn this gesture into a click.
        if (gesture.pressed) std::exchange(gesture.pressed, nullptr)->isPressed = false;
    }
    // `last` stays at the start until the drag begins, so the first delta makes up for the whole
    // way: a touch that moves 5 units and then on to 16 delivers 16.
    if (gesture.isDragging) gesture.dragger->OnDrag(point, point - std::exchange(gesture.last, point));
}

void Canvas::Release(const Gesture& gesture, Vec2 point, bool click) const {
    if (gesture.dragger) gesture.dragger->OnRelease();
    if (gesture.pressed) gesture.pressed->isPressed = false;
    // The finger must lift over the control it pressed. Without a dragger it may wander off and
    // come back and still click, as Move leaves such a gesture alone.
    if (click && IsUsable(gesture.pressed) && gesture.pressed == ControlAt(point)) gesture.pressed->OnClick();
}

void Canvas::FollowMouse() {
    const std::optional<Vec2> mouse = InputFeed::Hover();
    if (m_hovered) m_hovered->isHovered = false;
    m_hovered = mouse ? ControlAt(FromScreen(*mouse)) : nullptr;
    if (m_hovered) m_hovered->isHovered = true;
    if (!mouse || InputFeed::WheelThisFrame() == 0) return;
    // The wheel goes to the nearest control that drags, which need not be the hovered one.
    if (Control* view = FindDragger(ObjectAt(FromScreen(*mouse)))) view->OnWheel(InputFeed::WheelThisFrame());
}

}  // namespace engine
