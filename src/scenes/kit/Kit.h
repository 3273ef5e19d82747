#pragma once

#include "menus/IMenu.h"
#include "menus/IPopup.h"
#include "scenes/kit/Widgets.h"

// The frames that screens are built in. Each makes the screen's panel, switched off and with its animator, and returns
// the place for the screen's own widgets.
namespace tibba::kit {

/// What the currency bar takes at the top of the screen.
inline constexpr float CURRENCY_BAR_HEIGHT = 88;
/// The part of a menu that every screen shape has, even above a banner.
inline constexpr Vec2 SAFE_SIZE{640, 876};
/// Where the mission-progress panel stands in a menu that asks for it.
inline const Placement MISSION_PANEL = Around(CENTRE, {0, -58}, {604, 504});

/// A see-through menu over the street. `dim` darkens the street behind it.
GameObject& Overlay(IMenu& menu, float dim = 0);
/// A menu on an opaque backdrop, with nothing else on it.
GameObject& Sheet(IMenu& menu, Color color = BLUE);

struct PageFrame {
    /// All that is below the heading.
    GameObject& body;
    Button& backButton;
    Text& title;
};
/// A Sheet with the currency bar, and under that a heading with a back button, named after the menu's field for it.
PageFrame Page(IMenu& menu, std::string title, Sprite icon, Color color = BLUE, std::string backName = "backButton");

/// The height of a page's footer, with the gap above it.
inline constexpr float FOOTER_HEIGHT = 100;
inline const Placement FOOTER = AlongBottom(4, FOOTER_HEIGHT - 12);
/// The row of buttons at the foot of a page, and the part of its body that the row leaves.
GameObject& Footer(const PageFrame& page);
Button& FooterButton(Node footer, std::string name, std::string caption, std::string_view icon, Color color);
inline Placement AboveFooter(float fromTop = 0) {
    return Fill({.top = fromTop, .bottom = FOOTER_HEIGHT});
}

struct CardFrame {
    /// The inside of the card, below its title.
    GameObject& body;
    Text& title;
    GameObject& card;
};
/// A cream card with a title ribbon, in the middle of the parent. Up to 600 x 780 fits every screen.
CardFrame Card(Node parent, std::string title, Vec2 size, Color ribbon = BLUE);
/// A dimmed screen that swallows touches and pops up what is put on it, for what is not an IPopup.
struct ModalFrame {
    GameObject& panel;
    GameObject& content;
};
ModalFrame Modal(Node parent, std::string panelName);
/// A popup with nothing on it, and one that is a Card.
GameObject& Popup(IPopup& popup);
CardFrame Popup(IPopup& popup, std::string title, Vec2 size, Color ribbon = BLUE);
/// The green button at the foot of a card.
Button& MainButton(const CardFrame& frame, std::string name, std::string caption, Sprite icon = {});
/// The red cross on a card's corner.
Button& CloseButton(const CardFrame& frame, std::string name = "closeButton");

/// The opaque sunburst behind a Sheet.
Image& Backdrop(Node parent, std::string name, Color color = BLUE);

/// Gives a panel the states "IN" and "OUT" and their triggers. It fades out whole; `pose` brings its content on, as
/// `shown` goes from 0 to 1, and takes it off again.
using Entrance = void (*)(RectTransform& content, float shown);
Animator& AddTransitions(GameObject& panel, GameObject& content, Entrance pose);
void RiseIn(RectTransform& content, float shown);
void DropIn(RectTransform& content, float shown);
void PopIn(RectTransform& content, float shown);

}  // namespace tibba::kit
