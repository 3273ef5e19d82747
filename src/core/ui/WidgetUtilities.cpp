/*
 * Helpers for buttons and labels. Glyph text is cut at its angle brackets, and each piece either
 * becomes sprite tags, character by character, or goes back into brackets as it was.
 */
#include "core/ui/WidgetUtilities.h"

namespace tibba {

namespace {

// The two alphabets overlap: 'A' and '0' both give 0, 'K' and 'x' both give 10. The label's own
// sprites decide which is seen.
std::optional<int> GlyphIndex(char character) {
    constexpr int TIMES_GLYPH = 10;
    constexpr int COMMA_GLYPH = 11;
    constexpr int BLANK_GLYPH = 26;
    if (character >= 'A' && character <= 'Z') return character - 'A';
    if (character >= '0' && character <= '9') return character - '0';
    if (character == 'x') return TIMES_GLYPH;
    if (character == ',') return COMMA_GLYPH;
    if (character == ' ') return BLANK_GLYPH;
    return std::nullopt;
}

/// Empty for a piece that is already a tag, or that has no glyph.
std::string GlyphTags(std::string_view piece) {
    std::string tags;
    if (piece.find('=') != piece.npos) return tags;
    for (const char character : piece) {
        if (const auto index = GlyphIndex(character)) tags += fmt::format("<sprite={}>", *index);
    }
    return tags;
}

}  // namespace

void ButtonExtention::SetTransitionSprites(Button& button, const Sprite& highlighted, const Sprite& pressed,
                                           const Sprite& disabled) {
    if (highlighted) button.spriteState.highlighted = highlighted;
    if (pressed) button.spriteState.pressed = pressed;
    if (disabled) button.spriteState.disabled = disabled;
}

void RichTextLabelExtension::SetSpriteGlyphText(Text& label, const std::string& newText) {
    std::string rebuilt;
    bool hasGlyphs = false;
    // With both brackets made the same, one split cuts at either: "<sprite=3>x5" gives "",
    // "sprite=3" and "x5", and ends as "<sprite=3><sprite=10><sprite=5>".
    for (const std::string& piece : Split(ReplaceAll(newText, ">", "<"), '<')) {
        if (piece.empty()) continue;
        const std::string tags = GlyphTags(piece);
        hasGlyphs = hasGlyphs || !tags.empty();
        rebuilt += tags.empty() ? fmt::format("<{}>", piece) : tags;
    }
    // Without any glyph, a plain "abc" would have been rebuilt as the tag "<abc>", so the text is
    // set as it came.
    label.SetText(hasGlyphs ? rebuilt : newText);
}

// Reaches the labels found at this moment; one created later keeps its own setting.
void TurnOffAllRaycastsUI::SetRaycasts() const {
    for (Text* label : FindAllComponents<Text>()) label->raycastTarget = true;
}

}  // namespace tibba
