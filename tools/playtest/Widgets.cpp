/*
 * Finds widgets on the current canvas by dotted path, tells which of them are in sight or can be
 * pressed, and taps them. Lookups test the objects under the canvas against the path, while sight
 * is judged by one shared walk that takes fading and clipping into account. A spot counts as
 * pressable only if the canvas's own hit test returns the wanted control there. TapWidget joins
 * these steps, repeating search, scroll and aim until the aim holds still. No results are cached
 * here, so a lookup reflects the scene at the moment of the call.
 */
#include "playtest/Widgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "playtest/Failure.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float PATIENCE_SECONDS = 3;
constexpr float FAINTEST_ALPHA = 0.02f;
/// Canvas units a frame; more than any idle wobble.
constexpr float FASTEST_DRIFT = 3;
constexpr float EDGE_TOLERANCE = 1;

using Names = std::span<const std::string>;

GameObject* ParentOf(const GameObject& object) {
    const Transform* parent = object.transform().Parent();
    return parent ? &parent->gameObject() : nullptr;
}

// Matches from the last name upwards. The object itself must bear the last name, while ancestors
// may be skipped: "Menu.buy" fits a buy inside Menu.Panel, but "Panel.Menu.buy" does not. The path
// must hold at least one name.
bool Fits(const GameObject& object, Names path) {
    if (object.name != path.back()) return false;
    path = path.first(path.size() - 1);
    for (const GameObject* above = ParentOf(object); above && !path.empty(); above = ParentOf(*above)) {
        if (above->name == path.back()) path = path.first(path.size() - 1);
    }
    return path.empty();
}

/// A screen's object is named after the class of its component.
bool IsScreen(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [&](const std::unique_ptr<Component>& owned) {
        const Component& component = *owned;
        // Widget components do not count, so an object that merely shares its name with its
        // widget's class is not taken for a screen.
        return !dynamic_cast<const Widget*>(&component) && ClassName(typeid(component)) == object.name;
    });
}

/// The nearest screen above the widget, or else its outermost ancestor on the canvas.
const GameObject& ScreenOf(const GameObject& widget) {
    // The search starts at the parent, so a screen inside another belongs to the outer one. It
    // ends just below the root: an object whose parent has no parent is its own answer, as is the
    // root itself.
    const GameObject* parent = ParentOf(widget);
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): objects live in the scene, never in a temporary
    if (!parent || !ParentOf(*parent)) return widget;
    return IsScreen(*parent) ? *parent : ScreenOf(*parent);
}

std::vector<GameObject*> AllThatFit(Names path) {
    if (!Canvas::Current()) return {};
    std::vector<GameObject*> objects = Canvas::Current()->gameObject().SelfAndDescendants();
    std::erase_if(objects, [&](const GameObject* object) { return !Fits(*object, path); });
    // A screen's own widgets hide those of the screens within it.
    const auto isForeign = [&](const GameObject* object) { return ScreenOf(*object).name != path.front(); };
    // When no candidate's screen bears the path's first name, as when a path is just a button's
    // name, all candidates stay.
    if (!std::ranges::all_of(objects, isForeign)) std::erase_if(objects, isForeign);
    return objects;
}

/// Calls `visit` with each visible widget and the part of it that is in sight.
void VisitVisible(const std::function<void(const GameObject&, const Rect&)>& visit) {
    if (!Canvas::Current()) return;
    Canvas::Current()->Visit([&](const GameObject& object, const WidgetStyle& style) {
        if (!object.IsWidget() || style.tint.a < FAINTEST_ALPHA || style.clip.IsEmpty()) return;
        const Rect whole = object.rectTransform().WorldRect();
        const Rect inSight = whole.Intersection(style.clip);
        // A widget that only groups others may have no size of its own.
        const bool isMerePlace = object.rectTransform().LocalRect().IsEmpty();
        // A group without size is judged by its centre, since the overlap test would call it
        // hidden even in plain view. Other widgets need only some part within the clip.
        if (isMerePlace ? style.clip.Contains(whole.Centre()) : !inSight.IsEmpty()) visit(object, inSight);
    });
}

std::optional<Vec2> SpotThatReaches(const Control& control, const Rect& inSight) {
    // The centre comes first, then four points nearer the corners, so a partly covered control can
    // still be reached. In a visible part from (0, 0) to (100, 50) the second try is (20, 10).
    constexpr Vec2 FRACTIONS[] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
    if (!control.interactable) return std::nullopt;
    for (const Vec2& fraction : FRACTIONS) {
        const Vec2 point = inSight.min + inSight.Size() * fraction;
        if (Canvas::Current()->ControlAt(point) == &control) return Canvas::ToScreen(point);
    }
    return std::nullopt;
}

/// The widget may be a part of a button, or a holder around one.
const Control* ControlOf(const GameObject& widget) {
    // A control of any kind on the widget itself wins. Inside it, and after that above it, only a
    // Selectable is accepted.
    if (const Control* own = widget.GetComponent<Control>()) return own;
    const Control* inside = widget.GetComponentInChildren<Selectable>();
    return inside ? inside : widget.GetComponentInParents<Selectable>();
}

/// Where to touch a widget, or else why it cannot be touched.
struct Aim {
    std::optional<Vec2> spot;
    std::string obstacle;
};

Aim AimAt(const GameObject* widget) {
    if (!widget) return {.obstacle = "no such widget"};
    const Control* control = ControlOf(*widget);
    if (!control) return {.obstacle = "that it is no button"};
    std::optional<Rect> inSight;
    VisitVisible([&](const GameObject& object, const Rect& part) {
        if (&object == widget) inSight = part;
    });
    if (!inSight) return {.obstacle = "it hidden"};
    if (!control->interactable) return {.obstacle = "it disabled"};
    // The spot carries an obstacle as well: if TapWidget runs out of time while it holds a spot,
    // this is what its message reports.
    if (const std::optional<Vec2> spot = SpotThatReaches(*control, *inSight)) return {spot, "it moving"};
    const Control* cover = Canvas::Current()->ControlAt(inSight->Centre());
    return {.obstacle = cover ? "it covered by " + PathOf(cover->gameObject()) : "it covered"};
}

void ScrollIntoView(const GameObject* widget) {
    if (!widget || !widget->IsWidget() || !widget->IsActiveInHierarchy() || !ParentOf(*widget)) return;
    // The parent is asked, not the widget, so a scroll view is never told to reveal itself.
    if (auto* view = ParentOf(*widget)->GetComponentInParents<ScrollRect>()) view->Reveal(widget->rectTransform());
}

bool IsInked(const Text& label) {
    return label.IsEnabled() && label.color.a >= FAINTEST_ALPHA;
}

/// The box around the letters, on the canvas.
Rect InkOf(const Text& label) {
    const Rect& box = label.rectTransform().LocalRect();
    // The share of the spare room that lies before the text. For a box 100 wide and text 60 wide,
    // align 1 gives 0.5 and moves the corner in by 20. Top alignment takes the full share because
    // y grows upwards. Text larger than its box makes the spare room negative, so the ink reaches
    // beyond the box.
    const Vec2 alignment{static_cast<float>(label.format.align) / 2, label.format.alignTop ? 1 : 0.5f};
    const Vec2 corner = box.min + (box.Size() - label.Extent()) * alignment;
    const Mat4& toCanvas = label.transform().LocalToWorld();
    const Vec2 first = toCanvas * Vec4(corner, 0, 1);
    const Vec2 second = toCanvas * Vec4(corner + label.Extent(), 0, 1);
    return {glm::min(first, second), glm::max(first, second)};
}

}  // namespace

GameObject* FindWidget(std::string_view path) {
    const std::vector<GameObject*> candidates = AllThatFit(Split(path, '.'));
    const auto active = std::ranges::find_if(candidates, &GameObject::IsActiveInHierarchy);
    if (active != candidates.end()) return *active;
    // An inactive match is still returned, which lets AimAt report a hidden widget rather than a
    // missing one.
    return candidates.empty() ? nullptr : candidates.front();
}

std::string PathOf(const GameObject& widget) {
    const GameObject& screen = ScreenOf(widget);
    if (&screen == &widget) return widget.name;
    std::vector<std::string> path{screen.name, widget.name};
    // Tries one ancestor at a time between screen and widget, replacing the last try, until the
    // path fits a single object. The walk stops at the screen, so the result may still fit
    // several.
    for (auto* record = ParentOf(widget); record != &screen && AllThatFit(path).size() > 1;
         record = ParentOf(*record)) {
        path = {screen.name, record->name, widget.name};
    }
    return fmt::format("{}", fmt::join(path, "."));
}

bool IsVisible(const GameObject& widget) {
    // A model among the widgets shows when the widget that holds it does.
    if (!widget.IsWidget()) return widget.IsActive() && ParentOf(widget) && IsVisible(*ParentOf(widget));
    bool isVisible = false;
    VisitVisible([&](const GameObject& object, const Rect&) { isVisible = isVisible || &object == &widget; });
    const Text* label = widget.GetComponent<Text>();
    return isVisible && (!label || IsInked(*label));
}

std::vector<const Text*> VisibleLabels() {
    std::vector<const Text*> labels;
    VisitVisible([&](const GameObject& object, const Rect&) {
        const Text* label = object.GetComponent<Text>();
        if (label && IsInked(*label) && !label->GetText().empty()) labels.push_back(label);
    });
    return labels;
}

bool IsClipped(const Text& label) {
    const Rect ink = InkOf(label);
    const Rect screen = Canvas::Current()->rectTransform().LocalRect();
    // How far the ink passes the screen's edge on its worse side, negative when inside. With a
    // screen from 0 to 540 and ink from 530 to 545, x is max(-530, 5) = 5, which exceeds the
    // tolerance. Vertical excess is forgiven within a scroll view.
    const Vec2 beyond = glm::max(screen.min - ink.min, ink.max - screen.max);
    const bool scrolls = label.gameObject().GetComponentInParents<ScrollRect>() != nullptr;
    return label.Overflows() || beyond.x > EDGE_TOLERANCE || (beyond.y > EDGE_TOLERANCE && !scrolls);
}

std::vector<Pressable> PressableWidgets() {
    std::vector<Pressable> pressable;
    VisitVisible([&](const GameObject& object, const Rect& inSight) {
        // Only the object's own Selectable counts here, unlike in ControlOf, so a button is not
        // listed again for each of its parts.
        const Control* control = object.GetComponent<Selectable>();
        if (const auto spot = control ? SpotThatReaches(*control, inSight) : std::nullopt) {
            pressable.push_back({&object, *spot});
        }
    });
    return pressable;
}

void TapWidget(Session& session, std::string_view path) {
    Aim aim;
    const auto isReady = [&] {
        const GameObject* widget = FindWidget(path);
        ScrollIntoView(widget);
        // Stores the new aim and yields the previous one. The first check therefore cannot
        // succeed, and a touch needs two successive spots close together. They are screen pixels,
        // so the drift limit is scaled: at a factor of 2 it is 6 pixels.
        const std::optional<Vec2> before = std::exchange(aim, AimAt(widget)).spot;
        return !session.gestures.IsBusy() && before && aim.spot &&
               glm::distance(*before, *aim.spot) <= FASTEST_DRIFT * Canvas::ScaleFactor();
    };
    if (!session.RunUntil(isReady, PATIENCE_SECONDS) || !aim.spot) {
        throw Failure("expected {} to be ready for a touch, found {}", path, aim.obstacle);
    }
    session.gestures.Tap(*aim.spot);
    session.FinishGestures();
}

}  // namespace playtest
