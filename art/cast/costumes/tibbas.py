"""Tibba herself, and Tibba dressed up."""

from kit import join, shade

from .. import body, gear, head
from ..forms import arc, ball, leaf, noodle, rod, spike, turned
from ..markings import BACK, bolt, dot, heart, line, oval, printed, stamp, star, stripe
from ..palette import (BLACK, BLUE, CREAM, DARK_BROWN, GOLD, GREEN, INK, LEATHER, LIME, MAGENTA, NAVY, ORANGE, PEACH,
                       PINK, PURPLE, RED, SKY, STEEL, TAN, TEAL, WHITE, YELLOW)
from ..skeleton import CAPE, HEAD, SPINE, TOPKNOT
from ..wardrobe import costume


@costume(1900, "dash")
def tibba():
    yield head.tibba_face() + head.hair(TEAL) + head.fringe(TEAL) + head.side_locks(TEAL)
    yield head.topknot() + head.goggles()
    pockets = line([(4.5, 41), (9, 42.5)], 1.3, shade(ORANGE, 0.7)).mirror()
    yield printed(body.torso(ORANGE, NAVY, belt=LEATHER, girth=1.06),
                  front=[line([(0, 36.5), (0, 45), (0, 53)], 1.6, CREAM, 2) + pockets, dot(0, 34.8, 2.4, GOLD)],
                  back=[star(0, 44.3, 7.4, CREAM, 10, 0.8), dot(0, 44.3, 4.9, NAVY), bolt(0, 44.3, 4.6, GOLD)])
    yield body.collar(CREAM, 3.2, 9.4) + body.arms(ORANGE, LEATHER, cuff=CREAM, hand_size=1.08)
    yield body.held(gear.spanner())
    yield body.legs(NAVY) + body.boots(LEATHER, CREAM, sole=GOLD, toe=TAN, size=1.16)


@costume(1900, "wave")
def wonder():
    """A worker of wonders, in a starry cloak and a crooked hat."""
    yield head.tibba_face("laugh", 0, ears=False) + head.hair(TEAL, temple=-20) + head.fringe(TEAL)
    brim = turned([(12, -1, shade(RED, 0.8)), (28, -1.6, GOLD), (28, 0), (26, 0.4, RED), (17, 2, GOLD),
                   (15.4, 6)], 14)
    peak = noodle([(0, 0, 5, 15.6), (0, -1, 14, 10), (3, -3, 23, 5.6), (10, -5, 27, 2.8), (16, -6, 23, 0)], RED, 10)
    yield printed(head.hat(brim + peak, 14, -6), front=[star(3, 99, 4.4, YELLOW)], back=[star(-2, 95, 4.4, YELLOW)])
    yield printed(body.torso(WHITE, WHITE), front=[star(0, 45, 6, RED)]) + body.skirt(WHITE, 23, 17, GOLD)
    stars = star(0, 42, 5.4, YELLOW) + star(9, 31, 3.4, WHITE).mirror() + star(0, 28, 2.6, WHITE)
    yield printed(body.cape(RED, GOLD, trim=GOLD), back=[stars])
    yield body.arms(RED, WHITE, cuff=GOLD) + body.held(gear.wand()) + body.legs(NAVY) + body.curled_shoes(RED)


@costume(1900, "ready")
def zombie():
    """Fresh from the grave, with her hair on end and a bone through it."""
    skin, rags, mop = "#a9dc7c", "#e58a9c", "#27aaa6"
    bald = head.skull(skin)
    stitches = line([(8, 66), (15, 64)], 0.9, INK) + join(line([(x, 62.6), (x + 0.8, 67.4)], 0.8, INK)
                                                          for x in (10, 13))
    sockets = stamp(bald, oval(8.3, 72.6, 6.2, 7, "#6d8f78").mirror())
    yield bald + sockets + head.eyes(bald + sockets, YELLOW, lashes=True) + stamp(bald, stitches)
    yield head.mouth(bald, "grin", 64) + head.hair(mop) + head.fringe(mop)
    yield join(head.pinned(noodle([(0, 0, -2, 5), (0, 0, 6, 4.4), (2, 3, 15, 0)], mop, 5), bearing, elevation)
               for bearing, elevation in ((80, 25), (-80, 25), (100, 55), (-100, 55), (150, 20), (-150, 20), (180, 48)))
    knuckles = join(ball((11, -3, 99 + z), 2.4, CREAM) for z in (-1.7, 1.7)).mirror()
    yield noodle([(0, -3, 92, 4), (0, -3, 100, 5.6), (0, -4, 113, 0)], mop).bone(TOPKNOT)
    yield (rod((-11, -3, 99), (11, -3, 99), 1.6, CREAM) + knuckles).bone(TOPKNOT)
    ribs = join(line([(-4, z - 0.6), (0, z), (4, z - 0.6)], 1.2, CREAM) for z in (42, 44.6, 47.2))
    yield printed(body.torso(rags, BLACK), front=[star(3, 43, 5, skin, 6, 0.6)],
                  back=[star(0, 44, 8, INK, 7, 0.72), ribs])
    yield join(leaf((11.4 * x, 9.6 * y, 38), (15 * x, 13 * y, 23 + 3 * (i % 2)), 4.4, rags, 2.4)
               for i, (x, y) in enumerate(arc(7))).bone("Hips")
    yield body.arms(rags, skin, bare=skin, hand_size=1.2) + body.legs(BLACK, bare=skin) + body.paws(skin, "#6d8f78")


def _peace_sign(height, radius, colour):
    spokes = join(line([(0, 0), end], 0.24, colour) for end in ((0, 1), (0, -1), (0.7, -0.7), (-0.7, -0.7)))
    return (line(arc(9, 0, 359), 0.24, colour) + spokes).scale(radius).move(y=height)


@costume(1800, "wave")
def hippy():
    """Hair let down, flowers in it, and flares."""
    yield head.tibba_face("laugh", -0.8, ears=False) + head.hair(TEAL, temple=-22) + head.headband(YELLOW, 83, 12, 3)
    yield join(noodle([(16 * x, 14 * y, 74, 5), (19 * x, 16 * y, 61, 6), (23 * x, 18 * y, 49, 0)],
                      shade(TEAL, 1 - 0.12 * (i % 2)), 5) for i, (x, y) in enumerate(arc(6, 95, 265))).bone("Head")
    yield join(head.pinned(head.flower(colour, size=size), bearing, elevation, 4.4) for colour, size, bearing, elevation
               in ((WHITE, 7, 42, 36), (PINK, 5, 4, 40), (ORANGE, 5, -34, 37), (WHITE, 6.4, 180, 14),
                   (PINK, 5, 140, 18), (ORANGE, 5, -140, 18)))
    shirt = stripe(stripe(body.torso(MAGENTA, BLUE), ORANGE, 37, 42), YELLOW, 42.1, 47.5)
    yield printed(shirt, front=[_peace_sign(44, 5.6, PURPLE)], back=[_peace_sign(41, 5.6, PURPLE)])
    yield body.arms(MAGENTA, PEACH, cuff=YELLOW) + body.legs(BLUE, flare=3.4) + body.shoes(TAN, size=0.95)


def _freckles(x, height):
    return join(dot(x + dx, height + dz, size, LEATHER) for dx, dz, size in ((0, 0, 1.4), (-4, -3, 1), (2, -4, 0.8)))


@costume(1800, "cheer")
def banana():
    """Looks out of a ripe one, half peeled."""
    flesh = "#fff3c0"
    seams = line([(11, 62), (12.6, 70), (12, 79), (9, 86)], 1.2, "#dba520", 2, 0.3).mirror()
    yield head.hooded_tibba() + printed(head.hood(YELLOW, flesh), back=[seams + _freckles(3, 72)])
    stalk = noodle([(0, -2, 86, 15.6), (0, -3, 96, 12.4), (3, -7, 107, 7), (8, -11, 114, 2.8)], YELLOW, 12, 2)
    yield (stalk + rod((7, -10, 113), (12, -14, 118), 2.8, DARK_BROWN)).bone(TOPKNOT)
    fruit = noodle([(0, -1, 62, 15), (0, 0, 48, 15.4), (0, -1, 35, 14), (0, -8, 24, 9.6), (2, -19, 19, 4.6)], YELLOW,
                   10)
    yield printed(fruit.shaded(0.92, 1).bone(SPINE), front=[oval(0, 42, 6, 4.6, BLUE), star(0, 42, 3.4, WHITE)],
                  back=[_freckles(-3, 35)])
    yield ball((2, -22, 18.6), 3.6, DARK_BROWN).bone("Hips")
    peel = leaf((0, -13, 62), (0, -25, 35), 8, flesh, 2.4)
    yield join(peel.rotate(z=turn) for turn in (-42, 0, 42)).bone(CAPE)
    yield body.arms(YELLOW, PEACH, cuff=flesh, girth=1.1) + body.legs(YELLOW) + body.shoes(GREEN)


@costume(1800, "ready")
def dino():
    """A romper suit that has swallowed her."""
    spots = join(dot(x, z, size, LIME) for x, z, size in ((11, 79, 3.4), (15, 71, 2.4), (8, 68, 2))).mirror()
    yield head.hooded_tibba("grin", 1.2) + printed(head.hood(GREEN), back=[spots])
    snout = ball((0, 15, 90), (14, 12, 6), GREEN).bone("Head")
    yield printed(snout, front=[dot(4, 92, 1.2, INK).mirror()])
    yield join(spike((12 * x, 15 + 10 * y, 88), (12 * x, 15.5 + 10 * y, 82), 2, WHITE, 4)
               for x, y in arc(6, -75, 75)).bone("Head")
    eye = ball((9, 6, 96), 5, WHITE).bone("Head")
    yield printed(eye, front=[dot(-9, 97.6, 2.2, INK)]).mirror()
    yield join(head.pinned(spike((0, 0, 0), (0, 0, 11), 6, ORANGE, 4), 180, up, 2) for up in (85, 55, 25, -5))
    yield body.tummy(GREEN, 15, CREAM) + body.furry_limbs(GREEN, CREAM, 1.1)
    yield body.tail([(0, -6, 32, 9), (0, -19, 26, 7), (5, -30, 25, 4), (13, -36, 31, 0)], GREEN)
    yield join(spike((x, y, z), (x, y - 6, z + 6), 4.4, ORANGE, 4).bone(bone) for x, y, z, bone
               in ((0, -10, 45, "Chest"), (0, -13, 35, "Hips"), (0, -21, 30, "Tail"), (5, -29, 27, "Tail")))


@costume(1800, "cheer")
def penguin():
    """A rockhopper suit, with a fish for later."""
    coat = "#3d5c9e"
    feathers = join(line([(x - 4, z + 2), (x, z - 1), (x + 4, z + 2)], 1.5, SKY, 2, 0.3)
                    for x, z in ((0, 80), (-6, 73), (6, 73)))
    yield head.hooded_tibba() + printed(head.hood(coat, WHITE), back=[feathers])
    yield noodle([(0, 14, 89, 5.4), (0, 23, 88, 4), (0, 30, 85, 0)], ORANGE).scale(x=1.5).bone("Head")
    yield head.pinned(ball((0, 0, 0), (4, 4, 2.4), WHITE) + ball((0, 0, 1.8), (2.2, 2.2, 1.2), INK), 42, 53,
                      3.4).mirror()
    yield join(leaf((13, 2, 91), (x, -6, z), 3, YELLOW) for x, z in ((31, 95), (26, 104))).mirror().bone("Head")
    trunk = body.tummy(coat, 18, WHITE)
    yield trunk + body.scarf(RED, WHITE, 14)
    yield body.on_arm(leaf((1, 0, 3), (2, 0, -29), 4, coat, 7)).mirror()
    yield join(leaf((0, -11, 29), (x, -26, 21), 4.4, coat, 2.4) for x in (-7, 0, 7)).bone("Tail")
    fish = leaf((0, 0, -10), (0, 0, 12), 5.4, SKY, 3) + leaf((0, 0, -8), (5, 0, -15), 2.8, BLUE).mirror()
    yield body.on_back(printed(fish.bone("Chest"), back=[dot(0, 6, 1.3, INK)]), -55, -18, 40)
    yield body.legs(coat, bare=ORANGE) + body.paws(ORANGE, GOLD, 9.6, 6.6)


@costume(2600, "dash")
def superhero():
    """Masked and caped, with a quiff like a flame."""
    yield head.tibba_face(mask=MAGENTA) + head.hair(TEAL)
    yield join(noodle([(x, 10, 86, 5), (x * 1.4, 7, 96, 6), (x * 1.8, -4, top - 5, 4), (x * 2.4, -12, top, 0)],
                      TEAL).shaded(0.9, 1.25) for x, top in ((0, 113), (6.5, 104), (-6.5, 104))).bone(TOPKNOT)
    yield join(leaf((20, 2, 74), (x, -6, z), 3.2, GOLD) for x, z in ((29, 92), (31, 81))).mirror().bone("Head")
    yield printed(body.torso(WHITE, NAVY, belt=GOLD), front=[dot(0, 45, 6.2, MAGENTA), bolt(0, 45, 5.6, YELLOW)])
    yield printed(body.cape(MAGENTA, GOLD, 17, 23, GOLD), back=[dot(0, 38, 8, WHITE), bolt(0, 38, 7.4, NAVY)])
    yield body.arms(WHITE, MAGENTA, cuff=GOLD, hand_size=1.2) + body.legs(NAVY) + body.boots(MAGENTA, GOLD)


@costume(2000, "dash")
def skater_girl():
    """Tibba's granddaughter: a streak of the family teal, a cap back to front and a board."""
    brown = "#9a5430"
    yield head.face(PEACH, DARK_BROWN, "#2a9d6a", lashes=True) + head.hair(brown) + head.fringe(TEAL)
    yield head.hat(head.cap(MAGENTA, YELLOW).rotate(z=140), 2, 0, 87)
    bunch = noodle([(19, -6, 74, 2.6), (27, -7, 72, 6), (33, -8, 76, 4), (35, -8, 83, 0)], brown, 6, 2)
    yield (bunch + ball((22, -6, 73), (2, 4.4, 4.4), YELLOW, sides=6)).mirror().bone("Head")
    yield printed(body.torso(YELLOW, BLUE, girth=0.95), front=[heart(0, 45, 5, MAGENTA)])
    yield body.on_back(gear.skateboard().scale(1.15), 58, -14, 41)
    yield body.arms(YELLOW, PEACH, bare=PEACH, cuff=MAGENTA, girth=0.92)
    yield body.legs(BLUE, bare=PEACH, socks=WHITE) + body.shoes(MAGENTA, WHITE, WHITE, 1.1)


@costume(1900, "ready")
def ninja():
    """All in midnight blue, but the topknot gives her away."""
    cloth = "#34508e"
    yield head.tibba_face(None, 2, ears=False) + head.hood(cloth) + head.topknot(band=RED).move(z=2.5)
    yield turned([(10, 54, cloth), (18, 59), (21.6, 66), (20, 67.6)], 14, 0.98).move(y=1).bone("Head")
    yield head.headband(RED, 86, 13, 4.4, 4.6) + head.ribbons(RED, 80, 14).move(y=-1)
    yield printed(body.torso(cloth, cloth), front=[line([(-6, 53), (0, 45), (5, 37)], 1.8, STEEL, 2)])
    yield body.waistband(RED) + body.on_back(gear.sword(STEEL).scale(1.2), 58, -15, 47)
    yield body.on_back(gear.sword(GOLD).scale(1.2), -58, -17, 47)
    yield body.arms(cloth, PEACH, cuff=STEEL) + body.legs(cloth, bare=STEEL, girth=1.1)
    yield body.shoes(BLACK, STEEL, size=0.9)


@costume(2000, "wave")
def astrotibba():
    """Suited up, with twin rockets and an aerial."""
    yield head.hooded_tibba() + head.hood(WHITE, ORANGE, 58).move(*-HEAD).scale(1.1).move(*HEAD)
    pod = turned([(7, 0, STEEL), (6.4, 3.4, TEAL), (4, 4.6), (0, 5)], 8)
    yield head.pinned(pod, 92, 0, 5).mirror()
    yield (rod((27, -1, 76), (29, -3, 101), 0.8, STEEL, 4) + ball((29, -3, 102), 2.8, RED)).bone("Head")
    yield noodle([(0, 11, 93, 2), (0, 0, 99, 5), (0, -13, 95, 4.6), (0, -23, 80, 0)], TEAL, 6, 2).bone("Head")
    yield stamp(head.hood(WHITE).move(*-HEAD).scale(1.1).move(*HEAD), star(0, 71, 7, GOLD), side=BACK)
    panel = join(dot(x, 44.5, 1.5, colour) for x, colour in ((-4, RED), (0, YELLOW), (4, LIME)))
    yield printed(body.torso(WHITE, WHITE, belt=ORANGE, girth=1.16),
                  front=[line([(-7, 44.5), (7, 44.5)], 7, NAVY, 4), panel])
    yield body.on_back(gear.rocket().move(x=5.6).mirror(), y=-16, z=41)
    yield body.arms(WHITE, ORANGE, cuff=TEAL, girth=1.2, hand_size=1.15)
    yield body.legs(WHITE, girth=1.16) + body.shoes(ORANGE, STEEL, size=1.25)
