"""Places parts in a template, so that the file holds each part once however often it is used."""

from math import radians

from mathutils import Matrix, Vector

import kit

from .detail import ALWAYS, FAR, NEAR, layer


class Library:
    """The parts of one file, split by level of detail."""

    def __init__(self):
        self._layers = {}

    def layers(self, part):
        if part not in self._layers:
            meshes = {level: layer(part, level) for level in (ALWAYS, NEAR, FAR)}
            self._layers[part] = {level: kit.mesh_data("Part", mesh) for level, mesh in meshes.items() if mesh.faces}
        return self._layers[part]


class Template:
    def __init__(self, name, library):
        self.root = kit.add_empty(name, merge=1)
        self._library = library

    def place(self, part, x=0, y=0, z=0, turn=0, scale=1, heading=0):
        """Turns the part by `turn` and moves it; then turns all that by `heading` about the centre of the cell."""
        at = Matrix.Rotation(radians(heading), 3, "Z") @ Vector((x, y, z))
        for level, data in self._library.layers(part).items():
            properties = {} if level == ALWAYS else {"lod": level}
            kit.add_object("Part", data, self.root, at, (0, 0, (turn + heading) % 360), scale, **properties)
