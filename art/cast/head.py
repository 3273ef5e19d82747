"""Heads, faces, hair and headgear. Bearings are degrees from the nose towards her right ear."""

from math import atan2, cos, degrees, radians, sin

from mathutils import Vector

from kit import join, mix, shade
from kit.shapes import cone, loft, star

from .forms import ball, cushion, hoop, leaf, noodle, spike, spline, turned
from .markings import dot, line, oval, patch, stamp
from .palette import DARK_BROWN, GOLD, INK, LEATHER, PEACH, SKY, TEAL, WHITE
from .skeleton import EYE_HEIGHT, HEAD, PONYTAIL, TOPKNOT

RADII = Vector((20.3, 18.5, 18.5))
_STRANDS = 24
MOUTH_INSIDE, TONGUE, BLUSH = "#7c1f35", "#ff7c8c", "#ff6f73"


def on_head(bearing, elevation, lift=0):
    bearing, elevation = radians(bearing), radians(elevation)
    direction = Vector((sin(bearing) * cos(elevation), cos(bearing) * cos(elevation), sin(elevation)))
    return HEAD + direction * (RADII + Vector((lift,) * 3))


def pinned(mesh, bearing, elevation, lift=0):
    """Stands a mesh on the head, its +Z pointing away."""
    return mesh.rotate(x=elevation - 90).rotate(z=-bearing).move(*on_head(bearing, elevation, lift)).bone("Head")


def skull(colour, radii=RADII, cheeks=0.1, sides=18):

    def with_cheeks(p):
        fullness = 1 - cheeks * p.z / radii[2]
        return p.x * fullness, p.y * fullness, p.z
    return ball((0, 0, 0), radii, colour, sides=sides).deform(with_cheeks).move(*HEAD).bone("Head")


def eye_layers(iris, lashes=False):
    """The drawing of an eye on the viewer's right, about the origin."""
    lid = [(-4.5, 1.6), (-2.6, 4.8), (1.2, 5.5), (4.2, 3), *([(6.6, 3.2)] if lashes else [(4.9, 0.2)])]
    return [oval(0, 0, 4.7, 5.6, WHITE), oval(-0.6, -0.2, 3.4, 4.3, iris), oval(-0.6, 0, 2.2, 2.9, INK),
            line(lid, 1.5 if lashes else 1.1, INK, 2, 0.3)]


def eyes(surface, iris=DARK_BROWN, lashes=False, spacing=8.3, size=1):
    layers = [layer.scale(size).move(spacing, EYE_HEIGHT).mirror() for layer in eye_layers(iris, lashes)]
    glints = join(dot(x + 1.2 * size, EYE_HEIGHT + 1.9 * size, 1.25 * size, WHITE)
                  for x in (spacing - 0.6, 0.6 - spacing))
    return stamp(surface, *layers, glints).bone("Eyes")


def bead_eyes(surface, spacing=8, size=1, colour=INK):
    glints = join(dot(x + size, EYE_HEIGHT + 1.5 * size, 1.1 * size, WHITE) for x in (spacing, -spacing))
    return stamp(surface, oval(spacing, EYE_HEIGHT, 3 * size, 3.9 * size, colour).mirror(), glints).bone("Eyes")


def brows(surface, colour, frown=0, width=1.8, height=81):
    stroke = line([(4, height - frown), (8.4, height + 1.2), (12.6, height - 0.6 + frown * 0.8)], width, colour, 2, 0.5)
    return stamp(surface, stroke.mirror())


def mouth(surface, kind="laugh", height=65, size=1):
    """`kind` is "laugh", "grin" or "smile"."""
    layers = {
        "laugh": [patch([*spline([(-5.2, 0.6), (-2.6, -3.9), (2.6, -3.9), (5.2, 0.6)], 3), (0, -0.1)], MOUTH_INSIDE),
                  oval(0, -3.2, 2.4, 1.1, TONGUE) + line([(-4.2, -0.3), (0, -0.8), (4.2, -0.3)], 1.3, WHITE)],
        "grin": [patch([*spline([(-5.4, 0.2), (-3, -3), (2.6, -3), (6, 1.2)], 3), (2, 0), (-2, -0.2)], MOUTH_INSIDE),
                 line([(-4.5, -0.6), (0, -1.2), (5, 0)], 1.8, WHITE, 2, 0.5)],
        "smile": [line([(-4.6, 0), (-2.4, -1.8), (2.4, -1.8), (4.6, 0)], 1.3, MOUTH_INSIDE, 2, 0.5)],
    }[kind]
    return stamp(surface, *(layer.scale(size).move(y=height) for layer in layers))


def cheeks(surface, colour, x=12.6, height=65.4):
    return stamp(surface, oval(x, height, 2.5, 1.7, mix(colour, BLUSH, 0.45)).mirror())


def face(skin, brow, iris=DARK_BROWN, lips="laugh", lashes=False, frown=0, nose=1, ears=True, mask=None):
    """A whole human head, without hair. `lips` is a kind of `mouth`, or None under a beard."""
    bald = skull(skin)
    if mask:
        bald += stamp(bald, oval(8.6, EYE_HEIGHT + 1.6, 9, 6.8, mask, 22).mirror())
    parts = [bald, brows(bald, brow, frown, 1.6 if lashes else 2.3), cheeks(bald, skin),
             ball((0, 18.6, 68.4), Vector((2.3, 2, 1.8)) * nose, mix(skin, BLUSH, 0.2), sides=8)]
    if lips:
        parts.append(mouth(bald, lips))
    if ears:
        parts.append(ball((20.4, 0.5, 71), (3, 2.2, 4), mix(skin, BLUSH, 0.1), sides=6).mirror())
    return join(parts).bone("Head") + eyes(bald, iris, lashes)


def muzzle(colour, nose=INK, reach=16, size=1):
    snout = ball((0, reach, 66), Vector((8.4, 6.4, 6)) * size, colour, sides=12).bone("Head")
    tip = ball((0, reach + 5.6 * size, 69), (3.2, 2, 2.2), nose).bone("Head")
    return snout + tip + mouth(snout, "laugh", 65.4, 0.75)


def shell(colour, brow, temple, nape, lift=1.6, ridges=0, sides=16):
    """Covers the head down to the given elevations at the front, the sides and the back.

    `ridges` lets every other strand stand out and hang lower, which makes hair of it.
    """

    def edge(bearing):
        away = min(bearing, 360 - bearing)
        stops = [(0, brow), (40, brow - 3), (88, temple), (125, (temple + 3 * nape) / 4), (180, nape)]
        return next(a + (b - a) * (away - low) / (high - low) for (low, a), (high, b) in zip(stops, stops[1:])
                    if away <= high)

    def ring(rise, height):
        for i in range(sides):
            bearing, ridge = 360 - 360 * i / sides, ridges * (i % 2)
            lowest = edge(bearing) - 9 * ridge
            yield on_head(bearing, lowest + (90 - lowest) * rise, height + ridge * (1 - rise) * (height > 0))

    rings = [list(ring(0, -1.5)), *(list(ring(rise, lift)) for rise in (0.02, 0.2, 0.4, 0.6, 0.8))]
    return loft([*rings, [on_head(0, 90, lift)]], colour, caps=False).smooth().bone("Head")


def crop(colour):
    """Hair cut short."""
    return shell(colour, 38, 6, -36, 2, 0.5).shaded(0.9, 1.25)


def hair(colour, brow=38, temple=4, nape=-42):

    def strand_colour(p):
        strand = round(degrees(atan2(p.x, p.y)) * _STRANDS / 360)
        return shade(colour, 1.08 if strand % 2 else 0.86)
    return shell(colour, brow, temple, nape, ridges=1.2, sides=_STRANDS).paint(strand_colour).shaded(0.92, 1.06)


def lock(colour, start, end, width=4, lift=1.5, flick=0):
    """A pointed strand lying on the head between two (bearing, elevation) places."""
    start, end = Vector(start), Vector(end)
    stations = ((0, 0.6, 0), (0.35, 1, 0.4), (0.7, 0.75, 0.2 + flick / 3), (1, 0, flick))
    return noodle([(*on_head(*start.lerp(end, t), lift + rise - size * width * 0.25), size * width)
                   for t, size, rise in stations], colour).bone("Head")


def fringe(colour):
    return join(lock(colour, (start, 52), (end, low), 4.2)
                for start, end, low in ((8, -10, 20), (-14, -42, 20), (26, 40, 22)))


def side_locks(colour):
    return lock(colour, (62, 34), (68, -26), 3.8, flick=1).mirror()


def topknot(colour=TEAL, band=GOLD):
    plume = noodle([(0, -3, 94, 3.4), (0, -2, 104, 6.6), (1, 0, 113, 4.8), (5, 1, 122, 0)], colour, 8, 2)
    sprig = noodle([(1, -3, 98, 2.4), (6.5, -3, 105, 3.3), (13, -3, 109, 0)], colour, 6, 2)
    tie = turned([(5.6, 92.6, band), (4.8, 96), (5.6, 99), (3, 99.6)], 8).move(y=-3)
    return ((plume + sprig.mirror()).shaded(0.9, 1.25) + tie).bone(TOPKNOT)


def tibba_face(lips="grin", frown=1.2, **options):
    return face(PEACH, shade(TEAL, 0.5), "#2a9d6a", lips, lashes=True, frown=frown, **options)


def hooded_tibba(lips="laugh", frown=0):
    """As much of her as shows through a hood."""
    return tibba_face(lips, frown, ears=False) + join(
        lock(TEAL, (start, 52), (end, 25), 4.2, 0.8) for start, end in ((4, -6), (-16, -34), (22, 32)))


def headband(colour, height=84, tilt=14, width=4, lift=3):
    """`tilt` lowers its back."""

    def around(z):
        return (RADII.z + lift) * (1 - ((z - HEAD.z) / (RADII.z + lift)) ** 2) ** 0.5

    low, high = height - width / 2, height + width / 2
    band = turned([(around(low) - 2.5, low, colour), (around(low) + 0.4, low), (around(high) + 0.4, high),
                   (around(high) - 2.5, high)], 18)
    return band.scale(x=1.085).move(z=-HEAD.z).rotate(x=tilt).move(*HEAD).bone("Head")


def goggles(strap=LEATHER, rim=GOLD):
    cup = turned([(6, -2, rim), (6.2, 2.4), (4.6, 3.2, SKY), (3, 3.9), (0, 4.3)], 10)
    glint = oval(1.6, -1.6, 1.7, 0.9, WHITE, 40).move(z=4.35)
    return headband(strap, 80, 27, 4.2) + pinned(cup + glint, 21, 43, 2.6).mirror()


def hood(colour, rim=None, opening=54):
    """Wraps the head but for a round opening, `opening` degrees from the middle of the face."""

    def at(degrees, radius=1):
        return radius * sin(radians(degrees)), radius * cos(radians(degrees))

    back = [at(180 - (172 - opening) * i / 6) for i in range(1, 6)]
    profile = [(0, -1, colour), *back, (*at(opening + 8), rim or colour), at(opening + 3, 1.04), at(opening - 2, 1),
               at(opening - 2, 0.8)]
    return turned(profile, 16).rotate(x=-94).scale(x=24, y=21.5, z=21.5).move(*HEAD).bone("Head")


def hat(mesh, tilt=10, roll=0, height=85):
    """Sets a hat, modelled with its brim at the origin, on the head; `tilt` tips it back."""
    placed = mesh.scale(x=1.06).move(z=height - HEAD.z).rotate(x=tilt, y=roll).move(*HEAD)
    return placed.bone(_hat_weights)


def _hat_weights(position):
    """Only the top of a tall hat wobbles."""
    share = min(0.7, max(0, (position.z - 98) / 16))
    return {"Head": 1 - share, "Topknot": share}


def cap(colour, peak):
    """For `hat`; its peak points forwards."""
    crown = turned([(17, -2, colour), (20.4, -2), (19, 4), (13.5, 9.6), (6, 12), (0, 12.4)], 16)
    return crown + ball((0, 20, -1), (13, 11, 1.6), peak, sides=10) + ball((0, 0, 12.6), 2, peak)


def moustache(colour, width=11, curl=2, thickness=2.6):
    knots = [(0.8, 19.4, 66, thickness * 0.7), (width * 0.42, 19, 64.8, thickness),
             (width * 0.8, 17.4, 64.6 + curl * 0.3, thickness * 0.6), (width, 16.6, 65 + curl, 0)]
    return noodle(knots, colour, steps=2).mirror().bone("Head")


def beard(colour, length=14, fullness=1):
    chin = noodle([(0, 10, 61, 9 * fullness), (0, 13.5, 59 - length * 0.4, 8 * fullness), (0, 16, 56 - length, 0)],
                  colour, 8, 2).scale(x=1.35)
    jaw = noodle([(19, 4, 72, 2.4), (16.5, 7, 63.5, 4.6 * fullness), (8, 11, 58, 5.4 * fullness)], colour)
    return (chin + jaw.mirror()).bone("Head")


def curls(colour, rows, size=6, lift=1):
    """Round curls in rows of (elevation, first bearing, count), spread evenly round the back of the head."""
    return join(ball(on_head(first + (360 - 2 * first) * i / max(1, count - 1), elevation, lift), size,
                     shade(colour, 1 - 0.07 * (i % 2)), sides=7)
                for elevation, first, count in rows for i in range(count)).bone("Head")


def ponytail(colour, band, length=30, width=6.5):
    knots = [(0, -13, 88, 3), (1, -20, 98, width * 0.8), (9, -27, 96, width), (17, -29, 98 - length / 2, width * 0.8),
             (24, -27, 98 - length, 0)]
    tie = hoop((0, -14.5, 90.5), 4.6, 1.9, band, turn=(36, 0, 0))
    return (noodle(knots, colour, 7, 2).shaded(1.1, 1.3) + tie).bone(TOPKNOT)


def plait(colour, band, start, end, width=4):
    """Hangs between two places, and ends in a tuft."""
    start, end = Vector(start), Vector(end)
    links = noodle([(*start.lerp(end, i / 6), width * (1 if i % 2 else 0.62)) for i in range(7)], colour)
    tuft = leaf(end, end + (end - start).normalized() * 9, width * 0.9, colour, width * 0.9)
    return (links + tuft + ball(end, (width * 0.9, width * 0.9, 1.8), band, sides=6)).bone(PONYTAIL)


def ribbons(colour, height=79, length=24):
    """The knot of a headband, and its two flying ends."""
    ends = join(leaf((0, -22, height), (x, -30, height - length * drop), 3.8, colour)
                for x, drop in ((13, 1), (-17, 0.7)))
    return (ends + ball((0, -22, height), 3.2, shade(colour, 0.85), sides=6)).bone(PONYTAIL)


def round_ears(colour, inside, size=7):
    ear = ball((0, 0, 0), (size, size * 0.55, size), colour, sides=10).bone("Head")
    return (ear + stamp(ear, dot(0, 0.5, size * 0.55, inside))).move(15.5, -1, 90).mirror()


def long_ear(colour, inside, tip, width):
    """On the right of the crown."""
    base, forwards = Vector((7, -2, 88)), Vector((0, width * 0.3, 0))
    lining = leaf(base.lerp(tip, 0.12) + forwards, base.lerp(tip, 0.9) + forwards, width * 0.58, inside, width * 0.3)
    return (leaf(base, tip, width, colour, width * 0.5) + lining).bone(TOPKNOT)


def whiskers(colour):
    return join(spike((9, 17, 66), (25, 17, z), 0.7, colour, 3) for z in (62, 68)).mirror().bone("Head")


def flower(petals, middle=GOLD, size=5):
    """For `pinned`."""
    return cushion(star(size, size * 0.62, 6), size * 0.4, petals, ()).rotate(x=90) + cone(size * 0.4, size * 0.4,
                                                                                           middle, 6)


def bobble_hat(colour, trim, tip):
    """For `hat`; it flops over to the bobble at `tip`."""
    tip = Vector(tip)
    sock = noodle([(0, 0, 1, 17), (tip.x * 0.08, -1, 10, 13.5), (tip.x * 0.45, tip.y * 0.5, 19, 7.5), (*tip, 2.4)],
                  colour, 10)
    return sock + hoop((0, 0, 0), 17.6, 3.8, trim) + ball(tip, 5, trim)
