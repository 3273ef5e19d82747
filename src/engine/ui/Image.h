#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture, or without one a rectangle of plain colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain,  // whole and in proportion
        Cover,    // fills the rectangle in proportion, cropped
        Slice,    // nine-slice: `border` units of the picture's edges keep their size
    };

    Image() = default;
    explicit Image(Sprite sprite, Fit fit = Fit::Contain) : sprite(std::move(sprite)), fit(fit) {}

    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    Fit fit = Fit::Stretch;
    float border = 0;
    /// Multiplies the colour towards the lower edge.
    Color bottomShade = WHITE;
    /// A promise that the picture has no see-through part. While it covers the screen, nothing under it is drawn.
    bool isOpaque = false;
    /// When set, its colour multiplies the image's.
    MaterialPtr material;

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void Paint(Painter& painter, const WidgetStyle& style) const override;
};

}  // namespace engine
