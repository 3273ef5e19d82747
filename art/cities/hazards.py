"""The parts of the street that can end a run. They look the same in every city, so that they are learnt once."""

from kit import GLOW, join
from kit.shapes import screen
from props import signs
from props.palette import JUMP, WHITE
from props.parts import decal, row

from .detail import fine
from .forms import GAP, ball, block, glowing, laid, layered, panel, patch, post, rod, spread, stroke
from .paving import HALF_ROAD

DANGER, SAFE, FRAME = "#e8283c", "#17b84e", "#3a3750"
HOLE_START, HOLE_END = -1.2, 0.6
HOLE_EDGE = -0.05  # how far the hole reaches over the centre line
CRATES = {"left": 0.17, "right": HALF_ROAD, "depth": 0.16}

_HOLE_DEPTH = 0.5


def turn_wall(sides):
    """Closes the street just past the centre; `sides` holds -1 if it turns west and 1 if it turns east."""

    def arrows(side):
        places = spread(3, 1.14) if len(sides) == 1 else (side * 0.17, side * 0.42)
        return join(signs.chevron(0.26 if len(sides) == 1 else 0.23).rotate(y=90 * side).move(x) for x in places)

    field = glowing(panel(1.24, 0.44, DANGER).gradient("#c4162e", "#ff4048")).move(z=0.11)
    face = layered(glowing(panel(1.3, 0.5, WHITE)).move(z=0.08), field, join(map(arrows, sides)).move(z=0.33))
    beacons = row(signs.beacon(DANGER).scale(1.8), 2, 1.2).move(z=0.61)
    return (block(1.36, 0.08, 0.61, FRAME) + face.move(y=-0.04) + beacons).move(y=0.47)


def hole(safe_side):
    """The pit, its rim, and the signs that point past it."""
    pit = _pit() + _rim() + fine(_road_arrows()) + _gantry()
    return pit if safe_side < 0 else pit.scale(x=-1)


def crates():
    """A load of fruit left at the edge of the road, low enough to jump."""
    width, depth = CRATES["right"] - CRATES["left"], CRATES["depth"]
    marks = row(signs.chevron(0.055), 2, 0.11).move(y=-depth / 2 - GAP, z=0.043)
    fruit = join(
        ball(0.03, colour, 5, 3).move(x, y, 0.088)
        for y in (-0.035, 0.035)
        for x, colour in zip(spread(4, width - 0.02), ("#ec3440", "#b4f53c", "#ffc526", "#ec3440"))
    )
    load = block(width, depth, 0.085, JUMP).shaded(0.85, 1.1).using(GLOW) + marks + fruit
    return load.move(CRATES["left"] + width / 2) + signs.jump_posts().without(lambda centre: centre.x < 0)


def billboard():
    """The hoarding with its own poster, and the screen that may cover the poster."""
    bolt = decal([(0.02, 0.13), (-0.08, -0.02), (-0.01, -0.02), (-0.03, -0.13), (0.08, 0.03), (0.01, 0.03)], "#ffe14a")
    poster = layered(panel(0.48, 0.3, WHITE).gradient("#12a5a0", "#5fe0d0").move(z=-0.15), row(bolt, 3, 0.14)).using(
        GLOW
    )
    hoarding = (
        block(0.53, 0.03, 0.35, WHITE, "").move(z=-0.175)
        + poster.move(y=-0.015)
        + post(0.016, 0.97, FRAME).move(0.1, z=-1.14)
    )
    return hoarding, screen(0.48, 0.3).move(y=-0.015 - 3 * GAP)


def _pit():
    width, length = HALF_ROAD - HOLE_EDGE, HOLE_END - HOLE_START
    strata = (
        (0, 0.035, "#8b8794", "#6b6674"),
        (0.035, 0.16, "#a3562a", "#4a2418"),
        (0.16, _HOLE_DEPTH, "#4a2418", "#0c0814"),
    )
    walls = (
        join(
            block(width, length, low - high, top, "+z" if low == _HOLE_DEPTH else "+z -z")
            .gradient(bottom, top)
            .move(z=-low)
            for high, low, top, bottom in strata
        )
        .inside_out()
        .using(GLOW)
    )
    pipes = fine(
        rod((-width / 2, y, z), (width / 2, y, z), 0.018, "#3f7f86", 5) for y, z in ((-0.3, -0.17), (0.5, -0.13))
    )
    return (walls + pipes).move(HOLE_EDGE + width / 2, (HOLE_START + HOLE_END) / 2, -0.001)


def _rim():
    colours, length = (DANGER, WHITE), HOLE_END - HOLE_START
    side = (
        patch(HOLE_EDGE - 0.022, HOLE_EDGE, y - length / 20, y + length / 20, colours[i % 2])
        for i, y in enumerate(spread(10, length))
    )
    width = HALF_ROAD - HOLE_EDGE + 0.022
    end = join(
        block(width / 6, 0.07, 0.014, colours[i % 2]).move(HALF_ROAD - width / 2 + x, length / 2 + 0.035)
        for i, x in enumerate(spread(6, width))
    )
    return glowing(side, end.mirror("y")).move(y=(HOLE_START + HOLE_END) / 2)


def _road_arrows():
    arrow = signs.up_arrow(0.2, SAFE)
    return join(
        laid(arrow.rotate(y=turn).scale(z=2.2), 0.0005).move(x, y)
        for x, y, turn in ((0.05, -2.6, -45), (-0.13, -2, -25), (-0.24, -1.4, 0))
    )


def _gantry():
    """The hole itself is a sliver from two cells away."""

    def board(colour, mark):
        return block(0.44, 0.02, 0.34, WHITE, "") + layered(
            panel(0.4, 0.3, colour).move(z=0.02), mark.move(z=0.17)
        ).move(y=-0.01)

    cross = stroke([(-0.1, -0.1), (0.1, 0.1)], 0.06, WHITE).mirror()
    boards = glowing(board(SAFE, signs.up_arrow(0.25).rotate(y=-90)).move(-0.25), board(DANGER, cross).move(0.25)).move(
        y=-0.025, z=0.96
    )
    legs = join(post(0.02, 0.2, (DANGER, WHITE)[i % 2]).move(0.5, z=0.2 * i) for i in range(6)).mirror()
    return (boards + legs + block(1.04, 0.025, 0.04, FRAME, "").move(z=1.16)).move(y=HOLE_START)
