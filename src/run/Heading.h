#pragma once

#include "core/CellTypes.h"
#include "core/Game.h"

// The geometry of the four headings. For any other direction the vectors are zero and the turns change nothing.
namespace tibba {

enum class Side { Left, Right };

constexpr bool IsHeading(enCellDir direction) {
    return direction <= enCellDir::South;
}
constexpr bool IsNorthOrSouth(enCellDir direction) {
    return direction == enCellDir::North || direction == enCellDir::South;
}

enCellDir Turned(enCellDir direction, Side side);
enCellDir Opposite(enCellDir direction);

/// Degrees from north towards east.
float FacingYaw(enCellDir direction);
/// The rotation that faces along the heading, turned on by `extraYaw`.
Quat Facing(enCellDir direction, float extraYaw = 0);

Vec3 Ahead(enCellDir direction);
/// The positive world axis across the street: x for north and south, z for east and west.
Vec3 LaneAxis(enCellDir direction);
/// Which way along the lane axis that side of the runner lies: -1 or 1.
float LaneOf(enCellDir direction, Side side);

/// From a cell's centre to the point at `progress` through it, 0 being the entry edge and 1 the exit.
float OffsetInCell(float progress);

}  // namespace tibba
