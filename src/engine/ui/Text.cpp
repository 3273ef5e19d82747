/*
 * Paints text in up to three passes over one cached layout: the outline, the letters, then the
 * sprites set among them. Letters are drawn from the font's distance field, so a stroke is widened
 * by moving the threshold and needs no second set of glyphs.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// In ems. The outline sits a little low, which makes it a shadow too.
constexpr float OUTLINE_WIDTH = 0.095f;
constexpr float OUTLINE_DROP = 0.035f;

// How one pass over the letters looks; growth and drop are in ems.
struct Stroke {
    Color color;
    bool takesItemColors = false;
    float growth = 0;
    float drop = 0;
};

void PaintLetters(Painter& painter, const WidgetStyle& style, const TextLayout& layout, const Stroke& stroke) {
    // Screen pixels to an em: size 30 at a scale factor of 2, with no further scaling, gives 60.
    const float emPixels = layout.size * Canvas::ScaleFactor() * glm::length(Vec2(style.toCanvas[1]));
    // The field changes by 1 over twice SPREAD, so a growth of 0.095 lowers the threshold from 0.5
    // to about 0.2. At 60 pixels to an em that change takes 19.2 pixels, which as a factor turns
    // field values into pixels.
    const Vec2 edge{0.5f - stroke.growth / (2 * Font::SPREAD), 2 * Font::SPREAD * emPixels};
    // The field reaches further than this stroke needs; trimming it saves a third of the pixels.
    const float margin = std::max(0.0f, Font::SPREAD - stroke.growth - 1 / std::max(emPixels, 1.0f));
    for (const TextLayout::Item& item : layout.items) {
        if (item.sprite) continue;
        const Font::Glyph& glyph = Font::Instance().GetGlyph(item.character);
        if (glyph.rect.IsEmpty()) continue;
        const Vec2 pen = item.pen - Vec2(0, stroke.drop * layout.size);
        // The same trim as a share of the uv rectangle: 0.08 off a glyph 0.8 wide is a tenth of
        // its uv width.
        const Vec2 uvMargin = glyph.uv.Size() * margin / glyph.rect.Size();
        // An item's own colour still takes the stroke's alpha, so coloured words fade with the
        // rest.
        const Color top = stroke.takesItemColors && item.color ? WithAlpha(*item.color, stroke.color.a) : stroke.color;
        painter.Add(
            style, {.ink = Painter::Ink::Glyph},
            {.rect = {pen + (glyph.rect.min + margin) * layout.size, pen + (glyph.rect.max - margin) * layout.size},
             .uv = {glyph.uv.min + uvMargin, glyph.uv.max - uvMargin},
             .top = top,
             .edge = edge});
    }
}

void PaintSprites(Painter& painter, const WidgetStyle& style, const TextLayout& layout, float alpha) {
    for (const TextLayout::Item& item : layout.items) {
        if (!item.sprite) continue;
        const Vec2 size = Vec2(item.advance, 1) * layout.size;
        // Centres the sprite on the capitals: with a cap height of 0.7 it reaches from -0.15 to
        // 0.85 em, and the middle of both is 0.35.
        const Vec2 corner = item.pen + Vec2(0, Font::Instance().CapHeight() - 1) * layout.size * 0.5f;
        painter.Add(style, {Painter::Ink::Picture, item.sprite, size.x * Canvas::ScaleFactor()},
                    {.rect = {corner, corner + size}, .top = WithAlpha(WHITE, alpha)});
    }
}

}  // namespace

bool Text::Overflows() const {
    return Layout().overflows;
}

Vec2 Text::Extent() const {
    return Layout().extent;
}

const TextLayout& Text::Layout() const {
    const Rect& box = rectTransform().LocalRect();
    // Rebuilt only when the text or its box no longer matches, so a reference from an earlier call
    // may not outlive such a change.
    if (!m_layout || !m_layout->IsFor(*this, box)) m_layout = std::make_shared<TextLayout>(*this, box);
    return *m_layout;
}

void Text::Paint(Painter& painter, const WidgetStyle& style) const {
    if (m_text.empty() || color.a <= 0 || !style.Shows(rectTransform().LocalRect())) return;
    if (outlineColor.a > 0) {
        const Color outline = WithAlpha(outlineColor, outlineColor.a * color.a);
        // The outlines of the whole text come first, so that none covers the letter beside it.
        PaintLetters(painter, style, Layout(), {.color = outline, .growth = OUTLINE_WIDTH, .drop = OUTLINE_DROP});
    }
    PaintLetters(painter, style, Layout(), {.color = color, .takesItemColors = true});
    PaintSprites(painter, style, Layout(), color.a);
}

}  // namespace engine
