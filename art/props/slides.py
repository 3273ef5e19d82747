"""What hangs over the road: boards to slide under, and the bar that may be jumped as well."""

from kit import GLOW, add_armature, add_clip, add_object, add_skin, join
from kit.shapes import bevelled_box, box, cylinder, ellipsoid, lathe, loft, slab, tube

from . import robots
from .palette import CREAM, DARK_WOOD, EITHER, INK, LAMP, RED, RUBBER, SKY, SLIDE, STEEL, TIN, WHITE, WOOD
from .parts import banded, row
from .signs import PAINT_GAP, beacon, down_arrow, either_sign, slide_board, slide_paint

_GAP_HEIGHT, _TOP = 0.145, 0.5
_HEIGHT, _MIDDLE = _TOP - _GAP_HEIGHT, (_TOP + _GAP_HEIGHT) / 2
_POST_X = 0.46

_BAR_HEIGHT, _PORTER_X, _PORTER_SCALE = 0.15, 0.75, 1.55


def _gantry():
    post = banded([(0.02, z * 0.09) for z in range(7)], (SLIDE, WHITE), 6)
    foot = bevelled_box((0.085, 0.13, 0.05), 0.012, RUBBER).move(z=0.022)
    side = (post + foot + beacon(SKY).scale(1.3).move(z=0.54)).move(_POST_X)
    hood = cylinder(0.026, 0.02, STEEL, 6, top_radius=0.01) + ellipsoid(0.015, LAMP, 5, 2).using(GLOW)
    lamp = tube([(0, 0, 0), (0, -0.01, 0.04), (0, -0.05, 0.045)], 0.005, STEEL, 4) + hood.move(0, -0.05, 0.03)
    return side.mirror() + slide_board(0.88, _HEIGHT, 3).move(z=_MIDDLE) + row(lamp, 3, 0.277).move(z=_TOP)


def _shirt():
    """A giant's T-shirt, hanging from z = 0."""
    half = [(0.15, -_HEIGHT), (0.135, -0.13), (0.175, -0.16), (0.222, -0.075), (0.14, 0), (0.055, 0), (0.035, -0.035)]
    cloth = slide_paint(slab(half + [(-x, z) for x, z in reversed(half)], 0.012))
    cuff = tube([(0.173, 0, -0.16), (0.22, 0, -0.075)], 0.012, WHITE, 4)
    collar = tube([(0.058, 0, 0.002), (0.036, 0, -0.036), (0, 0, -0.042)], 0.012, WHITE, 4)
    hem = box((0.306, 0.018, 0.02), WHITE).move(z=0.01 - _HEIGHT)
    pegs = row(box((0.016, 0.026, 0.06), RED), 2, 0.22).move(z=0.006)
    arrow = down_arrow(0.24).move(0, -0.006 - PAINT_GAP, -0.195)
    return join(cloth, ((cuff + collar).mirror() + hem).using(GLOW), pegs, arrow)


def _washing_line():
    stripe = _HEIGHT / 7
    scarf = join(box((0.12, 0.008, stripe), SKY if i % 2 else SLIDE).move(z=-(i + 0.5) * stripe) for i in range(7))
    washing = row(_shirt(), 2, 0.445) + scarf.using(GLOW).move(y=0.014)
    line = tube([(x, 0, 0.008 + 0.14 * x * x) for x in (-_POST_X, -0.3, 0, 0.3, _POST_X)], 0.005, CREAM, 4)
    pole = cylinder(0.017, 0.58, WOOD, 6).shaded() + box((0.02, 0.14, 0.02), DARK_WOOD).move(z=0.54)
    tub = banded([(0.045, 0), (0.058, 0.07), (0.062, 0.08), (0.05, 0.08), (0, 0.07)], (TIN, STEEL, STEEL, WHITE), 8)
    knob = ellipsoid(0.024, RED, 6, 3).move(z=0.59)
    return (washing + line).move(z=_TOP) + (pole + tub + knob).move(_POST_X).mirror()


def _blimp():
    profile = [(0, -0.4), (0.05, -0.34), (0.098, -0.2), (0.118, -0.04), (0.118, 0.1), (0.1, 0.24),
               (0.06, 0.34), (0, 0.38)]
    envelope = banded(profile, (SLIDE, WHITE, SKY, WHITE, SKY, WHITE, RED), 10).smooth()
    fins = slab([(0.04, -0.38), (0.14, -0.42), (0.14, -0.33), (0.08, -0.24)], 0.012, RED).around(4)
    airship = (envelope + fins).rotate(y=90).move(z=0.67)
    ropes = row(box((0.008, 0.008, 0.12), CREAM, "-z +z"), 3, 0.22).move(z=_TOP + 0.05)
    tether = tube([(0.42, 0, _GAP_HEIGHT + 0.02), (0.48, 0, 0.05)], 0.005, CREAM, 4)
    weight = lathe([(0.04, 0), (0.046, 0.03), (0.014, 0.066), (0.022, 0.08)], "#dcb06a", 6).move(0.48)
    return airship + ropes + slide_board(0.86, _HEIGHT, 2).move(z=_MIDDLE) + (tether + weight).mirror()


def _striped_bar(length, stripes=19, half_height=0.024, half_depth=0.014):
    def section(x):
        corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        return [(x + z * half_height * 0.7, y * half_depth, z * half_height) for y, z in corners]

    edges = [length * (i / stripes - 0.5) for i in range(stripes + 1)]
    return join(loft([section(left), section(right)], INK if i % 2 else EITHER, caps=i in (0, stripes - 1))
                for i, (left, right) in enumerate(zip(edges, edges[1:]))).using(GLOW)


def _add_carrier():
    """Two porters march towards -X with the bar on their shoulders."""
    bones, mesh = {"Load": (None, (0, 0, 0))}, _striped_bar(2 * _PORTER_X + 0.14).move(z=_BAR_HEIGHT)
    porter = robots.tin_toy(EITHER).scale(_PORTER_SCALE).rotate(z=-50).move(y=-0.055)
    pole = cylinder(0.007, 0.5, TIN, 4, caps=False).move(z=0.17) + either_sign().scale(2.2).move(y=-0.012, z=0.85)
    for name, x in (("Front", -_PORTER_X), ("Back", _PORTER_X)):
        bones |= {name + leg: ("Load", (x, 0, 0.05 * _PORTER_SCALE)) for leg in ("Leg.L", "Leg.R")}
        mesh += porter.rebound(lambda bone: name + bone if bone.startswith("Leg") else "Load").move(x)
        mesh += pole.move(x)
    carrier = add_armature("Carrier", bones)
    add_skin("CarrierMesh", mesh, carrier)

    def stride(angle):
        return {bone: (0, angle if bone.endswith(".L") else -angle, 0) for bone in bones if bone != "Load"}

    rise = {"Load": {"move": (0, 0, 0.008)}}
    add_clip(carrier, "Carry", {0: stride(35), 0.1: rise, 0.2: stride(-35), 0.3: rise, 0.4: stride(35)}, "LINEAR")


def add_templates():
    for number, obstacle in enumerate((_gantry(), _washing_line(), _blimp()), 1):
        add_object(f"Duck{number}", obstacle)
    _add_carrier()
