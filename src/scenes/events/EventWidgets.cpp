/*
 * Supplies the placements and small widget groups that the event and offer screens build on. Stage
 * and Band work in fractions of the parent, so what is placed with them grows with the screen,
 * while the pictures and rows keep sizes given in units.
 */
#include "scenes/events/EventWidgets.h"

#include "scenes/kit/Showcase.h"

namespace tibba::kit {

// The height is 0.7 of the area plus 201.6. An area of 672 is filled exactly; one of 872 gives a
// stage of 812, with 30 left free above and below.
GameObject& Stage(const PageFrame& page) {
    constexpr float SHORTEST = 672;
    constexpr float SPARE_SHARE = 0.7f;
    return Group(Group(page.body, "", AboveFooter()), "Stage",
                 {.anchorMin = {0, (1 - SPARE_SHARE) / 2},
                  .anchorMax = {1, (1 + SPARE_SHARE) / 2},
                  .sizeDelta = {0, SHORTEST * (1 - SPARE_SHARE)}});
}

Placement Band(float from, float to, float gapBelow) {
    // Anchors count from the bottom, so the fractions are flipped and swapped: 0 to 0.37 becomes
    // 0.63 to 1. Shrinking by the gap and moving up by half of it leaves the top edge in place and
    // opens the whole gap below.
    return {{0, 1 - to}, {1, 1 - from}, CENTRE, {0, gapBelow / 2}, {0, -gapBelow}};
}

Image& EventArt(Node parent, std::string name, std::string_view picture, float distance, float width) {
    constexpr float ASPECT = 0.65f;
    return Picture(parent, std::move(name), At(TOP, {0, -distance}, {width, width * ASPECT}),
                   Art(fmt::format("events/{}", picture)));
}

Transform& CostumeStand(Node parent, std::string name, const Placement& placement, float scale) {
    GameObject& stand = Group(parent, "", placement);
    // Read as a real size, so the placement must have a fixed size and not stretch with its
    // parent.
    const Vec2 size = placement.sizeDelta;
    Rays(stand, Around(CENTRE, {}, Vec2(size.y * 1.15f)));
    Transform& holder = Podium(stand, std::move(name), size.x, -size.x * 0.04f);
    holder.SetLocalScale(scale);
    return holder;
}

Image& TabBack(Node parent, std::string name, const Placement& placement) {
    Image& back = Panel(parent, std::move(name), placement, WHITE);
    back.sprite = Art("events/tabPlain");
    return back;
}

Image& OfferRow(const ScrollRect& list, std::string name, float height, std::string_view icon, std::string title,
                std::string detail) {
    Image& row = ListRow(list, std::move(name), height);
    Picture(row, "", At(MID_LEFT, {14, 4}, Vec2(80)), Icon(icon));
    // Runs from 104 at the left to 172 short of the right edge: 10 past the icon, which ends at
    // 94, and 8 clear of an OfferButton, which takes up the last 164.
    GameObject& texts = Group(row, "", {MID_LEFT, MID_RIGHT, CENTRE, {-34, 5}, {-276, 88}});
    Label(texts, "", AlongTop(6, 40), std::move(title), BODY.Sized(32).In(INK).Left().OneLine());
    Label(texts, "", AlongBottom(4, 36), std::move(detail), BODY.Sized(24).Left().OneLine());
    return row;
}

Button& OfferButton(Node row, std::string name, std::string caption, Color color, Sprite icon) {
    return TextButton(row, std::move(name), At(MID_RIGHT, {-14, 4}, {150, 76}), std::move(caption), color,
                      std::move(icon));
}

}  // namespace tibba::kit
