#pragma once

#include <optional>

#include "engine/ui/Text.h"

namespace engine {

/// A label's text, broken into lines and placed in its rectangle.
struct TextLayout {
    struct Item {
        char32_t character = 0;
        Sprite sprite;  // shown in place of a character
        std::optional<Color> color;
        float advance = 0;  // in ems
        Vec2 pen;
    };

    TextLayout(const Text& label, const Rect& box);
    bool IsFor(const Text& label, const Rect& box) const;

    std::vector<Item> items;
    float size = 0;
    Vec2 extent;
    bool overflows = false;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;  // in ems
    };

    void Parse(const std::vector<Sprite>& glyphs);
    std::vector<Line> BreakLines() const;
    void Measure(const std::vector<Line>& lines);
    void Place(const std::vector<Line>& lines);

    std::string m_text;
    Text::Format m_format;
    Rect m_box;
};

}  // namespace engine
