"""Trunks, limbs and clothes, already bound to the skeleton. Limbs are built on the right and mirrored."""

from math import cos, pi, sin

from kit import join, shade
from kit.shapes import loft

from .forms import ball, hoop, leaf, noodle, turned
from .markings import DECAL, dot, dye, line, stamp, stripe
from .palette import CREAM, GOLD
from .skeleton import ANKLE, ARM_SPREAD, CAPE, ELBOW, FIST, HIP, KNEE, SHOULDER, SPINE, TAIL, WRIST, along_arm, blend

DEPTH = 0.84  # of a trunk, against its width
_CLOAK = blend((48, "Cape"), (55, "Chest"))  # stiff below the shoulders, or a badge would sink into it


def torso(top, bottom, belt=None, girth=1, belly=0):
    """A top over the seat of the trousers. `belly` is added to the radius at the waist."""
    waist = [(11.4 + belly, 33, belt), (12.2 + belly, 33.3), (12.4 + belly, 36.2)] if belt else []
    profile = [(0, 25.5, bottom), (9 + belly / 2, 26.5), (11.8 + belly * 0.8, 30), *waist,
               (11.8 + belly, 36.5 if belt else 33, top), (12.3 + belly, 41), (12.2 + belly * 0.6, 47),
               (10.6 + belly * 0.2, 53), (5, 57)]
    return turned(profile, 12, DEPTH).scale(x=girth, y=girth).bone(SPINE)


def tummy(colour, radius=16, front=None):
    """The pear-shaped trunk of an animal, with a patch of the colour `front`."""
    profile = [(0, 21, colour), (0.55, 22.5), (0.88, 27), (1, 33), (0.98, 40), (0.86, 47), (0.68, 53), (0.4, 58)]
    trunk = turned(profile, 14).scale(x=radius, y=radius * 0.9)
    if front:
        trunk = dye(trunk, front, lambda p: (p.x / radius / 0.68) ** 2 + ((p.z - 38) / 14) ** 2 - 1 if p.y > 0 else 1)
    return trunk.bone(SPINE)


def skirt(colour, hem, radius, trim=None, waist=12.2, top=37):
    """Flares from the waist down to the height `hem`, and swings with the thighs."""
    def weights(p):
        swing = 0.7 * min(1, max(0, (32 - p.z) / 12))
        right = min(1, max(0, 0.5 + p.x / 16))
        return {"Hips": 1 - swing, "Thigh.R": swing * right, "Thigh.L": swing * (1 - right)}

    def flare(z):
        return waist + (radius - waist) * ((top - z) / (top - hem)) ** 0.75

    middle = (hem + 3 + top) / 2
    profile = [(0, hem + 6, shade(colour, 0.7)), (radius, hem, trim or colour), (flare(hem + 3), hem + 3, colour),
               (flare(middle), middle), (waist, top)]
    return turned(profile, 14, 0.9).bone(weights)


def on_arm(mesh):
    """Places a mesh that hangs from the origin along the right arm."""
    weights = blend((-WRIST - 1, "Hand.R"), (-WRIST + 1, "Forearm.R"), (-ELBOW - 3, "Forearm.R"), (-ELBOW + 3, "Arm.R"))
    return mesh.bone(weights).rotate(y=-ARM_SPREAD).move(*SHOULDER)


def fist(colour, size=1):
    palm = ball((0, 0, 0), (4.1, 4.6, 4.5), colour)
    thumb = noodle([(-0.8, 2.4, 1.8, 1.9), (-1.6, 4.8, -0.6, 1.6)], colour, 5)
    return (palm + thumb).scale(size).move(z=-FIST)


def arm(sleeve, hand, bare=None, cuff=None, girth=1, hand_size=1):
    """With `bare`, the sleeve is short and the arm below it has that colour."""
    if bare:
        lower = [(2.7, -22, bare), (3.2, -15), (3.1, -ELBOW), (3.3, -8, cuff or sleeve), (4.6, -8.2), (4.7, -6, sleeve)]
    else:
        wrist = [(2.5, -21.4, cuff), (4.5, -21), (4.6, -18)] if cuff else [(2.5, -21, sleeve)]
        lower = [*wrist, (3.8, -17.8 if cuff else -20.6, sleeve), (4.1, -14), (4, -ELBOW), (4.2, -8)]
    limb = turned([*lower, (4.6, -1), (3.2, 2.6), (0, 3.8)], 8).scale(x=girth, y=girth)
    return on_arm(limb + fist(hand, hand_size))


def arms(*colours, **options):
    return arm(*colours, **options).mirror()


def bare_arms(colour, girth=1, hand=None, hand_size=1):
    limb = turned([(3, -22, colour), (3.6, -14), (3.4, -ELBOW), (3.7, -8), (4, -1), (2.8, 2.4), (0, 3.4)], 8)
    return on_arm(limb.scale(x=girth, y=girth) + fist(hand or colour, hand_size)).mirror()


def held(mesh, left=False):
    """Puts an upright thing in the fist, which grips it at the origin; it points up when the elbow is bent."""
    placed = mesh.rotate(x=-72).rotate(z=-14).move(*along_arm(FIST))
    return placed.scale(x=-1).bone("Hand.L") if left else placed.bone("Hand.R")


def on_back(mesh, tilt=0, y=-13, z=43):
    return mesh.rotate(y=tilt).move(0, y, z).bone("Chest")


def on_leg(mesh):
    """Places a mesh that stands at the origin as the right leg."""
    weights = blend((ANKLE, "Foot.R"), (ANKLE + 4, "Shin.R"), (KNEE - 3, "Shin.R"), (KNEE + 3, "Thigh.R"))
    return mesh.bone(weights).move(x=HIP.x)


def legs(colour, bare=None, socks=None, girth=1, flare=0):
    """With `bare`, shorts over legs of that colour. `flare` widens trouser hems."""
    if bare:
        shin = [(3.2, 6, socks), (4, 15)] if socks else [(3.1, 6, bare)]
        lower = [*shin, (3.6, 16, bare), (3.7, KNEE), (4, 22.4, colour), (5.7, 22)]
    else:
        lower = [(2, 8, colour), (4.2 + flare, 7), (4.4 + flare / 4, 16), (4.5, KNEE), (4.9, 22)]
    return on_leg(turned([*lower, (5.5, 30), (3, 34)], 8).scale(x=girth, y=girth)).mirror()


def _foot(colour, length, width):
    profile = [(0, 0, colour), (0.92, 0), (1, 2), (0.95, 5), (0.66, 8), (0, 9.6)]

    def sloping_to_the_toe(p):
        return p.x * width * (1 + 0.1 * p.y), p.y * length + length - 5.6, p.z * (1 - 0.16 * (p.y + 0.4) * (p.z > 2))
    return turned(profile, 10).deform(sloping_to_the_toe)


def _as_right_foot(mesh):
    return mesh.rotate(z=-6).move(x=HIP.x + 0.4).bone("Foot.R")


def shoes(colour, sole=CREAM, toe=None, size=1):
    shoe = _foot(colour, 8.8, 5.6)
    if toe:
        shoe = dye(shoe, toe, lambda p: 6.5 - p.y)
    tread = join(line([(-3.6, y), (0, y + 1), (3.6, y)], 1.3, shade(sole, 0.68)) for y in (-2.5, 1.5, 4.5, 7.5))
    shoe = dye(shoe, sole, lambda p: p.z - 2.001) + tread.inside_out().move(z=-0.1).using(DECAL)
    return _as_right_foot(shoe.scale(size)).mirror()


def boots(colour, cuff, sole=CREAM, toe=None, size=1.08):
    shaft = turned([(5, 5, colour), (5, 12, cuff), (6.2, 12.4), (6.3, 15.4), (4, 16.2)], 10)
    return shoes(colour, sole, toe, size) + on_leg(shaft).mirror()


def paws(colour, pad=None, length=8.5, width=5.8):
    """Bare feet, with soles of the colour `pad`."""
    foot = _foot(colour, length, width)
    if pad:
        foot = dye(foot, pad, lambda p: p.z - 0.01)
    toes = join(ball((x * width, 2 * length - 7.4 - abs(x) * 2.5, 2.4), 2.4, colour) for x in (-0.55, 0, 0.55))
    return _as_right_foot(foot + toes).mirror()


def curled_shoes(colour):
    curl = noodle([(0, 8, 3.6, 3.2), (0, 14, 4.6, 1.9), (0, 15.4, 9, 0)], colour, steps=2)
    return shoes(colour, GOLD, size=0.92) + _as_right_foot(curl).mirror()


def collar(colour, thickness=2.8, radius=8.6):
    return hoop((0, -0.5, 54.6), radius, thickness, colour, 0.95, (-6, 0, 0)).bone("Chest")


def scarf(colour, bands, reach=11):
    """Round the neck, with two ends that fly behind from `reach` behind the spine."""
    def end(x, hem):
        strip = noodle([(3, 1 - reach, 55, 2.2), (3 + x / 2, -reach - 3.5, 48, 3), (3 + x, -reach - 6, hem, 3.4)], colour)
        return stripe(strip, bands, hem + 1, hem + 4)
    return collar(colour, 3.2, reach - 1.5) + (end(7, 36) + end(-3, 40)).bone(CAPE)


def bow(at, size, colour):
    wing = leaf((0, 0, 0), (size, 0, 0), size * 0.45, colour, size * 0.25)
    return (wing.mirror() + ball((0, 0, 0), size * 0.27, shade(colour, 0.85))).move(*at)


def cape(colour, lining, hem=20, width=19, trim=None):
    """Hangs in folds from the shoulders."""
    columns, rows = 11, 5

    def point(column, row):
        down, bearing = row / (rows - 1), (column / (columns - 1) - 0.5) * pi * 0.86
        fold = 1 + 0.09 * down * (-1) ** column * (abs(column - columns // 2) > 2)  # the middle is left for a badge
        return (sin(bearing) * (9 + (width - 9) * down ** 0.6) * fold,
                -cos(bearing) * (9 + 6 * down ** 0.5) * fold - 1 - 5 * down, 56 + (hem - 56) * down)

    sheet = loft([[point(column, row) for column in range(columns)] for row in reversed(range(rows))], colour, False)
    sheet.faces = [face for i, face in enumerate(sheet.faces) if i % columns]
    outer = dye(sheet, trim, lambda p: p.z - hem - 3) if trim else sheet
    return (outer + sheet.inside_out().scale(x=0.96).move(y=1.2).paint(lining)).smooth().bone(_CLOAK)


def sash(trunk, colour, width=3):
    """A strap across the chest, for whatever is slung on the back."""
    return stamp(trunk, line([(-8, 53), (0, 45), (9.5, 36)], width, colour, 3))


def waistband(colour, radius=12.8, height=35):
    """Knotted on her left, with two loose ends."""
    knot = (-radius * 0.5, radius * 0.8, height)
    ends = join(leaf(knot, (knot[0] + x, knot[1] + 3, height - 13), 2.6, colour) for x in (-5, 3))
    return (hoop((0, 0, height), radius, 1.9, colour, DEPTH + 0.03) + ends + ball(knot, 2.5, colour)).bone("Hips")


def tail(knots, colour, sides=7):
    return noodle(knots, colour, sides, 2).bone(TAIL)


def bobtail(colour, radius, reach):
    return ball((0, -reach, 30), radius, colour).bone("Tail")


def furry_limbs(colour, pad, girth=1.2):
    return bare_arms(colour, girth, hand_size=girth) + legs(colour, girth=girth) + paws(colour, pad, width=5.4 * girth)


def buttons(colour, heights, radius=1.3, x=0):
    """A drawing."""
    return join(dot(x, height, radius, colour) for height in heights)


def zigzag(colour, height, reach, rise=1.6, width=1.4, teeth=3):
    """A drawing that runs across, `reach` to either side."""
    return line([(reach * (i / teeth - 1), height + rise * (-1) ** i) for i in range(2 * teeth + 1)], width, colour)
