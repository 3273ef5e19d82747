"""Tibba's workshop, which closes the start of the street. Built facing -Y, like a house."""

from kit import GLOW, join, shade
from kit.shapes import circle, slab
from props.parts import decal, disc, row

from .forms import GAP, KERB, block, glowing, halo, layered, ledge, panel, rect, stroke, symmetric
from .furniture import WARM, lantern
from .houses import DEPTH, IRON, LAMPLIGHT, pane
from .spans import name_board

DOOR_WIDTH, DOOR_HEIGHT = 0.27, 0.52
TEAL, ORANGE, STEEL = "#17b3a6", "#ff8a24", "#d5deea"

_WIDTH, _HEIGHT = 1.7, 1.0


def building(style):
    opening = rect(2 * DOOR_WIDTH, DOOR_HEIGHT)
    outline = [(-_WIDTH / 2, 0), opening[0], opening[3], opening[2], opening[1], *rect(_WIDTH, _HEIGHT)[1:]]
    front = slab(outline, 0.04, style.wall).shaded(0.8, 1.05).move(y=0.02)
    shell = block(_WIDTH, DEPTH, _HEIGHT, style.wall, "-z -y").move(y=DEPTH / 2)
    inside = (
        block(0.9, DEPTH - 0.1, 0.7, WARM, "-y")
        .gradient("#7a3f22", "#ffc56a")
        .inside_out()
        .using(GLOW)
        .move(y=DEPTH / 2 - 0.01, z=0.001)
    )
    frame = ledge(0.05, 0.03, DOOR_HEIGHT, style.trim).move(DOOR_WIDTH + 0.025, z=DOOR_HEIGHT / 2).mirror()
    lintel = ledge(2 * DOOR_WIDTH + 0.16, 0.05, 0.045, style.trim).move(z=DOOR_HEIGHT + 0.022)
    sign = name_board("TIBBA'S", "#fff6dc", TEAL, 0.62, 0.15).move(y=-0.03, z=0.68)
    roof = style.roof.scale(x=1.3).move(z=_HEIGHT)
    ornaments = style.ornament.move(0.46, -0.22, KERB).mirror()
    return join(
        ornaments,
        front,
        shell,
        inside,
        frame,
        lintel,
        sign,
        roof,
        _emblem().move(y=-0.16, z=0.94),
        _wing(style).mirror(),
        _masonry(style),
    )


def door():
    """Hinged on the origin, and reaching along +X."""
    leaf = block(DOOR_WIDTH - 0.003, 0.02, DOOR_HEIGHT, TEAL, "").shaded(0.8, 1.1)
    straps = join(panel(DOOR_WIDTH - 0.02, 0.03, ORANGE).move(z=z) for z in (0.03, 0.25))
    brace = stroke([(-0.11, 0.06), (0.11, 0.25)], 0.026, ORANGE)
    porthole = layered(disc(0.075, STEEL), pane(circle(0.056, 10), LAMPLIGHT)).move(z=0.39)
    return (leaf + (layered(brace, straps) + porthole).move(y=-0.01).mirror("y")).move(DOOR_WIDTH / 2)


def _emblem():
    """A spanner across a cog."""
    teeth = [
        (x * (1 if i % 4 < 2 else 0.82), z * (1 if i % 4 < 2 else 0.82)) for i, (x, z) in enumerate(circle(0.17, 32))
    ]
    half = symmetric([(0.017, 0), (0.017, 0.055), (0.045, 0.075), (0.048, 0.112), (0.02, 0.14), (0.019, 0.095)])
    spanner = decal(half, "#ffffff").gradient(STEEL, "#ffffff").mirror("z").rotate(y=40).scale(0.8)
    return slab(teeth, 0.04, ORANGE).shaded(0.9, 1.2) + glowing(layered(disc(0.118, "#123f4c", 16), spanner)).move(
        y=-0.02
    )


def _wing(style):
    bars = panel(0.012, 0.22, style.trim) + panel(0.14, 0.012, style.trim).move(z=0.11)
    window = layered(
        decal(style.window(0.18, 0.26), style.trim).move(z=-0.02), pane(style.window(0.14, 0.22), LAMPLIGHT), bars
    )
    lamp = (
        lantern(IRON).scale(0.8)
        + ledge(0.012, 0.06, 0.012, IRON).move(y=0.06)
        + halo(0.11, WARM, 0.55).move(y=-0.04, z=0.03)
    )
    return window.move(0.47, z=0.6) + lamp.move(0.375, -0.06, 0.42)


def _masonry(style):
    courses = (
        row(panel(0.09, 0.035, shade(style.wall, 0.84)), 2, apart).move(x, z=z)
        for x, z, apart in (
            (0.03, 0.14, 0.9),
            (-0.04, 0.27, 1.0),
            (0.02, 0.37, 1.08),
            (0, 0.58, 0.98),
            (0.02, 0.83, 0.56),
            (-0.02, 0.9, 0.5),
        )
    )
    return join(courses).move(y=-GAP / 2)
