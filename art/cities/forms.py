"""Small shapes that all street parts are made from. Upright things face -Y and stand on z = 0."""

from functools import lru_cache
from math import cos, pi, sin

import bpy
from mathutils import Vector

from kit import GLASS, GLOW, LIT, Mesh, join, mix, rgba, shade, with_alpha
from kit.shapes import box, circle, cylinder, ellipsoid, lathe, loft, polygon, slab, star, tube
from props.parts import decal

from .detail import fine

FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"
# Between layers of paint: enough that they do not flicker at the edge of the fog.
GAP = 0.004
KERB = 0.022

_FRONT_LIGHT = Vector((-0.62, -0.6, 0.5)).normalized()

HEART = [
    (0, -1),
    (0.75, -0.2),
    (1, 0.3),
    (0.85, 0.75),
    (0.45, 0.9),
    (0, 0.5),
    (-0.45, 0.9),
    (-0.85, 0.75),
    (-1, 0.3),
    (-0.75, -0.2),
]


def block(width, depth, height, colour, omit="-z"):
    return box((width, depth, height), colour, omit).move(z=height / 2)


def ledge(width, depth, height, colour):
    """Juts out of a wall at y = 0, centred on z = 0."""
    return box((width, depth, height), colour, "+y").move(y=-depth / 2)


def post(radius, height, colour, sides=4):
    return cylinder(radius, height, colour, sides, caps=False)


def rod(start, end, radius, colour, sides=3):
    return tube([start, end], radius, colour, sides, caps=False)


def ball(radii, colour, sides=6, rings=4):
    return ellipsoid(radii, colour, sides, rings)


def bead(radius, colour):
    """The cheapest thing that passes for round."""
    return ellipsoid(radius, colour, 4, 2)


def turned(profile, colour, sides=8):
    return lathe(profile, colour, sides, caps=False)


def tapered(profile, colour):
    """Square in plan, from (half width, z) pairs."""
    return turned([(half * 2**0.5, z) for half, z in profile], colour, 4)


def gored(profile, colours, sides=8, twist=0):
    """A lathe striped from bottom to top, each ring turned `twist` degrees further than the last."""
    rings = [
        polygon(circle(radius, sides)).rotate(z=twist * i).move(z=z).vertices for i, (radius, z) in enumerate(profile)
    ]
    gores = ([[ring[i - 1].position, ring[i].position] for ring in rings] for i in range(sides))
    return join(ribbon(gore, colours[i % len(colours)]) for i, gore in enumerate(gores))


def ribbon(pairs, colour):
    """A strip through (left, right) pairs of points, listed from the bottom up as seen from its front."""
    faces = [(i, i + 1, i + 3, i + 2) for i in range(0, 2 * len(pairs) - 2, 2)]
    return Mesh.of([point for pair in pairs for point in pair], faces, colour)


def onion(radius, height):
    """The profile of a bulbous dome."""
    return [(radius * r, height * z) for r, z in ((0.68, 0), (1, 0.2), (0.95, 0.4), (0.55, 0.62), (0.16, 0.8), (0, 1))]


def rect(width, height):
    return [(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)]


def arch(width, height, steps=5):
    """A round-headed outline."""
    half = width / 2
    head = [(half * cos(pi * i / steps), height - half + half * sin(pi * i / steps)) for i in range(steps + 1)]
    return [(half, 0), *head, (-half, 0)]


def ogee(width, height):
    """An outline that rises to a point."""
    return symmetric(
        [(width / 2, 0), (width / 2, height - width * 0.55), (width * 0.3, height - width * 0.25), (0, height)]
    )


def symmetric(right_half):
    """Completes an outline from its right half, listed from the bottom up."""
    return [*right_half, *((-x, z) for x, z in reversed(right_half) if x)]


def panel(width, height, colour):
    return decal(rect(width, height), colour)


def patch(left, right, near, far, colour, z=0):
    """A level rectangle."""
    return polygon([(left, near, z), (right, near, z), (right, far, z), (left, far, z)], colour)


def stroke(points, width, colour):
    """An upright line through (x, z) points."""
    points = [Vector(point) for point in points]
    along = [(points[min(i + 1, len(points) - 1)] - points[max(i - 1, 0)]).normalized() for i in range(len(points))]
    across = [Vector((heading.y, -heading.x)) * width / 2 for heading in along]
    return ribbon([[(p.x - a.x, 0, p.y - a.y), (p.x + a.x, 0, p.y + a.y)] for p, a in zip(points, across)], colour)


def layered(*layers):
    """Flat shapes, each painted over the one before."""
    return join(mesh.move(y=-GAP * (i + 1)) for i, mesh in enumerate(layers))


def laid(mesh, z=0):
    """Lays an upright shape on the ground, its top pointing along the street."""
    return mesh.rotate(x=-90).scale(z=0.05).move(z=z)


def glowing(*parts):
    """Unlit. Halos stay blended, and every face keeps its level of detail."""
    mesh = join(*parts)
    return Mesh(mesh.vertices, (face._replace(material=face.material.replace(LIT, GLOW)) for face in mesh.faces))


def normal(mesh, face):
    points = [mesh.vertices[i].position for i in face.corners]
    return sum(((a - points[0]).cross(b - points[0]) for a, b in zip(points[1:], points[2:])), Vector()).normalized()


def prelit(mesh):
    """Unlit, with a light from the front left painted in: for what must look its best whichever way it is turned."""

    def painted(face):
        brightness = 0.84 + 0.26 * normal(mesh, face).dot(_FRONT_LIGHT) if face.material.startswith(LIT) else 1
        corners = (mesh.vertices[i] for i in face.corners)
        return Mesh(
            (v._replace(colour=shade(v.colour, brightness)) for v in corners),
            [face._replace(corners=range(len(face.corners)))],
        )

    return glowing(map(painted, mesh.faces))


def spread(count, width):
    """The centres of `count` equal shares of a centred width."""
    return [width * ((i + 0.5) / count - 0.5) for i in range(count)]


def ridge(width, depth, height, colour, inset=0):
    """A pitched roof whose ridge runs along X, hipped by `inset` at each end."""
    eaves = [(x, y - depth / 2, 0) for x, y in rect(width, depth)]
    return loft(
        [eaves, [(x - inset * (1 if x > 0 else -1), y * 0.01, height) for x, y, _ in eaves]], colour, caps=False
    )


def archway(width, height, opening, depth, colour, trim):
    """A wall pierced by `opening`, an outline that starts at its bottom right and ends at its bottom left."""
    outline = [(-width / 2, 0), *reversed(opening), (width / 2, 0), (width / 2, height), (-width / 2, height)]
    wall = slab(outline, depth, colour).shaded(0.82)
    surround = stroke([(x * 1.06, z * 1.02) for x, z in opening], 0.06, trim)
    quoins = (
        panel(0.1 + 0.05 * (i % 2), 0.07, mix(colour, trim, 0.45)).move(width / 2 - 0.08, z=0.14 * i)
        for i in range(int(height / 0.14))
    )
    return wall + layered(fine(quoins).mirror(), surround).move(y=-depth / 2)


def text(words, height, colour, max_width=None):
    """Centred capitals, squeezed to fit."""
    letters = _letters(words).scale(height).paint(colour)
    width = 2 * letters.bounds()[1].x
    return letters.scale(x=min(1, (max_width or width) / width))


@lru_cache(maxsize=None)
def _letters(words):
    curve = bpy.data.curves.new("Text", "FONT")
    curve.body, curve.font, curve.resolution_u = words, bpy.data.fonts.load(FONT, check_existing=True), 2
    holder = bpy.data.objects.new("Text", curve)
    data = holder.to_mesh()
    mesh = Mesh.of([v.co.copy() for v in data.vertices], [tuple(face.vertices) for face in data.polygons], "#ffffff")
    bpy.data.objects.remove(holder)
    low, high = mesh.bounds()
    return mesh.move(*-(low + high) / 2).scale(1 / (high.y - low.y)).rotate(x=90)


def halo(radius, colour, strength=0.5, sides=10):
    """An upright disc that fades out from its centre."""
    fan = turned([(radius, 0), (0, 0)], colour, sides)
    return fan.paint(lambda p: with_alpha(colour, 0 if p.length else strength)).rotate(x=90).using(GLASS)


def pool(radius, colour, strength):
    """Light or shade cast on the road by something that stands on the pavement."""
    return fine(laid(halo(radius, colour, strength), 0.001 - KERB))


def shadow(mesh, z=0.001):
    """The shade that a mesh of single faces casts straight down."""
    return fine(mesh.scale(z=1e-5).move(z=z).paint("#14103c30").using(GLASS))


def foliage(mesh, colour):
    """Rich underneath and sunlit on top."""
    richer = [0.95 * channel**1.7 for channel in rgba(colour)[:3]]
    return mesh.gradient(richer, mix(shade(colour, 1.12), "#fff8d0", 0.15))


def rosette(colours):
    """A flower of nested stars, painted on the road and drawn out along it to offset the low camera."""
    rings = (
        decal(star(0.3 - 0.065 * i, 0.21 - 0.048 * i, 8), colour).rotate(y=22.5 * i) for i, colour in enumerate(colours)
    )
    return fine(laid(layered(*rings).scale(z=1.7)))
