#pragma once

#include "core/Game.h"

// Lengths are canvas units, with y up. The canvas is 640 to 720 wide, and from 960 to about 1500 high.
namespace tibba::kit {

inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 MID_LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, MID_RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

/// Lays the widget's own `anchor` on its parent's, then moves it: `At(TOP_RIGHT, {-16, -16}, {88, 88})`.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
/// The same with the widget's middle, which is what it scales and turns about.
inline Placement Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, CENTRE, offset, size};
}

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};
/// Stretches over the parent, less a margin.
inline Placement Fill(Insets in) {
    return {BOTTOM_LEFT, TOP_RIGHT, CENTRE, Vec2(in.left - in.right, in.bottom - in.top) / 2.0f,
            -Vec2(in.left + in.right, in.top + in.bottom)};
}
inline Placement Fill(float inset = 0) {
    return Fill({inset, inset, inset, inset});
}

/// A strip of the parent's width, `distance` from its top or bottom edge, with margins at the sides.
inline Placement AlongTop(float distance, float height, float left, float right) {
    return {TOP_LEFT, TOP_RIGHT, TOP, {(left - right) / 2, -distance}, {-left - right, height}};
}
inline Placement AlongTop(float distance, float height, float sides = 0) {
    return AlongTop(distance, height, sides, sides);
}
inline Placement AlongBottom(float distance, float height, float left, float right) {
    return {BOTTOM_LEFT, BOTTOM_RIGHT, BOTTOM, {(left - right) / 2, distance}, {-left - right, height}};
}
inline Placement AlongBottom(float distance, float height, float sides = 0) {
    return AlongBottom(distance, height, sides, sides);
}

}  // namespace tibba::kit
