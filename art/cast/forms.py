"""Rounded shapes for figures, all smooth shaded, with about as many sides as their size deserves."""

from math import cos, pi, sin, tau

from mathutils import Vector

from kit import join, shapes
from kit.mesh import triple


def _sides_for(radius):
    return next(sides for limit, sides in ((2.5, 6), (6.5, 8), (11, 10), (16, 12), (999, 16)) if radius <= limit)


def spline(points, steps):
    """A curve through points of any dimension, with `steps` pieces between each two."""
    points = [Vector(point) for point in points]
    padded = [2 * points[0] - points[1], *points, 2 * points[-1] - points[-2]]
    curve = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))))
    return curve + points[-1:]


def ball(at, radii, colour, turn=(0, 0, 0), sides=None):
    sides = sides or _sides_for(max(triple(radii)))
    return shapes.ellipsoid(radii, colour, sides, round(sides * 0.58)).rotate(*turn).move(*at).smooth()


def block(at, size, colour, bevel=1.2):
    return shapes.bevelled_box(size, bevel, colour).move(*at).smooth()


def hoop(at, radius, thickness, colour, depth=1, turn=(0, 0, 0)):
    """A level ring, `depth` times as deep as it is wide."""
    ring = shapes.torus(radius, thickness, colour, _sides_for(radius + 2), 4 if thickness < 2 else 5)
    return ring.scale(y=depth).rotate(*turn).move(*at).smooth()


def spike(base, tip, radius, colour, sides=5):
    return shapes.tube([base, tip], [radius, 0], colour, sides, caps=False).smooth()


def rod(start, end, radius, colour, sides=6):
    return shapes.tube([start, end], radius, colour, sides).smooth()


def noodle(knots, colour, sides=6, steps=1):
    """A tube through (x, y, z, radius) knots. Its ends are rounded, or pointed where the radius is 0."""
    curve = spline(knots, steps)
    path, radii = [knot.xyz for knot in curve], [max(0, knot.w) for knot in curve]
    for _ in range(2):
        if radii[-1]:
            path.append(path[-1] + (path[-1] - path[-2]).normalized() * radii[-1] * 0.7)
            radii.append(0)
        path.reverse()
        radii.reverse()
    return shapes.tube(path, radii, colour, sides).smooth()


def turned(profile, sides=12, depth=1):
    """A shape turned about Z from (radius, z) rings, bottom first. A colour after a ring holds until the next one."""
    bands = []
    for radius, z, *colour in profile:
        if bands:
            bands[-1][1].append((radius, z))
        if colour:
            bands.append((colour[0], [(radius, z)]))
    return join(shapes.lathe(rings, colour, sides, caps=False) for colour, rings in bands).scale(y=depth).smooth()


def cushion(outline, thickness, colour, shoulders=(0.72,)):
    """An upright (x, z) outline, anticlockwise and all in sight of its middle, puffed up along Y."""
    outline = [Vector(point) for point in outline]
    middle = sum(outline, Vector((0, 0))) / len(outline)
    half = [(size, thickness / 2 * (1 - size * size) ** 0.5) for size in (*shoulders, 0)]
    layers = [(size, -height) for size, height in reversed(half)] + [(1, 0)] + half
    rings = [[(*middle.lerp(point, size), height) for point in outline[:None if size else 1]] for size, height in layers]
    return shapes.loft(rings, colour).rotate(x=90).smooth()


def leaf(base, tip, width, colour, thickness=None):
    """A pointed blade, such as a feather or an ear, whose flat sides look along Y as far as they can."""
    span = Vector(tip) - Vector(base)
    profile = [(0, 0, colour), (0.75, span.length * 0.25), (1, span.length * 0.58), (0.7, span.length * 0.84),
               (0, span.length)]
    depth = 0.35 * width if thickness is None else thickness
    return turned(profile, 4).rotate(z=45).scale(x=width, y=depth).aim(span).move(*base)


def heart_outline(size, points=16):
    """Anticlockwise, and `size` to either side."""
    angles = (-tau * i / points for i in range(points))
    return [(size * sin(a) * abs(sin(a)) ** 0.9, size * (13 * cos(a) - 4.4 * cos(2 * a) - 1.4 * cos(3 * a)) / 15)
            for a in angles]


def arc(count, start=0, end=360):
    """The (sine, cosine) of `count` evenly spread bearings; a full circle does not repeat its first."""
    gaps = count if end - start == 360 else count - 1
    bearings = ((start + (end - start) * i / gaps) * pi / 180 for i in range(count))
    return [(sin(bearing), cos(bearing)) for bearing in bearings]
