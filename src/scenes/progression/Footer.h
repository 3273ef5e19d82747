#pragma once

#include "scenes/kit/Placements.h"

/// The two buttons at the foot of a page, and the room above them.
namespace tibba::kit::footer {

inline constexpr float HEIGHT = 88;
inline constexpr float GAP = 10;

/// A button that spans these shares of the page's width.
inline Placement Span(float from, float to) {
    return {{from, 0}, {to, 0}, CENTRE, {0, HEIGHT / 2 + GAP / 2}, {-GAP, HEIGHT}};
}
inline Placement Left() {
    return Span(0, 0.5f);
}
inline Placement Right() {
    return Span(0.5f, 1);
}
inline Placement Above(float fromTop = 0) {
    return Fill({.top = fromTop, .bottom = HEIGHT + GAP * 1.5f});
}

}  // namespace tibba::kit::footer
