"""Crisp colour on rounded shapes: `dye` cuts large areas into a mesh, `stamp` lays small drawings onto it.

A drawing is a flat mesh in X (rightwards, as it is seen) and Y (the height on the figure).
"""

from math import radians

from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree
from mathutils.interpolate import poly_3d_calc

from kit import Mesh, join, rgba, shapes
from kit.mesh import Vertex

from .forms import heart_outline, spline

FRONT, BACK, RIGHT, LEFT = 180, 0, 90, 270
DECAL = "Decal"  # lit like the rest, but casts no shade
_LAYER_LIFT, _MOST_SAG = 0.2, 1.3
_FAR = 200


def tree_of(mesh):
    return BVHTree.FromPolygons([vertex.position for vertex in mesh.vertices], [face.corners for face in mesh.faces])


def _mixed_weights(vertices, shares):
    weights = {}
    for vertex, share in zip(vertices, shares):
        for bone, weight in (vertex.weights or {}).items():
            weights[bone] = weights.get(bone, 0) + weight * max(0, share)
    return weights or None


def _crossing(inside, outside, field):
    low, high = 0, 1
    for _ in range(14):
        share = (low + high) / 2
        low, high = (share, high) if field(inside.position.lerp(outside.position, share)) < 0 else (low, share)
    colour = tuple(a + (b - a) * share for a, b in zip(inside.colour, outside.colour))
    weights = _mixed_weights((inside, outside), (1 - share, share))
    return Vertex(inside.position.lerp(outside.position, share), colour, weights)


def split(mesh, field):
    """Cuts a mesh along `field(position) == 0`, into the part where that is negative and the rest."""
    vertices, crossings, halves = list(mesh.vertices), {}, {True: [], False: []}
    is_inside = [field(vertex.position) < 0 for vertex in vertices]
    for face in mesh.faces:
        corners = {True: [], False: []}
        for here, following in zip(face.corners, face.corners[1:] + face.corners[:1]):
            corners[is_inside[here]].append(here)
            if is_inside[here] != is_inside[following]:
                edge = (here, following) if is_inside[here] else (following, here)
                if edge not in crossings:
                    crossings[edge] = len(vertices)
                    vertices.append(_crossing(vertices[edge[0]], vertices[edge[1]], field))
                for half in corners.values():
                    half.append(crossings[edge])
        for side, half in corners.items():
            if half:
                halves[side].append(face._replace(corners=tuple(half)))
    return compact(Mesh(vertices, halves[True])), compact(Mesh(vertices, halves[False]))


def compact(mesh):
    """Forgets the vertices that no face uses."""
    used = sorted({corner for face in mesh.faces for corner in face.corners})
    index_of = {old: new for new, old in enumerate(used)}
    return Mesh((mesh.vertices[i] for i in used),
                (face._replace(corners=tuple(index_of[i] for i in face.corners)) for face in mesh.faces))


def dye(mesh, colour, field):
    """Colours the part where `field(position)` is negative."""
    inside, outside = split(mesh, field)
    return inside.paint(colour) + outside


def stripe(mesh, colour, low, high, measure=lambda p: p.z):
    below, rest = split(mesh, lambda p: measure(p) - low)
    return below + dye(rest, colour, lambda p: measure(p) - high)


def _deepest_sag(drawing, tree):
    """How far the straight edges of a drawing dip under the curved surface that their ends lie on."""
    middles = (drawing.vertices[face.corners[i - 1]].position.lerp(drawing.vertices[corner].position, 0.5)
               for face in drawing.faces for i, corner in enumerate(face.corners))
    return max(tree.find_nearest(middle)[3] for middle in middles)


def stamp(surface, *layers, side=FRONT):
    """Drawings, each above the one before, projected onto a surface and bound to its bones."""
    tree, turn = tree_of(surface), Matrix.Rotation(radians(side), 3, "Z")
    ray = turn @ Vector((0, 1, 0))

    def landed(vertex, lift):
        on_axis = turn @ Vector((vertex.position.x, 0, vertex.position.y))
        point, normal, index, _ = tree.ray_cast(on_axis - ray * _FAR, ray)
        if point is None:
            point, normal, index, _ = tree.find_nearest(on_axis)
        under = [surface.vertices[i] for i in surface.faces[index].corners]
        weights = _mixed_weights(under, poly_3d_calc([each.position for each in under], point))
        return Vertex(point + (normal - ray).normalized() * lift, vertex.colour, weights)

    stamped, lift = Mesh(), 0
    for layer in layers:
        sag = _deepest_sag(Mesh((landed(vertex, 0) for vertex in layer.vertices), layer.faces), tree)
        lift = max(lift, min(sag, _MOST_SAG)) + _LAYER_LIFT
        stamped += Mesh((landed(vertex, lift) for vertex in layer.vertices), layer.faces)
    return stamped.using(DECAL).smooth()


def printed(surface, front=(), back=()):
    """The surface together with layers of drawings on its front and back."""
    return surface + stamp(surface, *front) + stamp(surface, *back, side=BACK)


def patch(outline, colour):
    """An anticlockwise outline, all in sight of its middle, which is a vertex too so that it can bulge."""
    count = len(outline)
    middle = [sum(axis) / count for axis in zip(*outline)]
    return Mesh.of([(*point, 0) for point in (*outline, middle)],
                   [(i, (i + 1) % count, count) for i in range(count)], rgba(colour))


def oval(x, y, width, height, colour, tilt=0):
    size = max(width, height)
    outline = shapes.circle(1, 6 if size < 1.3 else 8 if size < 2.6 else 12 if size < 4.5 else 14)
    return patch(outline, colour).scale(x=width, y=height).rotate(z=tilt).move(x, y)


def dot(x, y, radius, colour):
    return oval(x, y, radius, radius, colour)


def star(x, y, radius, colour, points=5, waist=0.48):
    return patch(shapes.star(radius, radius * waist, points), colour).move(x, y)


def heart(x, y, size, colour):
    return patch(heart_outline(size, 14), colour).move(x, y)


def line(points, width, colour, steps=1, taper=1):
    """A stroke through points; its ends are `taper` times as wide as its middle."""
    path = spline(points, steps)
    corners = []
    for i, point in enumerate(path):
        along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
        across = Vector((-along.y, along.x)) * width / 2 * (taper if i in (0, len(path) - 1) else 1)
        corners += [(*(point - across), 0), (*(point + across), 0)]
    return Mesh.of(corners, [(i, i + 2, i + 3, i + 1) for i in range(0, len(corners) - 2, 2)], colour)


def bolt(x, y, size, colour):
    half = shapes.polygon([(0.35, 1), (-0.6, -0.16), (0.08, -0.16), (0.08, 0.16)], colour)
    return (half + half.rotate(z=180)).scale(size).move(x, y)


_DIGITS = {
    "0": [(0, 1), (-0.5, 0.55), (-0.5, -0.55), (0, -1), (0.5, -0.55), (0.5, 0.55), (0, 1), (-0.3, 0.85)],
    "1": [(-0.4, 0.6), (0.05, 1), (0.1, 0.3), (0.1, -1.15)],
    "6": [(0.4, 1), (-0.4, 0.5), (-0.45, -0.6), (0.1, -1), (0.55, -0.45), (0.1, 0.1), (-0.45, -0.2)],
    "9": [(-0.4, -1), (0.4, -0.5), (0.45, 0.6), (-0.1, 1), (-0.55, 0.45), (-0.1, -0.1), (0.45, 0.2)],
}


def number(text, y, size, colour):
    return join(line(_DIGITS[digit], 0.4, colour, 2).move(1.45 * (i - (len(text) - 1) / 2))
                for i, digit in enumerate(text)).scale(size).move(y=y)
