/*
 * Answers each question about a heading from one table, GeometryOf, so that turns, yaws and
 * vectors cannot disagree. The other functions look up a row or combine rows, and none keeps any
 * state.
 */
#include "run/Heading.h"

#include "core/GameConstants.h"

namespace tibba {
namespace {

using enum enCellDir;

struct Geometry {
    enCellDir left, right, opposite;
    float yaw;
    Vec3 ahead;
};

Geometry GeometryOf(enCellDir direction) {
    switch (direction) {
        case North:
            return {West, East, South, 0, FORWARD};
        case East:
            return {North, South, West, 90, RIGHT};
        case West:
            return {South, North, East, 270, -RIGHT};
        case South:
            return {East, West, North, 180, -FORWARD};
        default:
            return {direction, direction, direction, 0, {}};
    }
}

}  // namespace

enCellDir Turned(enCellDir direction, Side side) {
    return side == Side::Left ? GeometryOf(direction).left : GeometryOf(direction).right;
}

enCellDir Opposite(enCellDir direction) {
    return GeometryOf(direction).opposite;
}

float FacingYaw(enCellDir direction) {
    return GeometryOf(direction).yaw;
}

Quat Facing(enCellDir direction, float extraYaw) {
    return AngleAxis(FacingYaw(direction) + extraYaw, UP);
}

Vec3 Ahead(enCellDir direction) {
    return GeometryOf(direction).ahead;
}

Vec3 LaneAxis(enCellDir direction) {
    // Dropping the sign gives opposite headings the same axis, so a lane offset means the same
    // world side for both.
    return glm::abs(Ahead(Turned(direction, Side::Right)));
}

float LaneOf(enCellDir direction, Side side) {
    // Heading south, the right side is west, which points against the positive x axis, so the
    // result is -1.
    return glm::dot(Ahead(Turned(direction, side)), LaneAxis(direction));
}

float OffsetInCell(float progress) {
    return progress * GameConstants::CellSpacing - GameConstants::CellSpacing / 2;
}

}  // namespace tibba
