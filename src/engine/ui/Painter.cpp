/*
 * Turns quads into triangle corners in canvas space, with tinted and premultiplied colours, and
 * gathers neighbours that look alike into batches. The order of painting is kept throughout.
 */
#include "engine/ui/Painter.h"

namespace engine {

void Painter::Add(const WidgetStyle& style, const Brush& brush, const Quad& quad) {
    if (quad.rect.IsEmpty()) return;
    const auto continues = [&](const Batch& batch) {
        // Only the last batch can be continued, or the order would change. Matrix and tint are not
        // compared because they are already worked into the corners.
        return !batch.model && batch.brush == brush && batch.style.clip == style.clip &&
               batch.style.greyed == style.greyed;
    };
    if (m_batches.empty() || !continues(m_batches.back())) {
        m_batches.push_back({brush, style, static_cast<int>(m_corners.size())});
    }
    // Two triangles that share the diagonal from min to max.
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        const Color color = (share.y > 0 ? quad.top : quad.bottom) * style.tint;
        m_corners.push_back({TransformPoint(style.toCanvas, Vec3(glm::mix(quad.rect.min, quad.rect.max, share), 0)),
                             glm::mix(quad.uv.min, quad.uv.max, share), quad.edge,
                             PackColor(Color(Vec3(color) * color.a, color.a))});
        ++m_batches.back().cornerCount;
    }
}

void Painter::AddModel(const WidgetStyle& style, GameObject& model) {
    m_batches.push_back({.style = style, .model = &model});
}

void Painter::CoverScreen() {
    // Both lists go together, since batches refer to corners by index.
    m_corners.clear();
    m_batches.clear();
    m_isScreenCovered = true;
}

}  // namespace engine
