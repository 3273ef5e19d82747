"""Small pieces that several props share. Those with a front face -Y."""

from math import cos, radians, sin

from kit import GLOW, join
from kit.shapes import circle, cylinder, dome, lathe, polygon, star

from .palette import INK, RUBBER, TIN, WHITE


def decal(outline, colour):
    """A flat, upright shape from an anticlockwise (x, z) outline."""
    return polygon(outline, colour).rotate(x=90)


def disc(radius, colour, sides=10):
    return decal(circle(radius, sides), colour)


def arc(radius, start, end, steps):
    """Points of an upright arc, its angles counted from +X towards +Z."""
    angles = (radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(radius * cos(angle), 0, radius * sin(angle)) for angle in angles]


def both_faces(mesh):
    """The mesh and a copy facing the other way, for things that spin."""
    return mesh.around(2)


def row(mesh, count, spacing):
    """Copies side by side along X, centred."""
    return join(mesh.move(x=(i - (count - 1) / 2) * spacing) for i in range(count))


def eye(radius, iris=INK, sides=8):
    """A bulging cartoon eye that stays bright at night."""
    ball = dome((radius, radius, radius * 0.5), WHITE, sides, 2).rotate(x=90)
    pupil = disc(radius * 0.48, iris, sides).move(y=-radius * 0.52)
    glint = disc(radius * 0.16, WHITE, 4).move(-radius * 0.17, -radius * 0.56, radius * 0.2)
    return (ball + pupil + glint).using(GLOW)


def wheel(radius, width, tyre=RUBBER, hub=TIN, sides=10):
    """Centred, with its axle along X."""
    cap = cylinder(radius * 0.55, width * 1.15, hub, 6).move(z=-width * 0.575)
    return (cylinder(radius, width, tyre, sides).move(z=-width / 2) + cap).rotate(y=90)


def raised_star(radius, height, light, dark):
    """A star whose arms are ridged, one slope of each catching the light."""
    outline = star(radius, radius * 0.48)
    facets = (polygon([(*outline[i - 1], 0), (*outline[i], 0), (0, 0, height)], light if i % 2 else dark)
              for i in range(len(outline)))
    return join(facets).rotate(x=90)


def banded(profile, colours, sides=10):
    """An open lathe whose sections take the colours in turn."""
    sections = enumerate(zip(profile, profile[1:]))
    return join(lathe(section, colours[i % len(colours)], sides, caps=False) for i, section in sections)
