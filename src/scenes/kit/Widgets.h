#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/Palette.h"
#include "scenes/kit/Placements.h"

// Each function makes one child of `parent`. Name it after the field that will hold it; what no field holds may be "".
namespace tibba::kit {

/// Anything that can be a parent or be held: an object, a component on one, or a Ref to either.
class Node {
public:
    Node(GameObject& object) : m_object(&object) {}
    Node(const Component& component) : m_object(&component.gameObject()) {}
    template <class T>
    Node(const Ref<T>& target) : Node(*target) {}

    GameObject& operator*() const { return *m_object; }
    GameObject* operator->() const { return m_object; }

private:
    GameObject* m_object;
};

/// assets/pictures/<path>.svg, and assets/pictures/icons/<name>.svg.
Sprite Art(std::string_view path);
Sprite Icon(std::string_view name);

/// Shows nothing itself.
GameObject& Group(Node parent, std::string name, const Placement& placement = Fill());
/// Groups that line their active children up, centred.
GameObject& Row(Node parent, std::string name, const Placement& placement, float spacing = 12);
GameObject& Column(Node parent, std::string name, const Placement& placement, float spacing = 12);
/// Switches the object off and returns it: `menu.badge = Hidden(Badge(...))`.
GameObject& Hidden(Node node);
/// Names a label that the kit made, such as a caption, after the field that will hold it.
Text& Named(Text& label, std::string name);

/// Whole and in proportion.
Image& Picture(Node parent, std::string name, const Placement& placement, Sprite sprite);

enum class Look {
    Raised,  // outlined, with a lip: cards and rows
    Sunken,  // a well in a card
    Flat,
    Pill,
    Disc,
};
Image& Panel(Node parent, std::string name, const Placement& placement, Color color = CREAM, Look look = Look::Raised);
/// A sandy hollow in a cream card.
Image& Well(Node parent, std::string name, const Placement& placement);

struct TextStyle {
    float size = 30;
    Color color = WHITE;
    bool outlined = true;
    Text::Align align = Text::Align::Centre;
    bool wrap = true;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, outlined, align, wrap}; }
    constexpr TextStyle In(Color newColor) const { return {size, newColor, outlined, align, wrap}; }
    constexpr TextStyle Left() const { return {size, color, outlined, Text::Align::Left, wrap}; }
    constexpr TextStyle Right() const { return {size, color, outlined, Text::Align::Right, wrap}; }
    constexpr TextStyle OneLine() const { return {size, color, outlined, align, false}; }
};
/// White with an outline, for any ground.
inline constexpr TextStyle TITLE{.size = 52, .wrap = false};
inline constexpr TextStyle HEADING{.size = 36};
inline constexpr TextStyle CAPTION{.size = 24};
inline constexpr TextStyle NUMBER{.size = 34, .wrap = false};
/// Dark and plain, for cream cards.
inline constexpr TextStyle BODY{.size = 28, .color = NAVY, .outlined = false};

/// Text shrinks, down to 20 units, to fit its place.
Text& Label(Node parent, std::string name, const Placement& placement, std::string text, TextStyle style = HEADING);
/// An icon as high as the place, then a label, which is what is named and returned.
Text& Amount(Node parent, std::string name, const Placement& placement, Sprite icon, TextStyle style = NUMBER);

/// A clock and a label on a dark pill.
Text& Countdown(Node parent, std::string name, const Placement& placement);

/// For SetSpriteGlyphText: shows digits, "x" and the group separator as pictures.
Text& MultiplierLabel(Node parent, std::string name, const Placement& placement, float size);

/// The day's word, dim, with the letters collected so far lit over it: "wholeWordText" and "collectedLettersText".
struct WordLabels {
    Text& whole;
    Text& collected;
};
WordLabels WordProgress(Node parent, const Placement& placement, float size);

/// Buttons are at least 72 units high. This one is a bare face: put anything on its FaceOf.
Button& BlankButton(Node parent, std::string name, const Placement& placement, Color color = GREEN);
/// The part of a button above its lip.
GameObject& FaceOf(const Selectable& button);
/// With an optional icon before the caption.
Button& TextButton(Node parent, std::string name, const Placement& placement, std::string caption, Color color = GREEN,
                   Sprite icon = {});
Button& IconButton(Node parent, std::string name, const Placement& placement, Sprite icon, Color color = BLUE);
/// An icon above a small caption. Also serves as a tab: recolour its `image` to show that it is selected.
Button& TileButton(Node parent, std::string name, const Placement& placement, Sprite icon, std::string caption,
                   Color color = BLUE);
/// An invisible area that can be pressed.
Button& AreaButton(Node parent, std::string name, const Placement& placement = Fill());
/// The label and the icon of a button from this kit, for a screen that changes them.
Text& CaptionOf(const Selectable& button);
Image& IconOf(const Selectable& button);

/// A box with a tick.
Toggle& CheckBox(Node parent, std::string name, const Placement& placement);
/// A red mark on the parent's top right corner.
GameObject& Badge(Node parent, std::string name, Sprite icon = Icon("alert"));
/// A progress bar from 0 to 1.
Slider& Bar(Node parent, std::string name, const Placement& placement, Color color = GREEN);
Text& BarLabel(const Slider& bar, std::string name);

/// A scroll view whose `content` stacks its children, such as ListRows, from the top.
ScrollRect& List(Node parent, std::string name, const Placement& placement, float spacing = 10);
Image& ListRow(const ScrollRect& list, std::string name, float height, Color color = CREAM);

/// Covers the parent and swallows touches; invisible by default.
Image& Blocker(Node parent, std::string name, Color color = Color(0));

/// Endless small movements, to draw the eye. They scale and turn about the pivot.
void Pulse(Node node, float amount = 0.05f, float seconds = 1.1f);
/// Slowly turning rays of light, to go behind a prize.
Image& Rays(Node parent, const Placement& placement, Color color = WithAlpha(GOLD, 0.8f));

/// Springs up from nothing each time the object is switched on.
void PopWhenShown(Node node);
/// Runs `refresh` late in each frame that the object is shown, for a decoration that mirrors another widget.
void Follow(Node node, std::function<void()> refresh);

}  // namespace tibba::kit
