"""Figures out of stories."""

from math import sin
from random import Random

from kit import GLOW, join, shade
from kit.shapes import ellipsoid

from .. import body, gear, head
from ..forms import arc, block, cushion, heart_outline, hoop, leaf, noodle, rod, spike, turned
from ..markings import dot, heart, line, oval, printed, stamp, star, stripe
from ..palette import (BLACK, BLUE, CREAM, DARK_BROWN, FAIR, GOLD, GREEN, INK, LEATHER, LIME, MAGENTA, ORANGE, PEACH,
                       PINK, RED, STEEL, TAN, TEAL, WHITE, YELLOW)
from ..skeleton import SPINE, TOPKNOT
from ..wardrobe import costume


@costume(1750, "ready")
def barbarian():
    """All shoulders and red beard."""
    ginger, pelt = "#f0712a", "#e9dcc4"
    yield head.face(PEACH, ginger, BLUE, "grin", frown=2, nose=1.5, ears=False) + head.hair(ginger, temple=-16)
    yield head.beard(ginger, 13).move(z=-3.4) + head.plait(ginger, GOLD, (0, -19, 68), (0, -22, 54), 4.6)
    helmet = turned([(17, -2, GOLD), (21, -2), (20.4, 2, STEEL), (16, 8), (8, 12), (2.4, 13), (0, 18)], 12)
    horn = noodle([(16, 0, 4, 4.8), (26, 0, 7, 4.2), (30, 1, 15, 2.8), (27, 2, 24, 0)], CREAM)
    yield head.hat(helmet + horn.mirror(), 12)
    trunk = body.torso(PEACH, LEATHER, belt=DARK_BROWN, girth=1.3)
    yield printed(trunk, front=[dot(0, 35, 3.4, GOLD)]) + body.skirt(LEATHER, 22, 18.5, pelt, 15, 33)
    yield join(spike((11 * x, 8 * y, 55), (21 * x, 16 * y, 48), 6, pelt) for x, y in arc(7, 60, 300)).bone("Chest")
    yield body.bare_arms(PEACH, 1.5, hand_size=1.35) + body.on_back(gear.axe().move(z=-8), 62, -18, 40)
    yield body.legs(PEACH, girth=1.1) + body.shoes(LEATHER, DARK_BROWN, size=1.25)


@costume(2250, "cheer")
def cupid():
    """Curls, small wings and a quiver of hearts."""
    blond = "#ffcf52"
    yield head.face(FAIR, TAN, BLUE, frown=-1) + head.shell(blond, 40, 6, -40, sides=12)
    yield head.curls(blond, [(42, 18, 6), (4, 105, 4), (76, 90, 2)], 7, 0.4)
    yield hoop((0, -3, 104), 11, 1.5, YELLOW, turn=(-16, 8, 0)).using(GLOW).bone("Topknot")
    trunk = body.torso(FAIR, WHITE, belly=1.6)
    yield trunk + body.sash(trunk, PINK, 5) + body.skirt(WHITE, 24, 17, PINK, 13.6)
    wing = join(leaf((4, -12, 47), (x, -19, z), 4.6, WHITE) for x, z in ((33, 63), (32, 51), (25, 41)))
    yield wing.mirror().bone("Chest")
    quiver = turned([(0, -10, MAGENTA), (3.4, -9), (4.2, 4, GOLD), (4.6, 6), (0, 6)], 6)
    yield body.on_back(quiver + gear.love_arrow(12).rotate(y=16).mirror(), 14, -17, 40)
    yield body.bare_arms(FAIR, 1.1) + body.held(gear.longbow(), left=True) + body.legs(FAIR)
    yield body.paws(FAIR, PINK, 7.4, 5)


@costume(2250, "cheer")
def skeleton():
    """Bones, dressed for a night out."""
    bone, gaps = "#fff8e6", "#40305e"
    skull = head.skull(bone, (20.6, 18.5, 17.4), -0.12)
    jaw = block((0, 7, 60), (21, 20, 11), bone, 3.4).bone("Head")
    sockets = stamp(skull, oval(8.4, 74, 6, 6.8, INK, -12).mirror() + heart(0, 0, 2.4, INK).rotate(z=180).move(y=67.4))
    teeth = line([(-7, 61.4), (0, 59.8), (7, 61.4)], 1, INK, 2) + join(line([(x, 58.2), (x, 62.4)], 0.8, INK)
                                                                       for x in (-4.4, -1.5, 1.5, 4.4))
    crack = line([(3, 86), (-1, 80), (4, 76), (0, 70)], 1.2, gaps)
    yield printed(skull, back=[crack]) + sockets + printed(jaw, front=[teeth])
    yield head.bead_eyes(skull + sockets, 8, 0.85, LIME)
    topper = turned([(0, 0, TEAL), (15, 0), (15, 1.4), (9, 1.8, ORANGE), (9.4, 6, TEAL), (11.4, 19), (0, 19)], 12)
    yield head.hat(topper, 4, 20, 90) + body.bow((0, 8, 52), 8, ORANGE).bone("Chest")
    yield turned([(0, 36, gaps), (7, 38), (8.6, 46), (5, 56)], 8, 0.8).bone(SPINE)
    yield join(hoop((0, 0, z), radius, 1.7, bone, 0.82) for z, radius in ((40, 8.6), (45, 10.4), (50, 10))).bone(SPINE)
    yield noodle([(0, -3, 31, 2.2), (0, -8, 41, 2.2), (0, -9, 49, 2.2), (0, -3, 58, 2.2)], bone).bone(SPINE)
    yield cushion(heart_outline(11, 12), 12, bone).move(z=31).bone("Hips")

    def long_bones(*joints):
        rings = [ring for z in joints for ring in ((1.7, z - 3.4), (3.3, z - 1.2), (3.3, z + 1.2), (1.7, z + 3.4))]
        return turned([(0, joints[0] - 3.4, bone), *rings, (0, joints[-1] + 3.4)], 6)
    yield body.on_arm(long_bones(-20, -11, 0) + body.fist(bone, 1.1)).mirror()
    yield body.on_leg(long_bones(8, 19, 29)).mirror() + body.shoes(TEAL, ORANGE, WHITE)


@costume(2250, "wave")
def santa():
    """With the sack."""
    yield head.face(FAIR, WHITE, BLUE, frown=-1, nose=1.6, ears=False) + head.hair(STEEL, 40, -14)
    yield head.beard(WHITE, 16, 1.15).move(z=-3.6) + head.moustache(WHITE, 12, 2).move(z=0.6)
    yield head.hat(head.bobble_hat(RED, WHITE, (21, -8, 15)), 14, 0, 86)
    coat = stripe(body.torso(RED, RED, belt=BLACK, girth=1.1, belly=3.6), WHITE, 27, 31)
    yield printed(coat, front=[dot(0, 34.6, 3.2, GOLD)])
    sack = turned([(0, -13, GREEN), (9, -11), (13, -4), (11.4, 4), (4.4, 10, GOLD), (4.4, 12, GREEN), (8, 16), (0, 14)],
                  10, 0.8)
    gift = stripe(block((0, 0, 0), 8, BLUE, 0.6), YELLOW, -1, 1, lambda p: p.x).move(z=18)
    yield printed(body.on_back(sack + gift, -42, -21, 40), back=[star(1, 38, 6, YELLOW)])
    yield body.arms(RED, GREEN, cuff=WHITE, girth=1.2) + body.legs(RED, girth=1.1) + body.shoes(BLACK, STEEL, size=1.15)


def _boulder(at, radii, colour, seed):
    jitter = Random(seed)
    rock = ellipsoid(1, colour, *((9, 5) if max(radii) > 8 else (6, 4))).deform(lambda p: p * jitter.uniform(0.96, 1.1))
    rock = rock.paint_faces(lambda _: shade(colour, jitter.uniform(0.88, 1.08)))
    return rock.scale(x=radii[0], y=radii[1], z=radii[2]).move(*at)


@costume(2250, "ready")
def golem():
    """Garden rocks, mossy on top, with crystals down his back and a small tree in blossom."""
    stone, dark, moss, light = "#d9c9ac", "#ad9a84", "#7cc843", "#6ff6ff"
    skull = head.skull(stone, (22, 17.4, 17), 0.22, 10).flat()
    skull = skull.paint_faces(lambda p: moss if p.z > 83 + p.y / 4 else shade(stone, 0.96 + 0.06 * sin(p.x * p.z)))
    sockets = stamp(skull, oval(7.2, 73, 4.6, 5, INK).mirror())
    cracks = line([(6, 82), (2, 76), (6, 71), (3, 65)], 1.1, shade(dark, 0.7)) + line([(2, 76), (-5, 73)], 1.1,
                                                                                      shade(dark, 0.7))
    yield printed(skull, back=[cracks]) + sockets + head.bead_eyes(skull + sockets, 7, 0.95, light)
    yield head.mouth(skull, "laugh", 65.4, 1.15)
    yield _boulder((0, 0, 0), (8, 4, 3), dark, 13).rotate(y=-9).move(8, 13.6, 80.6).mirror().bone("Head")
    yield (_boulder((0, 17.4, 69), (3.6, 3, 2.6), dark, 1)
           + _boulder((22, 0, 71), (4, 5, 6), dark, 2).mirror()).bone("Head")
    tree = noodle([(3, 0, 90, 2.2), (6, 0, 97, 1.7), (2, 0, 103, 1.4)], LEATHER, 5) + rod((6, 0, 97), (12, 0, 100), 1.1,
                                                                                          LEATHER, 4)
    yield (tree + _boulder((0, 0, 106), (9, 8, 5), PINK, 3)
           + _boulder((13, 0, 102), (5.6, 5, 3.6), PINK, 4)).bone(TOPKNOT)
    chest = _boulder((0, 0, 46), (20, 15, 14), stone, 5).bone("Chest")
    yield printed(chest, front=[star(0, 46, 5.6, light, 4)]) + _boulder((0, 0, 31), (13, 11, 8), dark, 6).bone("Hips")
    crystal = turned([(3, 0, BLUE), (4, 9, light), (0, 15)], 5).flat()
    yield join(crystal.scale(size * 1.25).aim((x, -1, z)).move(x * 7, -9, 45 + z * 4).bone("Chest")
               for x, z, size in ((0, 0.3, 1.15), (1, 0.8, 1), (-1, 0.7, 1.05), (0.5, -0.6, 0.7), (-0.6, -0.5, 0.7)))
    shoulder = _boulder((6, 0, -4), (10, 10, 9.6), dark, 7) + _boulder((12, 0, 0), (5, 7, 6), moss, 8)
    yield body.on_arm(shoulder + _boulder((4, 0, -15), (7, 7, 7), stone, 9)
                      + _boulder((4, 0, -26), (10, 10, 9), dark, 10)).mirror()
    leg = _boulder((1, 0, 24), (7, 7.6, 8.4), stone, 11) + _boulder((1, 0, 13), (7, 7.6, 8.4), stone, 12)
    yield (body.on_leg(leg) + _boulder((9, 3, 4.6), (8, 11, 4.8), dark, 14).bone("Foot.R")).mirror()
