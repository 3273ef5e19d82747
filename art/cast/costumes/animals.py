"""Fur, plush and whatever Rozz is made of."""

from kit import GLOW, join, shade

from .. import body, gear, head
from ..forms import arc, ball, block, cushion, hoop, leaf, noodle, spike, turned
from ..markings import dot, dye, heart, line, oval, printed, stamp, star, stripe
from ..palette import (BLACK, BLUE, CREAM, DARK_BROWN, GOLD, GREEN, INK, LEATHER, LIME, MAGENTA, NAVY, ORANGE, PINK,
                       RED, SKY, STEEL, TAN, WHITE, YELLOW)
from ..skeleton import TOPKNOT
from ..wardrobe import costume


@costume(1750, "wave")
def panda():
    """Round and easy-going, with a stick of lunch on his back."""
    skull = head.skull(WHITE, (23, 19, 18.5), 0.16)
    patches = stamp(skull, oval(9.4, 73, 6.4, 8.2, BLACK, 24).mirror())
    yield skull + patches + head.eyes(skull + patches, LEATHER, spacing=8.8, size=0.78)
    yield head.cheeks(skull, WHITE, 16, 64)
    yield head.muzzle(WHITE) + head.round_ears(BLACK, "#5c5c78", 7.6)
    trunk = dye(body.tummy(WHITE, 19), BLACK, lambda p: 45 - p.z)
    yield trunk + body.sash(trunk, RED) + body.collar(RED, 2.6, 11) + body.bobtail(BLACK, 4.6, 17)
    yield body.on_back(gear.bamboo(50), 48, -18, 43) + body.furry_limbs(BLACK, PINK, 1.3)


@costume(2150, "ready")
def captain_cuddles():
    """A patched plush cat who has run away to sea."""
    plush = "#ffc24f"
    skull = head.skull(plush, (22.5, 18.5, 18), 0.18)
    seam = line([(0, 60), (0, 70), (0, 80)], 0.8, LEATHER, 2) + join(line([(-2, z), (2, z)], 0.8, LEATHER)
                                                                     for z in (63, 67, 71, 75))
    yield printed(skull, back=[seam + heart(10, 68, 4, PINK)]) + head.bead_eyes(skull, 9, 1.25)
    yield head.cheeks(skull, plush, 15)
    yield head.muzzle(CREAM, MAGENTA, 15) + head.whiskers(WHITE)
    yield (leaf((13, 0, 78), (31, 1, 92), 7.5, plush, 4)
           + leaf((17, 2.4, 81), (29, 2.6, 90), 4, PINK, 2)).mirror().bone("Head")
    bicorne = [(-24, 0), (-12, -2), (0, -3), (12, -2), (24, 0), (22, 7), (14, 11), (9, 19), (0, 22), (-9, 19),
               (-14, 11),
               (-22, 7)]
    braid = noodle([(x, 0, z, 1.6) for x, z in bicorne[4:] + bicorne[:1]], GOLD, 4)
    badge = [line([(-7, 93), (7, 102)], 1.8, WHITE, 3).mirror(), heart(0, 98, 4.8, PINK)]
    yield printed(head.hat(cushion(bicorne, 27, NAVY, (0.8, 0.45)) + braid, 4, 0, 89), badge, badge)
    coat = dye(body.tummy(RED, 15), CREAM, lambda p: abs(p.x) - 4 if p.y > 0 else 1)
    yield printed(coat, front=[body.buttons(GOLD, (36, 41, 46), x=6.4).mirror()], back=[dot(4, 38, 1.6, GOLD).mirror()])
    yield ball((13, 0, 54), (5.4, 5, 2.4), GOLD, sides=6).mirror().bone("Chest")
    yield body.arms(RED, plush, cuff=GOLD, hand_size=1.15)
    yield body.tail([(0, -10, 28, 3), (6, -21, 27, 3.4), (14, -25, 36, 3.6), (12, -24, 46, 3.8)], plush, 6)
    yield body.legs(plush, girth=1.1) + body.paws(plush, PINK)


@costume(1800, "cheer")
def easter_bunny():
    """One ear up, one ear down, and a basket of eggs."""
    fur = "#fff4ee"
    skull = head.skull(fur, cheeks=0.2)
    yield skull + head.eyes(skull, BLUE) + head.cheeks(skull, fur, 14) + head.brows(skull, TAN, -1, 1.2)
    yield head.muzzle(WHITE, PINK, 15.4, 0.9) + block((0, 21, 64), (3, 1.2, 2), WHITE, 0.3).bone("Head")
    yield head.whiskers(TAN) + head.long_ear(fur, PINK, (13, -3, 123), 7)
    yield head.long_ear(fur, PINK, (13, -2, 110), 7).scale(x=-1)
    yield leaf((-11, -2, 107), (-27, 2, 100), 5.4, fur, 3.4).bone("Topknot")
    waistcoat = dye(body.tummy(fur, 14.5), SKY, lambda p: 35 - p.z)
    yield printed(waistcoat, front=[body.buttons(GOLD, (39, 44))]) + body.bow((0, 11.5, 53), 8, MAGENTA).bone("Chest")
    basket = turned([(0, -8, TAN), (7.6, -8), (9, -4, LEATHER), (9.4, -2.4, TAN), (10, 1, LEATHER), (11, 2),
                     (10, 3.4, LIME),
                     (0, 3)], 10, 0.7)
    eggs = join(gear.painted_egg(colour, band).rotate(y=x * 3).move(x, y, 6) for x, y, colour, band
                in ((-6, 0, MAGENTA, WHITE), (6, 0, YELLOW, ORANGE), (0, -3, BLUE, WHITE)))
    yield body.on_back(basket + eggs, y=-18, z=44) + body.bobtail(WHITE, 5.6, 15)
    yield body.bare_arms(fur) + body.legs(fur) + body.paws(fur, PINK, 11)


@costume(2250, "ready")
def kangaroo():
    """Gloves on, and a joey in his corner."""
    fur = "#e59550"
    skull = head.skull(fur, (18.6, 18.5, 18))
    yield skull + head.eyes(skull, spacing=7.8) + head.brows(skull, DARK_BROWN, 1.4)
    yield head.muzzle(CREAM, reach=20, size=1.05)
    yield ball((0, 15, 67), (7.6, 9, 5.6), fur).bone("Head") + head.long_ear(fur, CREAM, (23, -3, 112), 7.4).mirror()
    yield head.headband(GREEN, 85, 14, 3.4, 0.6) + head.ribbons(GREEN, 80, 14).move(y=4)
    stars = star(0, 45, 4.6, YELLOW) + star(7.4, 41, 2.6, YELLOW).mirror()
    vest = dye(body.tummy(fur, 15, CREAM), GREEN, lambda p: max(36 - p.z, p.y - 5))
    yield printed(vest, back=[stars]) + ball((0, 11, 32), (9, 5.4, 6), shade(CREAM, 0.92)).bone("Hips")
    joey = ball((0, 14, 40), 4.8, fur).bone("Hips")
    yield printed(joey, front=[dot(1.9, 41, 0.9, INK).mirror() + dot(0, 38.8, 1, INK)])
    yield leaf((2, 14, 43), (6, 15, 50), 1.8, fur).mirror().bone("Hips")
    yield body.bare_arms(fur, hand=RED, hand_size=1.7) + body.on_arm(hoop((0, 0, -18), 4, 1.6, WHITE)).mirror()
    yield body.tail([(0, -7, 31, 8), (-3, -18, 24, 6.4), (-14, -26, 23, 4.6), (-27, -29, 33, 0)],
                    fur).gradient(CREAM, LEATHER, "y")
    yield body.legs(fur, girth=1.2) + body.paws(fur, CREAM, 12, 5.2)


@costume(1750, "wave")
def bear():
    """Rorir, a big northerner in a knitted jumper, never without his honey."""
    fur = "#a8683a"
    skull = head.skull(fur, (22.5, 19, 18.5), 0.2)
    yield skull + head.eyes(skull, size=0.82) + head.brows(skull, DARK_BROWN, -0.6, 2.4, 80)
    yield head.muzzle("#f0cd98", reach=17, size=1.15) + head.round_ears(fur, "#f0cd98")
    yield join(spike((18, 0, z), (28, 0, z - 5), 4.4, fur) for z in (64, 70)).mirror().bone("Head")
    yield join(spike((x, 2, 90), (x * 2, 4, 99), 3.4, fur) for x in (-2.6, 2)).bone("Head")
    jumper = stripe(dye(body.tummy(fur, 19), BLUE, lambda p: 30 - p.z), WHITE, 40.1, 46.9)
    knit = [body.zigzag(RED, 43.4, 14, teeth=4)]
    yield printed(jumper, knit, knit) + body.collar(WHITE, 3, 11) + body.bobtail(fur, 4.4, 16).move(z=-3)
    pot = turned([(0, -6, ORANGE), (5, -6), (7, -1), (5.6, 3, GOLD), (6.4, 5), (4, 6.4), (0, 6.4)], 8)
    yield body.held(pot.move(z=9), left=True) + body.arms(BLUE, fur, cuff=WHITE, girth=1.35, hand_size=1.35)
    yield body.legs(fur, girth=1.3) + body.paws(fur, "#f0cd98", 9, 7)


@costume(2500, "wave")
def alien():
    """Rozz wears his saucer, which he has rather outgrown."""
    skin = "#8fe45a"
    skull = head.skull(skin, (24, 18.5, 18.5), -0.22)
    spots = join(dot(x, z, size, GREEN) for x, z, size in ((0, 78, 4), (10, 73, 2.8), (-10, 74, 3), (-2, 68, 2.2)))
    yield printed(skull, back=[spots]) + head.eyes(skull, MAGENTA, spacing=10, size=1.35)
    yield head.mouth(skull, "laugh", 64)
    feeler = noodle([(8, 0, 90, 2), (11, 1, 100, 1.3), (17, 2, 106, 1.1)], skin, 5)
    yield (feeler + ball((18, 2, 108), 4, PINK).using(GLOW)).mirror().bone(TOPKNOT)
    yield join(leaf((19, 0, 72), (x, -3, z), 3.6, PINK)
               for x, z in ((35, 83), (36, 73), (30, 64))).mirror().bone("Head")
    yield printed(body.torso(MAGENTA, MAGENTA, girth=0.88), front=[star(0, 47, 4, YELLOW, 4)]) + body.collar(STEEL)
    yield turned([(8, 25, NAVY), (17, 27, STEEL), (25, 30, RED), (25, 32, STEEL), (16, 36, SKY), (10, 40)],
                 16).bone("Hips")
    yield join(ball((21 * x, 21 * y, 34), 2.2, YELLOW) for x, y in arc(8)).using(GLOW).bone("Hips")
    yield body.arms(MAGENTA, skin, cuff=STEEL, girth=0.85) + body.legs(MAGENTA, girth=0.8) + body.paws(skin, GREEN)
