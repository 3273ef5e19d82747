/*
 * Slides a row of costumes sideways by moving a fixed set of slots, one more than is visible at
 * rest. Draw assigns the pictures, ShowSlide places the slots for a fraction of the slide, and
 * FinishSlide rotates the array so that index again matches place. Draw and ShowSlide must be
 * given the same direction, or the spare slot enters with the wrong costume.
 */
#include "progression/CostumeCarousel.h"

#include <algorithm>

#include "content/CharacterData.h"

namespace tibba {
namespace {

struct Position {
    Vec2 anchorMin;
    Vec2 anchorMax;
    float alpha;
};

/// From off-screen left to off-screen right.
constexpr Position POSITIONS[] = {
    {{0, 0}, {0, 1}, 0},           {{0, 0.1f}, {0.175f, 0.9f}, 0.5f},         {{0.175f, 0.05f}, {0.375f, 0.95f}, 0.75f},
    {{0.375f, 0}, {0.625f, 1}, 1}, {{0.625f, 0.05f}, {0.825f, 0.95f}, 0.75f}, {{0.825f, 0.1f}, {1, 0.9f}, 0.5f},
    {{1, 0}, {1, 1}, 0},
};

constexpr int SPARE = CostumeCarousel::SLOT_COUNT - 1;
constexpr int OFF_SCREEN = CostumeCarousel::REACH + 1;

/// A slot's objects are named after where it stands, not after what it is.
constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
    {"skinFarLeft", "farLeft"}, {"skinLeft", "left"},         {"skinMiddle", "middle"},
    {"skinRight", "right"},     {"skinFarRight", "farRight"}, {"skinNew", "new"},
};

/// The spare slot waits at the edge that the next slide brings it in from.
int StepsFromMiddle(int slot, bool slidingLeft) {
    if (slot != SPARE) return slot - CostumeCarousel::REACH;
    return slidingLeft ? OFF_SCREEN : -OFF_SCREEN;
}

void Place(const CostumeCarousel::Slot& slot, int fromSteps, int toSteps, float fraction) {
    // Steps run from -OFF_SCREEN to OFF_SCREEN, so adding it gives the index: with a REACH of 2,
    // -3 reads the first position and 3 the last.
    const Position& from = POSITIONS[fromSteps + OFF_SCREEN];
    const Position& to = POSITIONS[toSteps + OFF_SCREEN];
    slot.rect->SetAnchors(Lerp(from.anchorMin, to.anchorMin, fraction), Lerp(from.anchorMax, to.anchorMax, fraction));
    slot.rect->SetOffsets({}, {});
    slot.picture->color = WithAlpha(WHITE, Lerp(from.alpha, to.alpha, fraction));
}

}  // namespace

void CostumeCarousel::Wire(const Component& owner, const std::function<void(int)>& onPress) {
    for (const Slot& slot : slots) {
        // The button is captured, not the index, because FinishSlide changes which index a slot
        // has.
        slot.button->onClick.Add(&owner, [this, onPress, button = slot.button] {
            const auto index = static_cast<int>(std::ranges::find(slots, button, &Slot::button) - slots.begin());
            if (index != SPARE) onPress(index - REACH);
        });
    }
    Rest();
}

void CostumeCarousel::Draw(const std::function<const CharacterData&(int)>& costumeAt, bool nextSlideIsLeft) const {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const CharacterData& costume = costumeAt(StepsFromMiddle(i, nextSlideIsLeft));
        slots[i].picture->overrideSprite = costume.characterSprite;
        slots[i].tick->SetActive(costume.IsUnlocked());
    }
}

void CostumeCarousel::ShowSlide(bool left, float fraction) const {
    slots[SPARE].rect->SetActive(true);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const int steps = StepsFromMiddle(i, left);
        // A left slide takes each slot one step down: the leftmost fades out off-screen while the
        // spare comes in from the right.
        Place(slots[i], steps, steps + (left ? -1 : 1), fraction);
    }
}

void CostumeCarousel::FinishSlide(bool left) {
    // After a left slide the first slot, now off-screen, becomes the spare, and the old spare
    // takes the last visible place, where the slide left it.
    std::ranges::rotate(slots, left ? slots.begin() + 1 : slots.end() - 1);
    Rest();
}

void CostumeCarousel::Rest() const {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const Slot& slot = slots[i];
        // The direction does not matter here, because the spare is hidden below and ShowSlide
        // places it anew.
        const int steps = StepsFromMiddle(i, false);
        Place(slot, steps, steps, 0);
        const auto& [name, stem] = NAMES[i];
        slot.rect->gameObject().name = name;
        slot.button->gameObject().name = fmt::format("{}Button", stem);
        slot.tick->name = fmt::format("{}Tick", stem);
    }
    slots[SPARE].rect->SetActive(false);
}

}  // namespace tibba
