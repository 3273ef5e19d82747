"""Levels of detail. A part is one mesh whose faces may be marked as drawn only nearby, or only far away."""

import kit
from kit import Mesh
from kit.mesh import Face

ALWAYS, NEAR, FAR = "", "near", "far"


def fine(*parts):
    """Drawn only near the camera. Apply after `using`, which would clear the mark."""
    return _marked(kit.join(*parts), NEAR)


def coarse(*parts):
    """Stands in for fine parts further away."""
    return _marked(kit.join(*parts), FAR)


def simplified(mesh):
    """The mesh as it looks from far away, at every distance."""
    return layer(mesh, ALWAYS) + layer(mesh, FAR)


def detailed(mesh):
    """The mesh as it looks from nearby, at every distance."""
    return layer(mesh, ALWAYS) + layer(mesh, NEAR)


def layer(mesh, level):
    """The faces of one level, unmarked."""
    split = ((face, *face.material.partition(":")[::2]) for face in mesh.faces)
    return _keeping(mesh, [Face(face.corners, material) for face, material, mark in split if mark == level])


def _keeping(mesh, faces):
    """A mesh of `faces` alone, without the vertices that they leave unused."""
    used = {old: new for new, old in enumerate(dict.fromkeys(i for face in faces for i in face.corners))}
    return Mesh(
        (mesh.vertices[i] for i in used),
        (face._replace(corners=tuple(used[i] for i in face.corners)) for face in faces),
    )


def _marked(mesh, level):
    """Faces that are already marked for the other level would never be seen, and go."""
    split = ((face, *face.material.partition(":")[::2]) for face in mesh.faces)
    return Mesh(
        mesh.vertices,
        (Face(face.corners, f"{material}:{level}") for face, material, mark in split if mark in (ALWAYS, level)),
    )
