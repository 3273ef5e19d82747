/*
 * Turns an image into quads for the painter. Paint works out the colours, leaves early if nothing
 * would show, and lets an opaque image that fills the screen discard what was painted before it.
 * It then adds a single quad, or nine for a sliced picture. The brush also carries the width in
 * pixels that the whole picture would have on screen.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

// Compares sizes only: while the clip lies within the canvas, a visible part as large as the
// screen can only be right over it. A turned image is refused because its bounds are larger than
// itself. Half a pixel of slack lets 1079.7 pass for 1080.
bool CoversScreen(const WidgetStyle& style, const Rect& rect) {
    constexpr float ROUNDING = 0.5f;
    const Rect shown = style.clip.Intersection(style.Bounds(rect));
    const bool isUpright = style.toCanvas[0].y == 0;
    return isUpright && glm::all(glm::greaterThan(shown.Size() * Canvas::ScaleFactor() + ROUNDING, Screen::Size()));
}

/// Pixels to a unit of the widget. Small changes of scale, as when it pulses, do not count.
float PixelsPerUnit(const WidgetStyle& style) {
    // A scale of 1.2 counts as 1, and one of 1.5 or more as 2.
    constexpr float ENLARGED = 1.4f;
    return Canvas::ScaleFactor() * (glm::length(Vec2(style.toCanvas[0])) > ENLARGED ? 2 : 1);
}

void PaintSlices(Painter& painter, const WidgetStyle& style, const Painter::Brush& brush, const Painter::Quad& whole,
                 float border) {
    const Vec2 size = whole.rect.Size();
    // Half the size is the limit, so that opposite edges do not cross: a border of 20 in a
    // rectangle 30 wide becomes 15. The uv border stays whole, so the corners are squeezed, not
    // cropped.
    const Vec2 edge(std::min({border, size.x / 2, size.y / 2}));
    // v falls from 1 at the bottom to 0 at the top, hence the -1. A border of 10 on a picture of
    // 100 puts the cuts at 1, 0.9, 0.1 and 0.
    const Vec2 uvEdge = border / brush.sprite.Size() * Vec2(1, -1);
    const std::array points{whole.rect.min, whole.rect.min + edge, whole.rect.max - edge, whole.rect.max};
    const std::array uvs{whole.uv.min, whole.uv.min + uvEdge, whole.uv.max - uvEdge, whole.uv.max};
    // Taking the colour at each cut lets the gradient run unbroken through the three rows.
    const auto colorAt = [&](Vec2 point) { return Lerp(whole.bottom, whole.top, (point.y - points[0].y) / size.y); };
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            painter.Add(style, brush,
                        {.rect = {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                         .uv = {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}},
                         .top = colorAt(points[y + 1]),
                         .bottom = colorAt(points[y])});
        }
    }
}

/// Shrinks the quad or crops its picture, and returns the width of the whole picture.
float FitPicture(Painter::Quad& quad, Vec2 pictureSize, Image::Fit fit) {
    // A picture of 100 x 50 in a square of 200 has ratios 2 and 4. Contain scales by 2 and shrinks
    // the quad to 200 x 100. Cover scales by 4, shows u from 0.25 to 0.75 and returns 400. Stretch
    // changes neither, but reports the larger scale too.
    const Vec2 ratio = quad.rect.Size() / pictureSize;
    const float scale = fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    if (fit == Image::Fit::Contain) {
        const Vec2 half = pictureSize * scale * 0.5f;
        quad.rect = {quad.rect.Centre() - half, quad.rect.Centre() + half};
    } else if (fit == Image::Fit::Cover) {
        const Vec2 half = quad.uv.Size() * ratio / scale * 0.5f;
        quad.uv = {0.5f - half, 0.5f + half};
    }
    return pictureSize.x * scale;
}

}  // namespace

void Image::Paint(Painter& painter, const WidgetStyle& style) const {
    const Color shade = material ? color * material->color : color;
    Painter::Quad quad{.rect = rectTransform().LocalRect(), .top = shade, .bottom = shade * bottomShade};
    // The lower edge's alpha already includes the shade's, so a fade at that edge alone makes the
    // image count as see-through.
    Painter::Brush brush{.sprite = ShownSprite(), .isOpaque = isOpaque && quad.bottom.a * style.tint.a >= 1};
    if (shade.a <= 0 || quad.rect.IsEmpty() || !style.Shows(quad.rect)) return;
    // Must come before CoverScreen: a picture with nothing in it draws nothing, and so may not
    // remove what is under it.
    if (brush.sprite && brush.sprite.Contents().IsEmpty()) return;
    if (brush.isOpaque && CoversScreen(style, quad.rect)) painter.CoverScreen();
    if (!brush.sprite) return painter.Add(style, brush, quad);

    brush.ink = Painter::Ink::Picture;
    if (fit == Fit::Slice) {
        brush.pixelWidth = brush.sprite.Size().x * PixelsPerUnit(style);
        return PaintSlices(painter, style, brush, quad, border);
    }
    brush.pixelWidth = FitPicture(quad, brush.sprite.Size(), fit) * PixelsPerUnit(style);
    painter.Add(style, brush, quad);
}

}  // namespace engine
