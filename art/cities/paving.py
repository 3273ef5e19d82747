"""Road and pavement surfaces, a `STRETCH` long and centred, and the ground of open sides."""

from math import sin, tau
from random import Random

from kit import join, mix, shade
from kit.shapes import circle, polygon
from props.parts import row

from .detail import coarse, fine
from .forms import KERB, block, ledge, patch, post, ribbon, spread

CELL = 6
STRETCH = 1.2
HALF_ROAD = 0.4
PAVEMENT = 0.48
LAND_DEPTH = 2.12

_END = STRETCH / 2
_BED, _STONE, PAINT = -0.003, -0.0018, -0.0008


def plain(colour, gutter=0.8):
    """A smooth road that darkens towards its kerbs."""
    return lanes([(0, shade(colour, 1.06)), (0.27, colour), (HALF_ROAD, shade(colour, gutter))])


def lanes(stops):
    """A road blended between (distance from the centre, colour) stops."""
    strips = (
        patch(a, b, -_END, _END, first, _BED).gradient(first, second, "x")
        for (a, first), (b, second) in zip(stops, stops[1:])
    )
    return join(strips).mirror()


def stones(colours, joint, columns=7, rows=6, rounding=0.25, stagger=0.5, gap=0.005):
    """Courses of setts, slabs or planks. Low contrast keeps them from strobing at speed."""
    random, width, length = Random(columns), 2 * HALF_ROAD / columns, STRETCH / rows
    laid = []
    for course, y in enumerate(spread(rows, STRETCH)):
        for column in range(-1, columns):
            left = -HALF_ROAD + (column + stagger * (course % 2)) * width
            left, right = max(left, -HALF_ROAD), min(left + width, HALF_ROAD)
            if right - left > 4 * gap:
                colour = shade(random.choice(colours), random.uniform(0.97, 1.03) * _gutter((left + right) / 2))
                outline = _rounded(
                    (right - left - gap) / 2, (length - 1.6 * gap) / 2, rounding * min(width, right - left)
                )
                laid.append(polygon(outline, colour).shaded(0.95, 1.04, "y").move((left + right) / 2, y, _STONE))
    return fine(plain(joint), laid) + coarse(plain(mix(mix(colours[0], colours[-1], 0.5), joint, 0.15), 0.87))


def flecks(colours, count, size, seed=1, sides=5, reach=0.37):
    """Petals, leaves, pebbles or worn patches."""
    random = Random(seed)
    shapes = (polygon(circle(size * random.uniform(0.6, 1.2), sides), random.choice(colours)) for _ in range(count))
    return fine(
        shape.rotate(z=random.uniform(0, 360))
        .scale(y=1.5)
        .move(random.uniform(-reach, reach), y, PAINT - 0.0005 * i / count)
        for i, (shape, y) in enumerate(zip(shapes, spread(count, STRETCH - 2 * size)))
    )


def drifts(colour):
    """Snow banked against both kerbs."""
    steps = 16
    edge = [(0.355 + 0.016 * sin(2 * tau * i / steps), STRETCH * (i / steps - 0.5)) for i in range(steps + 1)]
    return fine(ribbon([[(x, y, PAINT), (HALF_ROAD, y, PAINT)] for x, y in edge], colour)).around(2)


def line(x, width, colour, length=STRETCH):
    return patch(x - width / 2, x + width / 2, -length / 2, length / 2, colour, PAINT + 0.0004)


def dashes(colour):
    return line(0, 0.02, colour, 0.3).move(y=0.3).mirror("y")


def zebra(colour="#f4f1ea"):
    return row(patch(-0.036, 0.036, -0.2, 0.2, colour), 6, 0.13)


def pavement(colour, kerbs):
    """For the right of the road: x = 0 is the kerb's face. The kerbstones take the colours `kerbs` in turn."""
    edge = 0.045
    kerb = block(edge, STRETCH / 4, KERB + 0.004, kerbs[0], "-z +x +y -y").move(edge / 2, z=-0.004)
    kerbstones = (kerb.paint(kerbs[i % len(kerbs)]).shaded(0.72).move(y=y) for i, y in enumerate(spread(4, STRETCH)))
    flags = (
        patch(left, right, y - 0.15, y + 0.15, shade(colour, 1 - 0.06 * ((i + j) % 2)), KERB).shaded(1, low, "x")
        for i, y in enumerate(spread(4, STRETCH))
        for j, (left, right, low) in enumerate(((edge, 0.19, 1), (0.19, PAVEMENT, 0.84)))
    )
    distant = patch(edge, PAVEMENT, -_END, _END, shade(colour, 0.95), KERB)
    return fine(kerbstones, flags) + coarse(distant, kerb.scale(y=4).shaded(0.72))


def lawn(near, far=None):
    return patch(-CELL / 2, CELL / 2, 0, LAND_DEPTH, near, KERB - 0.002).gradient(near, far or shade(near, 0.88), "y")


def water(shallow, deep, shore=None):
    """With glints, and a beach if given the colour of its `shore`."""
    start, random = 0.65 if shore else 0, Random(2)
    sea = patch(-CELL / 2, CELL / 2, start, LAND_DEPTH, shallow, 0.004).gradient(shallow, deep, "y")
    glints = join(
        polygon(circle(0.1, 4), mix(shallow, "#ffffff", 0.55))
        .rotate(z=45)
        .move(x, random.uniform(start + 0.2, LAND_DEPTH - 0.1), 0.007)
        for x in spread(16, CELL)
    )
    if not shore:
        return sea + glints
    surf = join(polygon(circle(0.16, 8), "#ffffff").scale(x=3.4).move(x, start, 0.01) for x in spread(6, CELL))
    return sea + glints + surf + patch(-CELL / 2, CELL / 2, 0, start, shore, KERB - 0.002)


def railing(colour, height=0.13, posts=15, thickness=0.012):
    """Along the street edge of an open side."""
    rail = ledge(CELL, thickness * 1.6, thickness * 1.4, colour).move(y=thickness * 0.8, z=height + KERB)
    return rail + row(post(thickness, height + KERB, colour), posts, CELL / posts)


def _gutter(x):
    return 1.03 - 0.17 * (abs(x) / HALF_ROAD) ** 3


def _rounded(x, y, cut):
    if not cut:
        return [(-x, -y), (x, -y), (x, y), (-x, y)]
    half = [(x - cut, -y), (x, cut - y), (x, y - cut), (x - cut, y)]
    return half + [(-a, -b) for a, b in half]
