"""Friends from around the world, in their best clothes."""

from mathutils import Vector

from kit import join, shade

from .. import body, gear, head
from ..forms import arc, ball, cushion, hoop, leaf, noodle, spike, turned
from ..markings import dot, dye, line, printed, star
from ..palette import (BLACK, BLUE, BRONZE, CREAM, FAIR, GOLD, GREEN, INK, LEATHER, MAGENTA, NAVY, OLIVE, ORANGE, RED,
                       SKY, STEEL, TAN, TEAL, WHITE, YELLOW)
from ..skeleton import FIST, along_arm
from ..wardrobe import costume

_BLACK_HAIR = "#3a2c36"


@costume(2250, "wave")
def arab_prince():
    """In a white ghutra and a gold-edged bisht, with his falcon."""
    yield head.face(OLIVE, _BLACK_HAIR, lips="grin", ears=False)
    yield noodle([(19 * x, 14.4 * y, 70 - 13 * y, 1.6 + 1.6 * y) for x, y in arc(7, -75, 75)], _BLACK_HAIR,
                 5).bone("Head")
    yield head.shell(WHITE, 36, -20, -30, 2.4)
    cloth = turned([(24, 48, GOLD), (24.2, 50.4, WHITE), (24.6, 62), (24.4, 74), (22, 84), (16.6, 89.6)], 16, 0.92)
    cloth = cloth.without(lambda p: p.y > 5).deform(lambda p: (p.x, p.y, p.z + max(0, 62 - p.z) * abs(p.x) / 44))
    yield (cloth + cloth.inside_out().scale(x=0.97, y=0.97)).bone("Head")
    yield head.hat(hoop((0, 0, 0), 17.4, 1.7, BLACK) + hoop((0, 0, 2.8), 15.6, 1.5, GOLD), 8, 0, 87)
    bisht = "#12876c"
    yield printed(body.torso(WHITE, WHITE), front=[line([(6, 53), (6.6, 45), (7, 36)], 3, GOLD).mirror()
                                                   + body.buttons(GOLD, (44, 48), 1)])
    yield body.skirt(WHITE, 12, 15.6, GOLD)
    yield printed(body.cape(bisht, GOLD, 13, 21, GOLD), back=[star(0, 30, 7, GOLD, 8, 0.72)])
    yield body.arms(bisht, OLIVE, cuff=GOLD, girth=1.15) + body.legs(WHITE) + body.shoes(LEATHER, GOLD, size=0.92)
    falcon = noodle([(0, -4, -2, 0), (0, 0, 6, 4), (0, 1, 11, 2.8), (0, 1.6, 14, 3.2)],
                    TAN) + spike((0, 4, 14), (0, 7.4, 12.6), 1.4, GOLD, 4)
    falcon += (leaf((3, 0, 10), (5, -4, 0), 1.6, LEATHER, 3.4) + ball((2, 3.6, 14.6), 0.9, INK, sides=4)).mirror()
    yield falcon.move(*along_arm(FIST) + Vector((1, 1, 2))).scale(x=-1).bone("Hand.L")


@costume(2250, "cheer")
def slumboy():
    """Raj, the star of every dance floor, with a drum and a flying scarf."""
    yield head.face(BRONZE, _BLACK_HAIR) + head.hair(_BLACK_HAIR)
    yield join(noodle([(x + 5, 13, 85, 4), (x, 14, 93, 5.6), (x - 5, 5, 97, 4.6), (x - 9, -5, 98, 0)],
                      shade(_BLACK_HAIR, 1.3))
               for x in (-6, 1, 8)).bone("Head")
    yield head.headband(ORANGE, 82, 14, 4, 4) + head.ribbons(ORANGE, 77, 13).move(y=-1)
    placket = [line([(0, 34), (0, 45), (0, 53)], 4, GOLD, 2), body.buttons(WHITE, (38, 43, 48), 1)]
    yield printed(body.torso(MAGENTA, CREAM), front=placket) + body.skirt(CREAM, 24, 16.4, GOLD, 12.2, 35)
    yield body.collar(TEAL, 3, 9.6) + body.on_back(gear.drum(), 76, -17, 39)
    yield noodle([(7, -6, 55, 2.6), (17, -13, 56, 3.4), (25, -17, 50, 3.6), (33, -20, 53, 0)], TEAL,
                 5).mirror().bone("Chest")
    yield body.arms(CREAM, BRONZE, cuff=GOLD) + body.legs(TEAL, girth=1.15) + body.curled_shoes(ORANGE)


@costume(2250, "wave")
def russian_girl():
    """Maria, in a sarafan and a pearled kokoshnik, with one long plait."""
    flaxen = "#f5c562"
    yield head.face(FAIR, TAN, BLUE, lashes=True, ears=False) + head.hair(flaxen, temple=-14)
    yield head.lock(flaxen, (2, 46), (62, 6), 4.6).mirror() + head.plait(flaxen, BLUE, (0, -19, 68), (0, -19, 42), 4.8)
    arch = [(25 * x, 79 + 24 * z + 7 * (x == 0)) for x, z in arc(9, 100, -100)]
    crest = cushion(arch, 6, RED, (0.85,)).move(y=1).bone("Head")
    jewels = star(0, 100, 4.6, GOLD, 4) + dot(10, 97, 2.2, SKY).mirror() + dot(18, 91, 2, GOLD).mirror()
    yield printed(crest, [jewels], [jewels]) + join(ball((x, 1, z), 2.3, WHITE, sides=5) for x, z in arch).bone("Head")
    bodice = dye(body.torso(RED, RED, girth=0.95), WHITE, lambda p: 48 - p.z)
    flowers = join(star(x, 22, 2.8, GOLD, 6, 0.6) for x in (-10, 10))
    yield printed(bodice, front=[body.buttons(GOLD, (40, 45))])
    yield printed(body.skirt(RED, 13, 21, GOLD, 11.6), [flowers + line([(0, 17), (0, 26), (0, 36)], 3.4, GOLD)],
                  [flowers])
    yield body.arms(WHITE, FAIR, cuff=RED, girth=1.2) + body.legs(WHITE) + body.shoes(BLUE, GOLD, size=0.9)


@costume(2250, "cheer")
def mexican():
    """Carlos, a mariachi, and proud of that moustache."""
    suit = "#1f8f9c"
    yield head.face(OLIVE, _BLACK_HAIR, nose=1.2) + head.crop(_BLACK_HAIR)
    yield head.moustache(_BLACK_HAIR, 17, 6, 2.8).move(y=0.6, z=1)
    sombrero = turned([(14, -1, CREAM), (27, -0.6, RED), (32, 3, GOLD), (32.4, 4.4), (29, 3, CREAM), (25, 1.6),
                       (15, 2, RED),
                       (13.6, 6, CREAM), (10, 17), (6, 21), (0, 22)], 16)
    beads = join(spike((21 * x, 21 * y, 1.6), (21 * x, 21 * y, 3.6), 3.2, (GREEN, RED)[i % 2], 4)
                 for i, (x, y) in enumerate(arc(14)))
    yield head.hat(sombrero + beads, 16, 0, 87)
    yield printed(body.torso(suit, suit, belt=RED),
                  front=[line([(0, 37), (0, 45), (0, 53)], 6, WHITE), body.buttons(GOLD, (40, 44, 48), x=6).mirror()])
    yield body.bow((0, 11, 52), 8, RED).bone("Chest") + body.on_back(gear.guitar(ORANGE), 56, -14, 40)
    yield body.arms(suit, OLIVE, cuff=WHITE) + body.legs(suit, flare=1.2) + body.shoes(LEATHER, GOLD)


@costume(2250, "ready")
def guardian():
    """Harry of the palace guard, who keeps the crown where he can feel it."""
    fur = "#38344c"
    yield head.face(FAIR, LEATHER, BLUE, "smile", frown=0.6) + head.crop(LEATHER)
    bearskin = turned([(15, -2, fur), (20.4, -1.6), (22, 6), (22, 16), (19, 25), (11, 31), (0, 32.4)], 14).shaded(0.9,
                                                                                                                  1.5)
    yield head.hat(bearskin + leaf((20.6, 4, 2), (23, 2, 27), 3, RED, 4.4), 10)
    yield noodle([(20.6 * x, 2 + 9 * y, 78 - 22 * y ** 0.6, 1.1) for x, y in arc(9, -89, 89)], GOLD, 4).bone("Head")
    yield printed(body.torso(RED, BLACK, belt=WHITE), front=[body.buttons(GOLD, (34.8, 40, 44.5, 49), 1.5)],
                  back=[line([(-8, 53), (0, 45), (9, 37)], 2.6, WHITE, 3).mirror()])
    yield body.collar(BLACK, 2.2) + ball((12, 0, 54), (5, 4.4, 2), GOLD, sides=6).mirror().bone("Chest")
    points = join(spike((6 * x, 6 * y, 2), (8 * x, 8 * y, 10), 2.4, GOLD, 4) for x, y in arc(6))
    crown = turned([(0, -2, WHITE), (7.4, -2), (7.4, 0.4, GOLD), (7, 3.4, BLUE), (5, 8), (0, 9)], 8) + points
    yield body.on_back((crown + ball((0, -7.4, 2), 1.9, TEAL) + ball((0, 0, 10), 2, GOLD)).scale(1.35), y=-19, z=34)
    yield body.arms(RED, WHITE, cuff=BLACK) + body.legs(BLACK) + body.shoes(BLACK, STEEL, size=1.1)


@costume(2250, "wave")
def carpet_man():
    """Ali, a carpet merchant of the Grand Bazaar, out on a delivery."""
    grey = "#6a6274"
    yield head.face(OLIVE, grey, frown=-0.8, nose=1.35) + head.hair(grey, 48)
    yield head.moustache(grey, 11, 0, 2.4).move(z=0.8)
    fez = turned([(13, -3, RED), (13, 0), (10, 15), (0, 15)], 12)
    tassel = noodle([(0, 0, 15.4, 0.8), (8, -6, 15.4, 0.8), (12, -9, 10, 1), (13, -10, 3, 2.4)], GOLD, 5)
    yield head.hat(fez + tassel, 8, -8, 91)
    waistcoat = dye(body.torso(GREEN, NAVY, girth=1.08, belly=2.6), CREAM,
                    lambda p: abs(p.x) - 5 if p.y > 0 and p.z > 32.9 else 1)
    yield printed(waistcoat, front=[body.buttons(GOLD, (41, 46), x=8).mirror()]) + body.waistband(ORANGE, 15.6)
    yield body.on_back(gear.rolled_carpet(), 68, -18, 44) + body.arms(CREAM, OLIVE, cuff=GREEN, girth=1.15)
    yield body.legs(NAVY, girth=1.3) + body.curled_shoes(YELLOW)
