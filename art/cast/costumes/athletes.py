"""Sportswomen and sportsmen."""

from kit import join, shade
from kit.shapes import box

from .. import body, gear, head
from ..forms import arc, ball, block, hoop, noodle, rod, turned
from ..markings import bolt, dot, line, number, printed, star, stripe
from ..palette import (BLACK, BLUE, BRONZE, CREAM, FAIR, GOLD, GREEN, INK, LEATHER, LIME, MAGENTA, NAVY, ORANGE, PEACH,
                       RED, STEEL, TAN, TEAL, UMBER, WHITE, YELLOW)
from ..skeleton import TOPKNOT
from ..wardrobe import costume


@costume(2250, "dash")
def footballer():
    """Rio, number ten, with the ball under his arm."""
    black = "#3a2a2c"
    yield head.face(BRONZE, black, lips="grin", frown=0.8) + head.crop(black)
    yield join(head.pinned(noodle([(0, 0, -2, 6), (0, 0, 4, 5.6), (0, -3, 12, 0)], black).gradient(black, GOLD),
                           bearing, up)
               for bearing, up in ((0, 50), (0, 74), (180, 80), (180, 54), (180, 28)))
    shirt = stripe(body.torso(RED, NAVY), WHITE, -7.5, 7.5, lambda p: abs(p.x) if p.z > 32.9 else 99)
    yield printed(shirt, front=[star(0, 46, 4, GOLD)], back=[number("10", 44, 4.6, NAVY)]) + body.collar(NAVY, 1.8)
    yield body.arms(RED, BRONZE, bare=BRONZE, cuff=NAVY) + body.held(gear.football((-3, 0, 8)), left=True)
    yield body.legs(NAVY, bare=BRONZE, socks=RED) + body.shoes(LIME, WHITE)


@costume(2500, "cheer")
def brazilian_girl():
    """Jess, a striker in green and gold, with a cloud of curls."""
    brown = "#5a3324"
    yield head.face(UMBER, INK, lashes=True) + head.shell(brown, 40, 6, -40, sides=12)
    yield head.headband(YELLOW, 84, 2, 3.6, 2)
    puff = ball((0, 0, 0), 12, brown, sides=8) + join(ball((10 * x, -1, 10 * y), 6.6, shade(brown, 1.16), sides=6)
                                                      for x, y in arc(6, -115, 115))
    yield puff.move(0, -9, 95).bone(TOPKNOT)
    yield hoop((21.6, 1, 64.6), 3, 0.8, GOLD, turn=(90, 0, 0)).mirror().bone("Head")
    yield head.pinned(head.flower(MAGENTA, size=6.4), 52, 34, 4)
    yield printed(body.torso(YELLOW, BLUE, girth=0.95), front=[star(0, 45, 6, GREEN, 4, 0.72), dot(0, 45, 2.6, BLUE)],
                  back=[number("9", 44, 5.6, GREEN)]) + body.collar(GREEN, 1.8)
    yield body.arms(YELLOW, UMBER, bare=UMBER, cuff=GREEN) + body.held(gear.football((0, 0, 9), 7))
    yield body.legs(BLUE, bare=UMBER, socks=WHITE) + body.shoes(GREEN, YELLOW)


@costume(2500, "ready")
def judo_girl():
    """Julia, black belt."""
    auburn, cotton = "#b8482a", "#fbfbff"
    yield head.face(FAIR, auburn, GREEN, "grin", lashes=True, frown=1.8) + head.hair(auburn) + head.fringe(auburn)
    yield head.side_locks(auburn) + head.ponytail(auburn, BLUE) + head.headband(WHITE, 84, 12, 3.6, 4.2)
    lapels = line([(-7, 54), (0, 45), (5, 37)], 2.4, "#c2cbe4", 2) + line([(7, 54), (1, 46)], 2.4, "#c2cbe4", 2)
    yield printed(body.torso(cotton, cotton, girth=1.06), front=[lapels],
                  back=[dot(0, 45, 6, BLUE), star(0, 45, 4.6, WHITE)])
    yield body.skirt(cotton, 26, 15.6, waist=12.6) + body.waistband(BLACK, 13.4, 36)
    yield body.arms(cotton, FAIR, cuff=BLUE, girth=1.25) + body.legs(cotton, girth=1.1, flare=1.2)
    yield body.paws(FAIR, PEACH, 7.6, 5)


@costume(2500, "ready")
def gokart():
    """Micky, who carries his kart as much as it carries him."""
    yield head.face(FAIR, LEATHER, BLUE, "grin", frown=1.4, ears=False)
    helmet = stripe(head.hood(LIME, BLACK), WHITE, -4.5, 4.5, lambda p: p.x)
    yield printed(helmet, back=[dot(0, 77, 8, NAVY), number("1", 77, 4.6, WHITE)])
    yield ball((0, 17, 90), (16, 9, 2.6), NAVY, (16, 0, 0)).bone("Head")
    yield head.pinned(turned([(6, 0, WHITE), (4, 1.4, NAVY), (0, 1.8)], 8), 92, 4, 3.2).mirror()
    yield printed(body.torso(NAVY, NAVY), front=[bolt(0, 47, 4.6, LIME)]) + body.arms(NAVY, WHITE, cuff=LIME)
    tub = block((0, 0, 30), (29, 34, 10), ORANGE, 3) + noodle([(0, 14, 30, 5.4), (0, 27, 28, 3.6)], ORANGE).scale(x=1.8)
    tub += block((0, 27, 26), (28, 5, 3), WHITE)
    tyre = turned([(0, -2.6, BLACK), (6.4, -2.6), (6.4, 2.6), (3.4, 3, YELLOW), (0, 3.4)], 8).rotate(y=90)
    wheels = (tyre.scale(1.4).move(20, -13, 27) + tyre.scale(1.05).move(17, 16, 26)).mirror()
    spoiler = box((42, 4, 7), WHITE).rotate(x=30).move(0, -20, 44)
    for x in (-21, -9, 3, 15):
        spoiler = stripe(spoiler, BLACK, x, x + 6, lambda p: p.x)
    fin = box((1.6, 9, 8), ORANGE).move(21.6, -20, 44) + rod((7, -15, 34), (7, -20, 42), 1.1, STEEL, 4)
    exhaust = turned([(2.2, 0, STEEL), (3, 6, INK), (0, 5)], 6).rotate(x=90).move(6, -16, 29)
    yield (tub + wheels + spoiler + (fin + exhaust).mirror()
           + hoop((0, 16, 39), 4.6, 1.1, BLACK, turn=(55, 0, 0))).bone("Hips")
    yield body.legs(NAVY) + body.shoes(LIME, WHITE)


@costume(2500, "ready")
def cricket():
    """Kobrix, padded up and going for six."""
    kit_colour, black = "#18a06c", "#33262c"
    yield head.face(BRONZE, black, lips="grin", frown=1) + head.crop(black)
    yield printed(head.hat(head.cap(kit_colour, kit_colour).scale(1.08), 8, 0, 85), front=[star(0, 91, 3.4, GOLD)])
    yield join(noodle([(22 * x, 2 + 21 * y, 70 - (70 - z) * y, 0.8) for x, y in arc(7, -90, 90)], STEEL, 4)
               for z in (54, 59)).bone("Head") + ball((21, -2, 73), (3, 7, 9), kit_colour,
                                                      sides=6).mirror().bone("Head")
    vee = line([(-7, 53), (0, 44)], 2, kit_colour, 2).mirror()
    yield printed(body.torso(CREAM, WHITE, belt=kit_colour), front=[vee], back=[number("6", 45, 5.6, kit_colour)])
    yield body.arms(WHITE, GOLD, cuff=kit_colour, hand_size=1.25) + body.held(gear.cricket_bat().rotate(y=34))
    pad = join(noodle([(x, y, 9, 2), (x, y + 0.6, 18, 2.3), (x, y, 26, 2)], CREAM, 4)
               for x, y in ((-3.2, 3.4), (0, 4.8), (3.2, 3.4)))
    yield stripe(body.legs(WHITE), kit_colour, 12, 14.4) + body.on_leg(pad).mirror() + body.shoes(WHITE, RED)


@costume(2250, "wave")
def roller_skater():
    """Chad, straight off the boardwalk."""
    blond, tanned = "#ffd45e", "#f0b080"
    yield head.face(tanned, TAN, BLUE, "grin") + head.hair(blond, nape=-52)
    yield noodle([(-8, 10, 88, 5), (0, 13, 93, 7), (10, 13, 95, 5), (18, 10, 100, 0)], blond, 7).bone("Head")
    cup = turned([(6.4, 0, BLACK), (6.4, 2, MAGENTA), (5, 5), (0, 5.6)], 8)
    yield head.pinned(cup, 90, -4, 0.6).mirror()
    yield noodle([(23.4 * x, -2, 74 + 22.6 * z, 1.5) for x, z in arc(7, -80, 80)], MAGENTA, 4).bone("Head")
    yield printed(body.torso(TEAL, MAGENTA), front=[dot(0, 45, 5.4, YELLOW), body.zigzag(WHITE, 42, 7, 0.8)])
    yield body.on_back(gear.boom_box(), 10, -14, 42) + body.bare_arms(tanned, 1.1)
    wheels = join(rod((x - 1.6, y, 2.6), (x + 1.6, y, 2.6), 2.9, ORANGE) for x in (2.8, 11.6) for y in (-2.4, 8))
    yield body.legs(MAGENTA, bare=tanned, socks=YELLOW) + body.shoes(WHITE, TEAL).move(z=3.6)
    yield wheels.bone("Foot.R").mirror()
