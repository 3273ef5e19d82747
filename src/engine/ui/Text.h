#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

struct TextLayout;

/// An outlined label. It wraps at blanks and shrinks, down to MIN_SIZE, until it fits its rectangle.
/// `<sprite=N>` shows glyphs[N], and `<color=#RRGGBB>` colours the text up to `</color>`.
class Text : public Graphic {
public:
    enum class Align { Left, Centre, Right };
    static constexpr float MIN_SIZE = 20;

    struct Format {
        float size = 30;
        Align align = Align::Centre;
        bool alignTop = false;  // otherwise centred vertically
        bool wrap = true;

        bool operator==(const Format&) const = default;
    };

    Format format;
    /// With an alpha of 0 there is neither outline nor shadow.
    Color outlineColor{0};
    std::vector<Sprite> glyphs;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// Even at its smallest it does not fit: a fault of the layout.
    bool Overflows() const;
    /// The size of the text as it is laid out now.
    Vec2 Extent() const;

    void Paint(Painter& painter, const WidgetStyle& style) const override;

private:
    const TextLayout& Layout() const;

    std::string m_text;
    mutable std::shared_ptr<const TextLayout> m_layout;
};

}  // namespace engine
