"""Things that are carried. Each stands upright with its grip at the origin, for `body.held` or `body.on_back`."""

from kit import GLOW, join
from kit.shapes import slab, star

from .forms import arc, ball, block, cushion, heart_outline, leaf, noodle, rod, spike, turned
from .markings import stripe
from .palette import BLACK, CREAM, GOLD, GREEN, LEATHER, LIME, MAGENTA, NAVY, ORANGE, RED, STEEL, TEAL, WHITE, YELLOW


def spanner():
    jaws = [(-1.8, 0), (1.8, 0), (5.6, 3), (6.2, 7.5), (3.4, 12), (2.4, 11.6), (2.4, 6), (0, 4.6), (-2.4, 6),
            (-2.4, 11.6), (-3.4, 12), (-6.2, 7.5), (-5.6, 3)]
    tool = slab(jaws, 3, STEEL).move(z=12) + block((0, 0, 3), (3.8, 2.6, 21), STEEL, 0.8)
    return (tool + rod((0, 0, -8), (0, 0, 6), 2.5, RED)).rotate(z=60)


def wand():
    return rod((0, 0, -6), (0, 0, 15), 1.2, WHITE) + cushion(star(7, 3.4), 4, YELLOW, ()).flat().rotate(z=60).move(z=18)


def guitar(wood):
    belly = [(0, -15), (7, -13), (10, -8), (9, -3), (6, 1), (7, 5), (5, 9), (0, 10)]
    outline = belly + [(-x, z) for x, z in belly[-2:0:-1]]
    hole = turned([(3.8, 0, CREAM), (2.9, 0.2, BLACK), (0, 0.2)], 8).rotate(x=90).move(y=-2.3, z=1)
    neck = slab([(-1.6, 5), (1.6, 5), (1.4, 23), (2.8, 24), (2.6, 30), (-2.6, 30), (-2.8, 24), (-1.4, 23)], 2.4,
                LEATHER)
    return slab(outline, 4.4, wood) + hole + neck.move(y=-1.6) + rod((-4, -2.4, -8), (4, -2.4, -8), 1, LEATHER, 4)


def sword(sheath):
    return turned([(0, -20, GOLD), (2, -18, sheath), (2.1, 12, GOLD), (4.6, 12.4), (4.6, 13.6), (1.7, 14, CREAM),
                   (1.9, 22, GOLD), (2.4, 23), (0, 25)], 6)


def axe():
    blade = slab([(1, 16), (6, 14), (10, 10), (13, 15), (13.6, 20), (13, 25), (10, 30), (6, 26), (1, 24)], 2.2, STEEL)
    return rod((0, 0, -16), (0, 0, 29), 1.7, LEATHER) + blade.mirror()


def bamboo(length=40):
    joints = [ring for i in range(4) for ring in ((2.9, length * i / 4, GREEN), (2.2, length * i / 4 + 1.4, LIME))]
    leaves = join(leaf((0, 0, length - 6), (x, 0, length + z), 3, GREEN) for x, z in ((11, 3), (-8, 8), (3, 11)))
    return (turned([(0, 0, CREAM), *joints, (2.5, length, CREAM), (0, length)], 6) + leaves).move(z=-length * 0.4)


def skateboard():
    deck = cushion([(7 * x, 7 * z + (13 if z > 0 else -13)) for x, z in arc(10, 342, 18)], 3, LIME)
    wheels = join(rod((3, -3.4, z), (7, -3.4, z), 2.5, MAGENTA) + rod((0, -2.6, z), (3, -2.6, z), 1, STEEL, 4)
                  for z in (-11, 11))
    return stripe(deck, NAVY, -4, 4) + wheels.mirror()


def football(at, radius=8):
    """Its panels stand at the corners of an icosahedron."""
    panel = turned([(0.34, 0.955, BLACK), (0, 1.03)], 5)
    upper = panel + panel.rotate(x=63.4).around(5)
    return (ball((0, 0, 0), 1, WHITE, sides=12) + upper + upper.rotate(x=180)).scale(radius).rotate(20, 15).move(*at)


def cricket_bat():
    return rod((0, 0, -6), (0, 0, 8), 1.5, RED) + stripe(block((0, 0, 20), (3.4, 8, 26), "#f3d398"), RED, 11, 15)


def drum():
    half = turned([(8, 0, ORANGE), (7.6, 5, GOLD), (7.3, 7, RED), (6.4, 12, GOLD), (7.2, 12.4), (7.2, 14, CREAM),
                   (0, 14.2)], 10)
    return half.mirror("z")


def rolled_carpet():
    half = turned([(6.5, 0, GOLD), (6.5, 1.5, RED), (6.5, 9, CREAM), (6.5, 10.5, NAVY), (6.5, 15, GOLD), (6.5, 17, RED),
                   (6.5, 23, CREAM), (4.6, 23.4, NAVY), (3, 24.2, GOLD), (0, 25)], 8)
    tassels = join(spike((5.4 * x, 5.4 * y, 22), (7 * x, 7 * y, 29), 1.5, GOLD, 3) for x, y in arc(6))
    return (half + tassels).mirror("z")


def candy_cane():
    path = [(0, 0, -16), (0, 0, -10), (0, 0, -4), (0, 0, 2), (0, 0, 8), (0, 0, 14), (1.5, 0, 18.5), (5.5, 0, 20.5),
            (9.5, 0, 18.5), (11, 0, 14)]
    cane = noodle([(*point, 2.4) for point in path], WHITE)
    return cane.paint_faces(lambda p: RED if (p.z + 16) // 6 % 2 == (p.x > 5.5) else None)


def painted_egg(colour, band):
    return turned([(0, -6, colour), (3.8, -4), (5, 0, band), (4.6, 2.4, colour), (2.8, 5.6), (0, 7)], 7)


def longbow():
    limb = noodle([(0, 0, 0, 1.6), (0, -1.5, 8, 1.5), (0, -6, 14, 1.1), (0, -5, 18, 0)], GOLD, 5, 2)
    return limb.mirror("z") + rod((0, -6, -14), (0, -6, 14), 0.4, WHITE, 3)


def love_arrow(length=20):
    tip = cushion(heart_outline(4.2, 10), 3, RED, ()).rotate(y=180).move(z=length + 1)
    return rod((0, 0, 0), (0, 0, length), 0.9, GOLD, 4) + tip


def rose():
    bloom = turned([(0, 12, GREEN), (2.6, 13.4, RED), (4.6, 17), (4.2, 20), (2.8, 19), (2.2, 21.4), (0, 20)], 7)
    return rod((0, 0, -6), (0, 0, 13), 0.8, GREEN, 4) + leaf((0, 0, 6), (7, 0, 11), 2.2, GREEN) + bloom


def boom_box():
    speaker = turned([(4.8, 0, GOLD), (3.9, 1, BLACK), (1.6, 0.3, TEAL), (0, 1.2)], 8).rotate(x=90).move(7, -3.5, -1)
    handle = noodle([(-8, 0, 6, 1), (-7, 0, 10, 1), (7, 0, 10, 1), (8, 0, 6, 1)], BLACK, 4)
    return block((0, 0, 0), (26, 7, 14), STEEL) + speaker.mirror() + handle


def rocket():
    return turned([(0, -11, YELLOW), (3.6, -11, BLACK), (2.6, -8, WHITE), (5, -6), (5, 1, ORANGE), (5, 4, WHITE),
                   (5, 7, RED), (3.4, 11), (0, 14)], 8) + spike((0, 0, -11), (0, 0, -21), 3, YELLOW).using(GLOW)
