/*
 * Loads the typeface with FreeType and turns characters into distance-field glyphs, packed into
 * one square atlas as they are first asked for. Advances and glyphs are cached separately. Both
 * are read from the face's single glyph slot, which Select fills, so its contents must be used
 * before the next Select.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int EM_PIXELS = 75;
// A measure of 4800, which is 64 * 75, comes out as one em.
constexpr float EMS_PER_UNIT = 1.0f / 64 / EM_PIXELS;  // FreeType counts in 64ths of a pixel

FT_Library NewLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

}  // namespace

// The library also frees the face, and does so even if the constructor throws, since m_library is
// complete by then.
Font::Font() : m_library(NewLibrary(), FT_Done_FreeType) {
    if (FT_New_Face(m_library.get(), TIBBA_FONT, 0, &m_face) != 0) {
        throw std::runtime_error("The font " TIBBA_FONT " is missing or damaged");
    }
    // 0.16 of 75 pixels is 12. It is set on the module that works from bitmaps, the one Rasterize
    // relies on, and has to be in place before the first glyph is rendered.
    const FT_Int spread = RoundToInt(SPREAD * EM_PIXELS);
    FT_Property_Set(m_library.get(), "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(m_face, 0, EM_PIXELS);
    if (Select('H')) m_capHeight = static_cast<float>(m_face->glyph->metrics.height) * EMS_PER_UNIT;
}

bool Font::Select(char32_t character) const {
    // Index 0 means that the face lacks the character; a question mark stands in for it.
    const FT_UInt index = FT_Get_Char_Index(m_face, character);
    return FT_Load_Glyph(m_face, index != 0 ? index : FT_Get_Char_Index(m_face, '?'), FT_LOAD_NO_HINTING) == 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    // A character that fails to load keeps an advance of 0 and is not tried again.
    if (isNew && Select(character)) entry->second = static_cast<float>(m_face->glyph->advance.x) * EMS_PER_UNIT;
    return entry->second;
}

// The reference stays valid as more glyphs are added, because the map does not move its elements.
const Font::Glyph& Font::GetGlyph(char32_t character) {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew) entry->second = Rasterize(character);
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character) {
    // A field made from the bitmap is quicker than one made from the outline, and is not fooled by overlapping strokes.
    FT_GlyphSlot slot = m_face->glyph;
    m_atlas.resize(std::size_t{ATLAS_SIZE} * ATLAS_SIZE);
    // The plain bitmap must be rendered first, for the field is computed from it. A blank such as
    // a space leaves here with an empty glyph.
    if (!Select(character) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    // Glyphs fill rows from left to right. One 60 wide at x = 980 would end at 1040, so it starts
    // a new row below the tallest of this one.
    if (m_nextFree.x + size.x > ATLAS_SIZE) m_nextFree = {0, m_nextFree.y + std::exchange(m_rowHeight, 0)};
    if (m_nextFree.y + size.y > ATLAS_SIZE) return {};

    const glm::ivec2 at = m_nextFree;
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, size.x,
                    m_atlas.begin() + (at.y + row) * ATLAS_SIZE + at.x);
    }
    // The empty pixel between glyphs keeps filtering from picking up a neighbour.
    m_nextFree.x += size.x + 1;
    m_rowHeight = std::max(m_rowHeight, size.y + 1);

    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
    // Bitmap rows run downwards, so the rectangle's lower edge takes the larger v.
    return {{corner / Vec2(EM_PIXELS), (corner + Vec2(size)) / Vec2(EM_PIXELS)},
            {Vec2(at.x, at.y + size.y) / Vec2(ATLAS_SIZE), Vec2(at.x + size.x, at.y) / Vec2(ATLAS_SIZE)}};
}

}  // namespace engine
