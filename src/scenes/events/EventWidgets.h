#pragma once

#include "scenes/kit/Kit.h"

// What the screens of the events and offers share.
namespace tibba::kit {

/// The height of a page's footer, with the gap above it.
inline constexpr float FOOTER_HEIGHT = 100;

/// The buttons at the foot of a page that lead to its sibling pages.
GameObject& Footer(const PageFrame& page);
Button& FooterButton(Node footer, std::string name, std::string caption, std::string_view icon, Color color);
/// The part of a page above its footer. It takes up some of a tall screen's spare height, not all of it.
GameObject& Stage(const PageFrame& page);
/// The parent's full width between two fractions of its height, counted from the top.
Placement Band(float from, float to, float gapBelow = 8);

/// A card's main button.
Button& MainButton(const CardFrame& frame, std::string name, std::string caption, Sprite icon = {});
/// An event's picture, hung from the top of the parent.
Image& EventArt(Node parent, std::string name, std::string_view picture, float distance, float width);
/// A clock and a label on a dark pill.
Text& Countdown(Node parent, std::string name, const Placement& placement);
/// The label over a progress bar.
Text& BarLabel(const Slider& bar, std::string name);
/// A podium in rays of light. Models go in the holder that is returned, and are shown at `scale`.
Transform& CostumeStand(Node parent, std::string name, const Placement& placement, float scale);
/// A picture whose coloured frame a screen swaps, such as events/tabPlain.
Image& TabBack(Node parent, std::string name, const Placement& placement);

/// A row of a list of offers: an icon, a title, a line of detail, and room on the right for an OfferButton.
Image& OfferRow(const ScrollRect& list, std::string name, float height, std::string_view icon, std::string title,
                std::string detail);
Button& OfferButton(Node row, std::string name, std::string caption, Color color = GREEN, Sprite icon = {});

/// Runs `refresh` late in each frame that the object is shown, for a decoration that mirrors another widget.
void Follow(Node node, std::function<void()> refresh);
/// Springs up from nothing each time the object is switched on.
void PopWhenShown(Node node);

}  // namespace tibba::kit
