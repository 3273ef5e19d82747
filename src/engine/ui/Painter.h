#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Collects what the widgets show in one frame, for the renderer. It knows nothing of GL.
class Painter {
public:
    enum class Ink { Plain, Picture, Glyph };

    struct Brush {
        Ink ink = Ink::Plain;
        Sprite sprite;
        float pixelWidth = 0;  // of the whole sprite, on screen
        bool isOpaque = false;

        bool operator==(const Brush&) const = default;
    };
    struct Quad {
        Rect rect;                // in the widget's space
        Rect uv{{0, 1}, {1, 0}};  // from the picture's top left, at the rectangle's min and max
        Color top = WHITE;
        Color bottom = top;
        Vec2 edge;  // for a glyph: the distance-field value at which it starts to show, and how sharply
    };
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec2 edge;
        glm::u8vec4 color;  // premultiplied
    };
    /// Quads that are drawn together, or one model.
    struct Batch {
        Brush brush;
        WidgetStyle style;
        int firstCorner = 0;
        int cornerCount = 0;
        GameObject* model = nullptr;
    };

    void Add(const WidgetStyle& style, const Brush& brush, const Quad& quad);
    void AddModel(const WidgetStyle& style, GameObject& model);
    /// Drops all that was painted, because what comes next hides it and the world.
    void CoverScreen();

    std::span<const Corner> Corners() const { return m_corners; }
    std::span<const Batch> Batches() const { return m_batches; }
    bool IsScreenCovered() const { return m_isScreenCovered; }

private:
    std::vector<Corner> m_corners;  // six to a quad
    std::vector<Batch> m_batches;
    bool m_isScreenCovered = false;
};

}  // namespace engine
