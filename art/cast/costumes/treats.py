"""Food, snow and affection, come to life."""

from math import cos, sin

from kit import join

from .. import body, gear, head
from ..forms import arc, ball, block, cushion, heart_outline, hoop, leaf, noodle, spike, spline, turned
from ..head import MOUTH_INSIDE
from ..markings import dot, dye, line, oval, printed, star
from ..palette import BLUE, CREAM, DARK_BROWN, GREEN, INK, LEATHER, LIME, NAVY, ORANGE, PINK, RED, WHITE, YELLOW
from ..skeleton import SPINE, SPINE_AND_HEAD
from ..wardrobe import costume


def _cartoon_face(surface, colour, brow, iris=DARK_BROWN, spacing=7.4):
    return (head.eyes(surface, iris, spacing=spacing) + head.brows(surface, brow, -0.6) + head.mouth(surface, size=1.15)
            + head.cheeks(surface, colour, spacing + 3.6))


@costume(2250, "wave")
def snowman():
    """Three snowballs, two twigs and a carrot, under a bucket."""
    snow = "#f6fbff"
    skull = head.skull(snow, cheeks=0)
    smile = join(dot(8 * x, 68.4 + 6.6 * y, 1.2, INK) for x, y in arc(5, 120, 240))
    yield printed(skull, front=[smile]) + head.bead_eyes(skull, 7.6, 1.1) + head.cheeks(skull, snow, 13.4, 67)
    yield spike((0, 17, 69), (1, 33, 70), 3.4, ORANGE, 7).bone("Head")
    bucket = turned([(12, 0, NAVY), (17.4, -1), (17.4, 1.4, BLUE), (16, 1.6), (14.6, 8, WHITE), (14, 11, BLUE),
                     (12.6, 17, snow),
                     (10, 20), (0, 21.4)], 14)
    holly = leaf((0, 0, 0), (8, 0, 3), 2.8, GREEN).mirror() + ball((0, 1, 0), 2.4, RED)
    yield head.hat(bucket + holly.move(5, 15.4, 5), 10, 12, 86)
    trunk = (ball((0, 0, 46), (14.6, 13.6, 12), snow, sides=14) + ball((0, 0, 29), (19, 17.4, 14), snow)).bone(SPINE)
    yield printed(trunk, front=[body.buttons(INK, (29, 36, 45), 2)]) + body.scarf(RED, YELLOW, 14)
    twig = noodle([(0, 0, 0, 2), (1, 0, -11, 1.7), (0, 0, -21, 1.6)], LEATHER, 5) + spike((1, 0, -11), (7, 0, -15), 1.4,
                                                                                          LEATHER)
    yield body.on_arm(twig + body.fist(GREEN, 1.15) + hoop((0, 0, -20), 3, 1.6, WHITE)).mirror()
    yield body.legs(snow) + body.boots(GREEN, WHITE)


@costume(1800, "cheer")
def gingerbread_man():
    """Iced on both sides; somebody has already had a bite."""
    dough = "#cf8440"
    outline = [(22 * -x, 74 + 20 * y) for x, y in arc(18)]
    outline[2:4] = [(-9.6, 85.6), (-14.6, 81.4)]
    biscuit = cushion(outline, 19, dough, (0.86, 0.55)).bone("Head")
    curl = line([(i * 0.8 * sin(i), 73 + i * 0.8 * cos(i)) for i in range(1, 15)], 2, WHITE, 2)
    yield printed(biscuit, front=[body.zigzag(WHITE, 87, 8, 1.4, 1.8)], back=[curl])
    yield _cartoon_face(biscuit, dough, WHITE, spacing=8.3)
    trunk = block((0, 0, 41), (26, 14, 32), dough, 4).bone(SPINE)
    icing = body.zigzag(WHITE, 31, 9, width=1.8)
    yield printed(trunk, [icing], [icing + star(0, 44, 7, PINK)]) + body.bow((0, 8.4, 53), 9, GREEN).bone("Chest")
    yield join(cushion(heart_outline(3.2, 10), 4, colour, ()).move(0, 7.4, z)
               for colour, z in ((RED, 45), (YELLOW, 38))).bone(SPINE)
    limb = turned([(0, -29, dough), (4, -27.4), (5.6, -23, WHITE), (5.8, -21, dough), (5.4, -14), (5.2, -8), (5.2, 0),
                   (0, 4)], 8)
    leg = turned([(0, 0, dough), (5.6, 0.6), (6.8, 5), (6.6, 9, WHITE), (6.6, 11, dough), (6.2, 16), (6, 22), (6, 32)],
                 10)
    yield body.on_arm(limb).mirror() + body.on_leg(leg).mirror() + body.held(gear.candy_cane().move(z=6), left=True)


@costume(2500, "dash", all_head=True)
def hotdog():
    """A sausage in a bun, with mustard down his back and a napkin for a cape."""
    meat, bun = "#e2603f", "#f3b862"
    sausage = turned([(0, 20, meat), (8, 23), (12, 30), (13, 42), (14, 50), (15.6, 60), (16.4, 70), (16.4, 80),
                      (15.4, 90),
                      (11.6, 98), (6, 101.6), (0, 102.4)], 14).bone(SPINE_AND_HEAD)

    def mustard(low, count):
        return line([(5 * (-1) ** i, low + 6.4 * i) for i in range(count)], 3.2, YELLOW, 3)
    yield printed(sausage, [mustard(30, 5)], [mustard(56, 7)]) + _cartoon_face(sausage, meat, DARK_BROWN, spacing=6.4)
    half = noodle([(11, -5, 28, 7), (13, -6, 40, 9), (14, -7, 54, 9.4), (15, -8, 70, 9.4), (14.6, -8, 84, 7.6)], bun,
                  10, 2)
    yield dye(half, CREAM, lambda p: p.x - 12).mirror().bone(SPINE_AND_HEAD)
    yield join(leaf((12, 2, z), (21, 6, z + 5), 4.6, LIME, 2.4) for z in (60, 69, 78)).mirror().bone("Head")
    napkin = body.cape(WHITE, WHITE, 26, 19).paint_faces(lambda p: RED if (p.z // 7.5 + (p.x > 0)) % 2 else None)
    yield napkin.move(y=-6, z=-2)
    yield body.bare_arms(meat, hand=YELLOW, hand_size=1.15).move(y=2) + body.legs(meat, girth=0.75)
    yield body.shoes(BLUE, WHITE, WHITE, 1.15)


@costume(2250, "cheer")
def heart():
    """Out for his daily run, with a sweatband on each wrist and a rose."""
    red = "#ff3f62"
    lobe = spline([(0, 42), (16, 54), (29, 70), (30, 85), (20, 95), (8, 94), (0, 85)], 3)
    outline = [*lobe, *((-x, z) for x, z in lobe[-2:0:-1])]
    shape = cushion(outline, 30, red, (0.92, 0.72, 0.4)).shaded(0.88, 1.1).bone("Head")
    shine = oval(-20, 85, 4.6, 2.2, "#ffc4d0", 40)
    pulse = line([(-20, 72), (-13, 72), (-7, 72), (-3, 81), (3, 62), (7, 72), (13, 72), (20, 72)], 2.6, WHITE, 2)
    yield printed(shape, [shine], [shine + pulse]) + _cartoon_face(shape, PINK, MOUTH_INSIDE, BLUE, 8.6)
    yield body.torso(red, WHITE, belt=BLUE, girth=0.86) + body.arms(red, WHITE, cuff=BLUE, girth=0.8, hand_size=1.15)
    yield body.held(gear.rose(), left=True) + body.legs(WHITE, bare=red, socks=WHITE)
    yield body.shoes(BLUE, WHITE, WHITE, 1.2)
