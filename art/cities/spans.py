"""What hangs across the street, clear of the highest jump."""

from kit import GLOW, Mesh, join, shade
from kit.shapes import slab
from props.parts import decal

from .detail import fine
from .forms import GAP, block, glowing, halo, post, shadow, spread, stroke, text

REACH, HEIGHT, SAG = 0.78, 1.27, 0.16
PENNANT = [(-0.048, 0), (0, -0.12), (0.048, 0)]


def height_at(x):
    return HEIGHT - SAG * (1 - (x / REACH) ** 2)


def cord(colour="#4a4058", width=0.007):
    """Slung between two masts, so that it needs no house to hang from."""
    points = [(x, height_at(x)) for x in (REACH * (i / 4 - 1) for i in range(9))]
    return stroke(points, width, colour) + post(0.009, HEIGHT + 0.02, "#5a5068", 3).move(REACH).mirror()


def strung(things, count, **cord_style):
    """The `things` in turn, each hanging from its origin."""
    return cord(**cord_style) + _along(things, count)


def bunting(flags, count=12):
    """Flat `flags`, bright against the sky, with their shadows on the road."""
    shade_below = shadow(
        _along([_outline_of(flag) for flag in flags], count).deform(lambda p: (p.x * 0.6, (p.z - HEIGHT) * 1.5, 0))
    )
    return (
        strung([glowing(flag, fine(_outline_of(flag).inside_out().move(y=GAP / 2))) for flag in flags], count)
        + shade_below
    )


def pennants(colours):
    return bunting([decal(PENNANT, colour).shaded(0.88, 1.05) for colour in colours], 13)


def fairy_lights(colours):
    def bulb(colour):
        glass = decal([(0, -0.026), (0.018, 0), (0, 0.02), (-0.018, 0)], colour)
        return glowing(glass, fine(halo(0.055, colour, 0.6, 6).move(y=-GAP))).move(z=-0.02)

    return strung([bulb(colour) for colour in colours], 12)


def name_board(words, ink, colour, width=0.9, height=0.2):
    """Centred, and lettered on its front."""
    x, z, cut = width / 2, height / 2, height * 0.22
    half = [(x - cut, -z), (x, cut - z), (x, z - cut), (x - cut, z)]
    outline = half + [(-a, -b) for a, b in half]
    frame = slab([(a * (1 + 0.02 / x), b * (1 + 0.02 / z)) for a, b in outline], 0.03, ink)
    face = decal(outline, colour).gradient(shade(colour, 0.85), colour).move(y=-0.015 - GAP)
    return frame + (face + text(words, height * 0.58, ink, width * 0.86).move(y=-0.015 - 2 * GAP)).using(GLOW)


def gateway(pillar, board):
    """A name board between two pillars."""
    beam = block(1.12, 0.02, 0.03, "#4a4058", "").move(y=0.03, z=1.13)
    return pillar.move(0.57).mirror() + beam + board.move(y=-0.02, z=1.15)


def _along(things, count):
    return join(
        things[i % len(things)].move(x, -GAP, height_at(x)) for i, x in enumerate(spread(count, 2 * REACH - 0.08))
    )


def _outline_of(flag):
    """A flag's first face is its whole shape."""
    return Mesh(flag.vertices, flag.faces[:1])
