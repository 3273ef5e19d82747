/*
 * Turns a label's text into items that each carry a pen position. The constructor runs the stages
 * in order: Parse splits the string into characters and sprites, BreakLines groups them into index
 * ranges, Measure tests them against the box, and Place sets the pens. Advances are kept in ems,
 * so a smaller size needs new line breaks but no new parsing.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float LINE_HEIGHT = 1.16f;
constexpr float TRACKING = 0.015f;  // room for the outline
constexpr float SHRINK_STEP = 0.96f;

/// Takes one UTF-8 character off the front.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones count the bytes of the sequence; the clamp keeps a cut-off one inside the
    // text. For C3 A9 the count is 2, the lead leaves 3, and 3 << 6 | 0x29 gives E9.
    const int ones = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
    char32_t character = lead & (0x7F >> ones);
    for (const char next : text.substr(1, length - 1)) character = character << 6 | (next & 0x3F);
    text.remove_prefix(length);
    return character;
}

/// Takes a tag off the front, if it is there, and gives what stands between `opening` and ">".
std::optional<std::string_view> TakeTag(std::string_view& text, std::string_view opening) {
    if (!text.starts_with(opening)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == text.npos) return std::nullopt;
    return std::exchange(text, text.substr(end + 1)).substr(opening.size(), end - opening.size());
}

Color ParseColor(std::string_view hex) {
    std::uint32_t value = 0xFFFFFF;
    std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    return Rgb(value);
}

}  // namespace

TextLayout::TextLayout(const Text& label, const Rect& box)
    : size(label.format.size), m_text(label.GetText()), m_format(label.format), m_box(box) {
    Parse(label.glyphs);
    std::vector<Line> lines;
    // Where lines break depends on the size, so each pass breaks them again: 30, 28.8, about 27.6
    // and so on. The max lands the last step exactly on MIN_SIZE, where the loop stops even if the
    // text overflows.
    for (;; size = std::max(size * SHRINK_STEP, Text::MIN_SIZE)) {
        lines = BreakLines();
        Measure(lines);
        if (!overflows || size <= Text::MIN_SIZE) break;
    }
    Place(lines);
}

bool TextLayout::IsFor(const Text& label, const Rect& box) const {
    return m_box == box && m_format == label.format && m_text == label.GetText();
}

void TextLayout::Parse(const std::vector<Sprite>& glyphs) {
    std::optional<Color> color;
    for (std::string_view rest = m_text; !rest.empty();) {
        if (const auto hex = TakeTag(rest, "<color=#")) {
            color = ParseColor(*hex);
        } else if (TakeTag(rest, "</color")) {
            color.reset();
        } else if (const auto number = TakeTag(rest, "<sprite=")) {
            // A tag without a number turns -1 into a huge index, which the range check rejects;
            // the tag itself is already gone from the text.
            const auto index = static_cast<std::size_t>(ParseInt(*number).value_or(-1));
            if (index >= glyphs.size() || !glyphs[index] || glyphs[index].Contents().IsEmpty()) continue;
            items.push_back({.sprite = glyphs[index], .advance = glyphs[index].Size().x / glyphs[index].Size().y});
        } else if (const char32_t character = TakeCharacter(rest); character != '\r') {
            items.push_back({character, {}, color, Font::Instance().Advance(character) + TRACKING});
        }
    }
}

std::vector<TextLayout::Line> TextLayout::BreakLines() const {
    std::vector<Line> lines;
    Line line;
    std::optional<Line> upToBlank;
    while (line.end < items.size()) {
        const Item& item = items[line.end];
        if (item.character == ' ' || item.character == '\n') upToBlank = line;
        const bool isFull = m_format.wrap && (line.width + item.advance) * size > m_box.Size().x;
        // Goes back to the latest blank, which ends up in neither line. If the d of "ab cd" is too
        // wide, the first line is items 0 to 1 and the next starts at 3, measuring c again. A word
        // without a blank before it runs on past the edge.
        if (upToBlank && (isFull || item.character == '\n')) {
            lines.push_back(*upToBlank);
            line = {upToBlank->end + 1, upToBlank->end + 1};
            upToBlank.reset();
        } else {
            line.width += item.advance;
            ++line.end;
        }
    }
    // Pushed even when empty: Measure needs at least one line.
    lines.push_back(line);
    return lines;
}

void TextLayout::Measure(const std::vector<Line>& lines) {
    constexpr float ROUNDING = 0.01f;
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    extent = Vec2(width, static_cast<float>(lines.size() - 1) * LINE_HEIGHT + 1) * size;
    overflows = !items.empty() && glm::any(glm::greaterThan(extent, m_box.Size() + ROUNDING));
}

void TextLayout::Place(const std::vector<Line>& lines) {
    const float alignment = static_cast<float>(m_format.align) / 2;
    const float top = m_format.alignTop ? m_box.max.y : m_box.Centre().y + extent.y / 2;
    // Centres the capitals in a line one em high: a cap height of 0.7 puts the baseline 0.85 em
    // below the top.
    float baseline = top - (1 + Font::Instance().CapHeight()) / 2 * size;
    std::vector<Item> placed;
    for (const Line& line : lines) {
        float x = m_box.min.x + (m_box.Size().x - line.width * size) * alignment;
        for (std::size_t i = line.first; i < line.end; ++i) {
            placed.emplace_back(items[i]).pen = {x, baseline};
            x += items[i].advance * size;
        }
        baseline -= LINE_HEIGHT * size;
    }
    items = std::move(placed);
}

}  // namespace engine
