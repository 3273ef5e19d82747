"""Turns a costume's heap of parts into the mesh that is shipped: nothing hidden, softly shaded, without seams."""

from collections import defaultdict
from math import cos, pi, sin

from mathutils import Vector, geometry

import kit
from kit import GLASS, LIT, Mesh

from .markings import DECAL, compact, tree_of
from .skeleton import UNIT, add_skeleton

_RAYS = 40
_SHADE_REACH = 14
_SHADE_TINT = (0.74, 0.64, 0.68)  # of a fully enclosed vertex: warm, so that skin stays alive
_SKYWARD = 0.55
_SHOULDER_BLADES = 47
_THICKEST_BACK = 17  # anything further out is luggage, which wings grow from under
_GOLDEN_ANGLE = pi * (3 - 5 ** 0.5)


def _spread_directions():
    for i in range(_RAYS):
        z = 1 - (2 * i + 1) / _RAYS
        yield Vector((cos(i * _GOLDEN_ANGLE) * (1 - z * z) ** 0.5, sin(i * _GOLDEN_ANGLE) * (1 - z * z) ** 0.5, z))


_DIRECTIONS = list(_spread_directions())


def _place(vertex):
    return tuple(round(value, 2) for value in vertex.position)


def _face_normal(mesh, face):
    return geometry.normal([mesh.vertices[i].position for i in face.corners])


def _normals(mesh):
    """By place rather than by vertex, so that a surface stays smooth where its colour changes."""
    sums = defaultdict(Vector)
    for face in mesh.faces:
        normal, corners = _face_normal(mesh, face), [mesh.vertices[i] for i in face.corners]
        for i, corner in enumerate(corners):
            before, after = (corners[j].position - corner.position for j in (i - 1, (i + 1) % len(corners)))
            sums[_place(corner)] += normal * before.angle(after, 0)
    return [sums[_place(vertex)].normalized() for vertex in mesh.vertices]


def _skyward(normal):
    """Lifts the gloom that the ground's light would leave on chins and bellies."""
    return Vector((normal.x, normal.y, normal.z + _SKYWARD * (1 - abs(normal.z)))).normalized()


def _solid(mesh):
    return Mesh(mesh.vertices, (face for face in mesh.faces if face.material not in (DECAL, GLASS)))


def _only_bone(mesh, face):
    bones = {bone for i in face.corners for bone, weight in mesh.vertices[i].weights.items() if weight > 0}
    return bones.pop() if len(bones) == 1 else None


def _without_buried_faces(mesh):
    """Drops the faces that others on the same bone hide from every side, and so in every pose."""
    faces_of = defaultdict(list)
    for face in _solid(mesh).faces:
        faces_of[_only_bone(mesh, face)].append(face)
    faces_of.pop(None, None)
    buried = set()
    for faces in faces_of.values():
        tree = tree_of(Mesh(mesh.vertices, faces))
        for face in faces:
            normal, points = _face_normal(mesh, face), [mesh.vertices[i].position for i in face.corners]
            middle = sum(points, Vector()) / len(points)
            if all(tree.ray_cast(point.lerp(middle, 0.03) + normal * 0.05, direction)[0] is not None
                   for point in (middle, *points) for direction in _DIRECTIONS if direction.dot(normal) > 0):
                buried.add(face)
    return Mesh(mesh.vertices, (face for face in mesh.faces if face not in buried))


def _with_soft_shade(mesh, normals):
    """The game casts no shadows, so creases get theirs here."""
    tree = tree_of(_solid(mesh))
    lit = {i for face in mesh.faces if face.material in (LIT, DECAL) for i in face.corners}

    def shaded(vertex, normal):
        rays = [direction for direction in _DIRECTIONS if direction.dot(normal) > 0.25]
        start = vertex.position + normal * 0.6
        enclosed = sum(tree.ray_cast(start, ray, _SHADE_REACH)[0] is not None for ray in rays) / max(1, len(rays))
        factors = kit.mix((1, 1, 1), _SHADE_TINT, enclosed ** 1.3)
        return vertex._replace(colour=tuple(channel * factor for channel, factor in zip(vertex.colour, factors)))

    return Mesh((shaded(vertex, normals[i]) if i in lit else vertex for i, vertex in enumerate(mesh.vertices)),
                mesh.faces)


def _back_surface(mesh):
    tree = tree_of(mesh)
    hits = (tree.ray_cast((x, -100, _SHOULDER_BLADES), (0, 1, 0))[0] for x in (-4, 0, 4))
    depth = max((-hit.y for hit in hits if hit), default=_THICKEST_BACK)
    return Vector((0, -min(depth, _THICKEST_BACK), _SHOULDER_BLADES))


def add_figure(name, parts, scale=1):
    """Adds a costume to the scene as a skeleton with its skin and `ShieldPoint`, and returns the skeleton."""
    parts = compact(parts)
    normals = _normals(parts)
    mesh = _without_buried_faces(_with_soft_shade(parts, normals))
    mesh.faces = [face._replace(material=LIT) if face.material == DECAL else face for face in mesh.faces]
    corner_normals = [_skyward(normals[i]) if face.smooth else _face_normal(mesh, face)
                      for face in mesh.faces for i in face.corners]

    skeleton = add_skeleton(name, scale)
    skin = kit.add_skin("Skin", compact(mesh).smooth().scale(UNIT), skeleton)
    skin.data.use_auto_smooth = True
    skin.data.normals_split_custom_set(corner_normals)
    kit.attach_to_bone("ShieldPoint", skeleton, "Chest", _back_surface(mesh) * UNIT)
    return skeleton
