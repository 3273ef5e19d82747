#pragma once

#include "scenes/kit/Kit.h"

// What the screens of the events and offers share.
namespace tibba::kit {

/// The part of a page above its footer. It takes up some of a tall screen's spare height, not all of it.
GameObject& Stage(const PageFrame& page);
/// The parent's full width between two fractions of its height, counted from the top.
Placement Band(float from, float to, float gapBelow = 8);

/// An event's picture, hung from the top of the parent.
Image& EventArt(Node parent, std::string name, std::string_view picture, float distance, float width);
/// A podium in rays of light. Models go in the holder that is returned, and are shown at `scale`.
Transform& CostumeStand(Node parent, std::string name, const Placement& placement, float scale);
/// A picture whose coloured frame a screen swaps, such as events/tabPlain.
Image& TabBack(Node parent, std::string name, const Placement& placement);

/// A row of a list of offers: an icon, a title, a line of detail, and room on the right for an OfferButton.
Image& OfferRow(const ScrollRect& list, std::string name, float height, std::string_view icon, std::string title,
                std::string detail);
Button& OfferButton(Node row, std::string name, std::string caption, Color color = GREEN, Sprite icon = {});

}  // namespace tibba::kit
