"""Things spilled across the road, low enough to jump."""

from kit import GLASS, GLOW, add_empty, add_object, join, shade
from kit.shapes import bevelled_box, box, cone, cylinder, dome, ellipsoid, extrude, lathe, slab, star, torus, tube

from .palette import (CREAM, DARK_WOOD, GOLD, GREEN, INK, JUMP, LAMP, LIME, PINK, PURPLE, RED, RUBBER, SKY, STEEL, TEAL,
                      TIN, WHITE, WOOD)
from .parts import banded, disc, eye, row
from .signs import jump_board, jump_gantry

_BOARD_Y = -0.08


def _warning():
    return (jump_board() + jump_gantry()).move(y=_BOARD_Y)


def _traffic_cone():
    profile = [(0.028, 0), (0.021, 0.035), (0.015, 0.062), (0.008, 0.092), (0, 0.094)]
    return banded(profile, (JUMP, WHITE, JUMP, JUMP), 7) + box((0.064, 0.064, 0.012), JUMP, "-z")


def _drum(colour):
    profile = [(0.04, 0), (0.04, 0.066), (0.04, 0.086), (0.04, 0.112), (0.034, 0.112), (0, 0.106)]
    return banded(profile, (colour, CREAM, colour, TIN, shade(colour, 0.7)), 9)


def _cog(radius, colour):
    teeth = box((radius * 2, 0.018, radius * 0.42), colour)
    body = cylinder(radius * 0.76, 0.022, colour, 8).move(z=-0.011).rotate(x=90)
    return join(teeth.rotate(y=45 * i) for i in range(4)) + body + disc(radius * 0.3, INK, 6).move(y=-0.013)


def _scrap_heap():
    heap = dome((0.4, 0.075, 0.07), STEEL, 10, 2).shaded()
    face = row(eye(0.015, sides=6), 2, 0.04).move(y=-0.034, z=0.008)
    head = bevelled_box((0.09, 0.066, 0.07), 0.008, TIN) + face
    pipe = tube([(0, 0, 0), (0, 0, 0.09), (0.02, 0, 0.104), (0.07, -0.01, 0.104)], 0.015, "#e0854a")
    return join(heap, head.rotate(x=-25, y=12).move(0.02, 0, 0.08),
                _cog(0.055, GOLD).rotate(x=-20).move(-0.11, 0, 0.066),
                _cog(0.045, RED).rotate(x=-25, z=-20).move(0.24, -0.01, 0.07), pipe.move(0.11, 0.01),
                _drum(TEAL).move(-0.345), _drum(RED).move(z=-0.056).rotate(y=70, z=25).move(-0.23, 0, 0.062),
                _drum(PURPLE).move(0.345))


def _tyre_stacks():
    def stack(colours):
        profile = [(0.054, 0), (0.064, 0.019), (0.054, 0.038), (0.03, 0.038), (0.028, 0.01)]
        return join(lathe(profile if i == 2 else profile[:3], colour, 9, caps=False).shaded(0.65).move(z=i * 0.038)
                    for i, colour in enumerate(colours)) + cone(0.032, 0.001, INK, 6, caps=False).move(z=0.09)

    stacks = (stack((RUBBER, RUBBER, WHITE if i % 2 else RED)).move(x, 0.008 * (-1) ** i)
              for i, x in enumerate((-0.335, -0.205, -0.075, 0.205, 0.335)))
    return join(stacks) + _traffic_cone().scale(1.25).move(0.065)


def _sandbags():
    def bag(i):
        sack = ellipsoid((0.036, 0.056, 0.074), ("#ecc987", "#dcb06a")[i % 2], 6, 4).smooth()
        knot = cone(0.016, 0.024, DARK_WOOD, 4).rotate(x=180).move(z=0.09)
        return (sack + knot).rotate(y=90, z=14 * (-1) ** i).shaded()

    lower = join(bag(i).move(-0.32 + 0.128 * i, 0, 0.032) for i in range(6))
    upper = join(bag(i).move(-0.256 + 0.128 * i, 0, 0.084) for i in range(5))
    return lower + upper + _traffic_cone().scale(1.15).move(0.37, -0.03).mirror()


def _fish(colour):
    """Swimming towards +X, its side to the hero."""
    body = ellipsoid((0.028, 0.016, 0.056), colour, 6, 4).rotate(y=90).gradient(WHITE, colour).smooth()
    tail = slab([(-0.045, 0), (-0.088, -0.028), (-0.078, 0), (-0.088, 0.028)], 0.006, colour)
    fin = slab([(-0.026, 0.018), (0.016, 0.022), (-0.024, 0.04)], 0.004, shade(colour, 0.8))
    return body + tail + fin + eye(0.011, sides=6).move(0.028, -0.012, 0.005)


def _crate():
    slats = join(box((0.17, 0.11, 0.026), WOOD, "-z").move(z=z) for z in (0.022, 0.058))
    posts = box((0.016, 0.118, 0.078), DARK_WOOD, "-z").move(0.08, 0, 0.039).mirror()
    ice = dome((0.075, 0.052, 0.02), "#dcf6ff", 6, 2).move(z=0.07)
    return slats + posts + ice


def _fish_crates():
    crates = (_crate().rotate(z=turn).move(x, 0.012) for x, turn in ((-0.3, 6), (-0.1, -7), (0.11, 4), (0.305, -8)))
    catch = ((-0.29, 1, "#1f9bff"), (-0.1, -1, PINK), (0.12, 1, TEAL), (0.3, -1, "#ff8a24"))
    on_ice = (_fish(colour).scale(1.15).rotate(x=-35, z=10).scale(x=heading).move(x, -0.01, 0.092)
              for x, heading, colour in catch)
    puddle = extrude(star(1, 0.82, 7), 0.003, "#8fdcf5").scale(x=0.36, y=0.13).move(y=-0.08)
    spilled = (_fish(colour).scale(0.8).rotate(x=-80, z=turn).move(x, -0.14, 0.016)
               for x, turn, colour in ((-0.17, 25, TEAL), (0.16, 160, "#1f9bff")))
    return join(crates, on_ice, puddle, spilled)


def _saucer():
    profile = [(0, -0.03), (0.1, -0.024), (0.19, 0), (0.175, 0.012), (0.085, 0.032), (0, 0.032)]
    hull = banded(profile, (STEEL, STEEL, PURPLE, TIN, INK), 14)
    lights = dome(0.013, LAMP, 5, 2).using(GLOW).move(0.145, 0, 0.018).around(9)
    feeler = tube([(0.014, 0, 0.02), (0.03, 0, 0.042)], 0.003, GREEN, 3)
    feeler += ellipsoid(0.007, LIME, 4, 2).move(0.03, 0, 0.044)
    pilot = (ellipsoid((0.04, 0.032, 0.028), LIME, 8, 4).smooth() + feeler.mirror()
             + row(eye(0.015, sides=6), 2, 0.034).rotate(x=-20).move(y=-0.026, z=0.008))
    canopy = dome((0.082, 0.082, 0.064), "#9ff0ff55", 10, 3).using(GLASS)
    return hull.scale(y=0.55) + lights.scale(y=0.55) + canopy.scale(y=0.65).move(z=0.03) + pilot.move(z=0.05)


def _saucer_crash():
    rocks = (ellipsoid((0.062, 0.056, height), colour, 5, 3).rotate(z=x * 900).shaded().move(x, 0, height * 0.45)
             for x, height, colour in ((-0.35, 0.07, "#a89bb8"), (-0.25, 0.06, "#8a7da0"), (0.24, 0.056, "#a89bb8"),
                                       (0.345, 0.074, "#8a7da0")))
    crystal = lathe([(0.011, 0), (0.017, 0.06), (0, 0.085)], sides=5, caps=False).gradient(GREEN, "#eaffb0").using(GLOW)
    cluster = crystal.rotate(y=18) + crystal.scale(0.8).rotate(y=-30)
    thruster = torus(0.028, 0.011, PURPLE, 8, 4).rotate(x=60, z=20) + ellipsoid(0.02, SKY, 6, 3).using(GLOW)
    return join(_saucer().rotate(x=14, y=7).move(0, 0.03, 0.046), rocks, cluster.move(-0.29, -0.03, 0.04),
                cluster.move(0.3, -0.035, 0.035), thruster.move(0.21, -0.03, 0.085))


def add_templates():
    pile = add_empty("JumpPile")
    for number, heap in enumerate((_scrap_heap(), _tyre_stacks(), _sandbags()), 1):
        add_object(f"Variant{number}", heap + _warning(), pile)
    add_object("JumpFish", _fish_crates() + _warning())
    add_object("JumpSaucer", _saucer_crash() + _warning())
