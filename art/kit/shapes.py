"""Primitives. All are flat shaded and lit; chain `.smooth()` or `.using(GLOW)` to change that."""

from itertools import product
from math import cos, pi, sin, tau

from mathutils import Vector

from .mesh import SCREEN, Mesh, triple

WHITE = "#ffffff"
_BOX_FACES = {"-x": (0, 1, 3, 2), "+x": (4, 6, 7, 5), "-y": (0, 4, 5, 1),
              "+y": (2, 3, 7, 6), "-z": (0, 2, 6, 4), "+z": (1, 5, 7, 3)}


def circle(radius, sides=12):
    """An anticlockwise outline for `polygon` or `extrude`, with a level edge at the bottom."""
    angles = (tau * (i + 0.5) / sides - pi / 2 for i in range(sides))
    return [(radius * cos(angle), radius * sin(angle)) for angle in angles]


def star(outer, inner, points=5):
    """An anticlockwise outline with one point straight up."""
    spokes = ((inner if i % 2 else outer, pi * i / points) for i in range(2 * points))
    return [(-radius * sin(angle), radius * cos(angle)) for radius, angle in spokes]


def polygon(points, colour=WHITE):
    """One face, seen from where its points run anticlockwise. Points (x, y) lie at z = 0."""
    return Mesh.of([(*point, 0)[:3] for point in points], [range(len(points))], colour)


def quad(width, height, colour=WHITE):
    """Upright, centred and facing -Y."""
    x, z = width / 2, height / 2
    return polygon([(-x, 0, -z), (x, 0, -z), (x, 0, z), (-x, 0, z)], colour)


def screen(width, height):
    """A `quad` that shows the whole of a picture supplied by the game."""
    return quad(width, height).textured(lambda p: (p.x / width + 0.5, p.z / height + 0.5)).using(SCREEN)


def box(size, colour=WHITE, omit=""):
    """Centred. `omit` names the faces to leave out, as in "-z +y"."""
    corners = product(*((-side / 2, side / 2) for side in triple(size)))
    return Mesh.of(corners, [face for name, face in _BOX_FACES.items() if name not in omit], colour)


def bevelled_box(size, bevel, colour=WHITE):
    """Centred, with every edge cut back by `bevel`: 44 triangles."""
    half = [side / 2 for side in triple(size)]
    signs = list(product((-1, 1), repeat=3))
    # Each corner of the box becomes three points, one on each face that met there.
    points = [[sign[i] * (half[i] - (0 if i == axis else bevel)) for i in range(3)]
              for sign in signs for axis in range(3)]
    faces = [[3 * corner + "xyz".index(name[1]) for corner in face] for name, face in _BOX_FACES.items()]
    for corner, sign in enumerate(signs):
        faces.append([3 * corner + axis for axis in range(3)])
        for along in (axis for axis in range(3) if sign[axis] < 0):
            other, a, b = corner + (4 >> along), (along + 1) % 3, (along + 2) % 3
            faces.append([3 * corner + a, 3 * corner + b, 3 * other + b, 3 * other + a])
    return Mesh.of(points, [_facing_outwards(face, points) for face in faces], colour)


def loft(rings, colour=WHITE, caps=True):
    """Skins rings of equally many points, anticlockwise seen from the last. A ring of one point is a tip."""
    points, loops, sides = [], [], max(map(len, rings))
    for ring in rings:
        loops.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    faces = [(low[i - 1], low[i], high[i], high[i - 1]) for low, high in zip(loops, loops[1:]) for i in range(sides)]
    if caps:
        faces += [loops[0][::-1], loops[-1]]
    faces = [tuple(dict.fromkeys(face)) for face in faces]
    return Mesh.of(points, [face for face in faces if len(face) > 2], colour)


def lathe(profile, colour=WHITE, sides=12, caps=True):
    """Turns (radius, z) pairs, listed from the bottom up, about the Z axis."""
    rings = [[(x, y, z) for x, y in circle(radius, sides if radius > 1e-9 else 1)] for radius, z in profile]
    return loft(rings, colour, caps)


def cylinder(radius, height, colour=WHITE, sides=12, top_radius=None, caps=True):
    """Stands on the origin."""
    return lathe([(radius, 0), (radius if top_radius is None else top_radius, height)], colour, sides, caps)


def cone(radius, height, colour=WHITE, sides=12, caps=True):
    """Stands on the origin."""
    return cylinder(radius, height, colour, sides, 0, caps)


def ellipsoid(radii, colour=WHITE, sides=12, rings=6):
    """Centred; `radii` is one number or three."""
    profile = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(rings + 1)]
    return _stretched(lathe(profile, colour, sides), radii)


def dome(radii, colour=WHITE, sides=12, rings=3, caps=False):
    """The upper half of an ellipsoid."""
    profile = [(cos(pi / 2 * i / rings), sin(pi / 2 * i / rings)) for i in range(rings + 1)]
    return _stretched(lathe(profile, colour, sides, caps), radii)


def torus(radius, thickness, colour=WHITE, sides=12, tube_sides=6):
    """Centred and lying flat; `thickness` is the radius of its tube."""
    section = circle(thickness, tube_sides)
    points = [(x * (radius + out), y * (radius + out), z) for out, z in section for x, y in circle(1, sides)]
    faces = [[(ring + up) % tube_sides * sides + (side + on) % sides for up, on in ((0, 0), (0, 1), (1, 1), (1, 0))]
             for ring in range(tube_sides) for side in range(sides)]
    return Mesh.of(points, faces, colour)


def extrude(outline, height, colour=WHITE, caps=True):
    """Raises an (x, y) outline, which may be concave and run either way, from z = 0 to `height`."""
    outline = list(outline)
    if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
        outline.reverse()
    return loft([[(x, y, z) for x, y in outline] for z in (0, height)], colour, caps)


def slab(outline, thickness, colour=WHITE):
    """An upright (x, z) outline, given a thickness centred on y = 0."""
    return extrude(outline, thickness, colour).move(z=-thickness / 2).rotate(x=90)


def tube(path, radius, colour=WHITE, sides=6, caps=True):
    """Follows a list of points. `radius` is one number, or one for each point (0 makes a tip)."""
    path = [Vector(point) for point in path]
    radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
    rings, heading, section = [], Vector((0, 0, 1)), [Vector((x, y, 0)) for x, y in circle(1, sides)]
    for i, (point, size) in enumerate(zip(path, radii)):
        tangent = (path[min(i + 1, len(path) - 1)] - point).normalized() + (point - path[max(i - 1, 0)]).normalized()
        turn, heading = heading.rotation_difference(tangent), tangent
        section = [turn @ spoke for spoke in section]
        rings.append([point + spoke * size for spoke in section] if size else [point])
    return loft(rings, colour, caps)


def _stretched(mesh, radii):
    x, y, z = triple(radii)
    return mesh.scale(x=x, y=y, z=z)


def _facing_outwards(face, points):
    a, b, c = (Vector(points[i]) for i in face[:3])
    return face if (b - a).cross(c - a).dot(a) > 0 else face[::-1]
