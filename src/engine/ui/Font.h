#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Store.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// The game's typeface as a distance field, which stays sharp at any size and gives outlines for free.
/// Lengths are in ems. For the engine only.
class Font : public Store<Font> {
public:
    static constexpr int ATLAS_SIZE = 1024;
    /// The field runs from 0 at this distance outside a letter, through 0.5 on its edge, to 1 as far inside.
    static constexpr float SPREAD = 0.16f;

    struct Glyph {
        Rect rect;  // from the pen's place on the baseline; empty for a blank
        Rect uv;
    };

    Font();

    float Advance(char32_t character);
    float CapHeight() const { return m_capHeight; }
    /// Adds it to the atlas on first use.
    const Glyph& GetGlyph(char32_t character);

    const std::vector<std::uint8_t>& Atlas() const { return m_atlas; }
    int GlyphsInAtlas() const { return static_cast<int>(m_glyphs.size()); }

private:
    bool Select(char32_t character) const;
    Glyph Rasterize(char32_t character);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_library;
    FT_FaceRec_* m_face = nullptr;  // owned by the library
    float m_capHeight = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::vector<std::uint8_t> m_atlas;
    glm::ivec2 m_nextFree;
    int m_rowHeight = 0;
};

}  // namespace engine
