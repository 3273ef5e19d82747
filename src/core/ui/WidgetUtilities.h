#pragma once

#include "core/Game.h"

namespace tibba {

namespace ButtonExtention {

/// A sprite that is none leaves the old one.
void SetTransitionSprites(Button& button, const Sprite& highlighted, const Sprite& pressed, const Sprite& disabled);

}  // namespace ButtonExtention

namespace RichTextLabelExtension {

/// Writes the text with the label's glyphs: digits are 0 to 9, "x" is 10 and the group separator "," is 11; or capitals
/// are 0 to 25 and the blank is 26. Other characters are dropped, and tags with a "=" are kept.
void SetSpriteGlyphText(Text& label, const std::string& newText);

}  // namespace RichTextLabelExtension

/// In spite of its name, makes every label a target of pointer hits.
class TurnOffAllRaycastsUI : public Component {
public:
    void SetRaycasts() const;

protected:
    void Start() override { SetRaycasts(); }
};

}  // namespace tibba
