#pragma once

namespace tibba {

/// The side by which the hero leaves a cell. North is +z, East is +x.
enum class enCellDir { North, East, West, South, NorthSouth, EastWest, None };

enum class enCellType {
    Run,
    NonJump,  // the dinosaur
    JumpObstacle,
    DuckObstacle,
    LedgeLeft,  // only the left lane is safe
    LedgeRight,
    DuckJump,
    ChavBash,  // a stretch of enemies
    // The three corners are orders in the forced-cell list; the cell they give is a Run cell that turns.
    Corner,
    CornerLeft,
    CornerRight,
    Transition,  // joins two art sets
};

enum class enCellTheme { CurrentPack };

}  // namespace tibba
