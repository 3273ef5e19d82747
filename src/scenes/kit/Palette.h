#pragma once

#include "core/Game.h"

namespace tibba::kit {

inline constexpr Color INK = Rgb(0x1E1B3A);
inline constexpr Color NAVY = Rgb(0x27358C);
inline constexpr Color BLUE = Rgb(0x35A0FF);
inline constexpr Color TEAL = Rgb(0x1FD6C2);
/// For the main action of a screen.
inline constexpr Color GREEN = Rgb(0x5FE032);
inline constexpr Color GOLD = Rgb(0xFFD033);
inline constexpr Color ORANGE = Rgb(0xFF9526);
inline constexpr Color RED = Rgb(0xFF5147);
inline constexpr Color PINK = Rgb(0xFF6FAE);
inline constexpr Color PURPLE = Rgb(0x9E63FA);
inline constexpr Color GREY = Rgb(0xA9AEC8);
/// Cards and rows, and the wells that are sunk into them.
inline constexpr Color CREAM = Rgb(0xFFF5DC);
inline constexpr Color SAND = Rgb(0xF2DDB0);
/// The lesser line of text on a cream row.
inline constexpr Color BROWN = Rgb(0xA8520F);
/// Behind white text that stands over the street or a backdrop.
inline constexpr Color SHADE = WithAlpha(INK, 0.62f);

}  // namespace tibba::kit
