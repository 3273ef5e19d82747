#pragma once

#include "core/Game.h"

namespace tibba {

class CharacterData;

/// The strip of costume pictures: five in view, and a spare one that slides in from the edge.
class CostumeCarousel {
public:
    static constexpr int SLOT_COUNT = 6;
    /// The slots in view stand this many steps either side of the middle.
    static constexpr int REACH = 2;

    struct Slot {
        Ref<RectTransform> rect;
        Ref<Button> button;
        Ref<Image> picture;
        Ref<GameObject> tick;
    };

    /// Far left to far right, then the spare one. The objects change places with every slide.
    std::array<Slot, SLOT_COUNT> slots;

    /// Raises `onPress` with a pressed slot's steps from the middle, negative to the left.
    void Wire(const Component& owner, const std::function<void(int)>& onPress);
    /// Fills the slots at rest. `costumeAt` gives the costume so many steps from the middle.
    void Draw(const std::function<const CharacterData&(int)>& costumeAt, bool nextSlideIsLeft) const;
    /// Shows a slide part of the way through.
    void ShowSlide(bool left, float fraction) const;
    void FinishSlide(bool left);

private:
    void Rest() const;
};

}  // namespace tibba
