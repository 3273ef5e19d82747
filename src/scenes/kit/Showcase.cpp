/*
 * Builds the stands that costumes are shown on, a picture of a podium with an empty holder for the
 * model just above its base, alone or on a lit stage that follows the size of its room.
 */
#include "scenes/kit/Showcase.h"

namespace tibba::kit {

Transform& Podium(Node stand, std::string name, float width, float lift) {
    // As shares of the picture's width.
    constexpr float HEIGHT = 0.325f;
    constexpr float FEET = 0.207f;
    Picture(stand, "", At(BOTTOM, {0, lift}, {width, width * HEIGHT}), Art("costumes/podium"));
    return Group(stand, std::move(name), Around(BOTTOM, {0, lift + width * FEET}, {})).transform();
}

Transform& Showcase(Node room, std::string name, Vec2 size, float podiumWidth, float largestScale) {
    GameObject& stand = Group(room, "", Around(CENTRE, {}, size));
    // The smaller ratio wins, so that all of `size` stays inside: a 600 x 800 stand in a 300 x 600
    // room gets min(0.5, 0.75) = 0.5.
    Follow(stand, [stand = Ref(stand), room = Ref(*room), size, largestScale] {
        const Vec2 fit = room->rectTransform().Size() / size;
        stand->transform().SetLocalScale(std::min({fit.x, fit.y, largestScale}));
    });
    Rays(stand, Around(CENTRE, {0, 15}, Vec2(730)), WithAlpha(WHITE, 0.5f));
    Transform& holder = Podium(stand, std::move(name), podiumWidth);
    holder.SetLocalRotation(Euler(0, 180, 0));
    return holder;
}

}  // namespace tibba::kit
