"""A light mesh value. Every method returns a new mesh, so a part can be reused freely; `+` joins two."""

from collections import namedtuple
from math import radians

from mathutils import Euler, Matrix, Vector

from .colour import mix, rgba, shade

LIT, GLOW, GLASS, SCREEN = "Lit", "Glow", "Glass", "Screen"

Vertex = namedtuple("Vertex", "position colour weights uv", defaults=(None, None))
Face = namedtuple("Face", "corners material smooth", defaults=(LIT, False))


def triple(value):
    """One number stands for the same on all three axes."""
    return (value,) * 3 if isinstance(value, (int, float)) else tuple(value)


def euler(degrees):
    return Euler([radians(angle) for angle in degrees])


def join(*parts):
    """Joins meshes, given one by one or as iterables of them."""
    joined = Mesh()
    for part in parts:
        for mesh in [part] if isinstance(part, Mesh) else part:
            offset = len(joined.vertices)
            joined.vertices += mesh.vertices
            joined.faces += [Face(tuple(i + offset for i in f.corners), f.material, f.smooth) for f in mesh.faces]
    return joined


class Mesh:
    """Faces wind anticlockwise seen from outside, and are lit and flat until told otherwise."""

    def __init__(self, vertices=(), faces=()):
        self.vertices = list(vertices)
        self.faces = list(faces)

    @staticmethod
    def of(points, faces, colour):
        """A one-coloured mesh from points and lists of their indices."""
        colour = rgba(colour)
        return Mesh((Vertex(Vector(point), colour) for point in points), (Face(tuple(face)) for face in faces))

    def __add__(self, other):
        return join(self, other)

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)

    def bounds(self):
        """The lowest and the highest corner of the box around the mesh."""
        axes = list(zip(*(vertex.position for vertex in self.vertices)))
        return Vector(map(min, axes)), Vector(map(max, axes))

    # Shape

    def deform(self, function):
        """Moves each vertex to `function(position)`."""
        return Mesh((Vertex(Vector(function(v.position.copy())), *v[1:]) for v in self.vertices), self.faces)

    def transform(self, matrix):
        moved = Mesh((Vertex(matrix @ v.position, *v[1:]) for v in self.vertices), self.faces)
        return moved.inside_out() if matrix.is_negative else moved

    def move(self, x=0, y=0, z=0):
        return self.transform(Matrix.Translation((x, y, z)))

    def rotate(self, x=0, y=0, z=0):
        """About the origin: first X, then Y, then Z."""
        return self.transform(euler((x, y, z)).to_matrix())

    def scale(self, uniform=1, *, x=1, y=1, z=1):
        """About the origin. A negative factor reflects, and the faces still point outwards."""
        return self.transform(Matrix.Diagonal((x * uniform, y * uniform, z * uniform)))

    def aim(self, direction):
        """Turns the mesh's +Z to `direction`."""
        return self.transform(Vector((0, 0, 1)).rotation_difference(Vector(direction)).to_matrix())

    def mirror(self, axis="x"):
        """The mesh together with its reflection, in which bones ending in `.L` and `.R` change places."""
        return self + self.scale(**{axis: -1}).rebound(_other_side)

    def around(self, count):
        """`count` copies spaced evenly about the Z axis."""
        return join(self.rotate(z=360 * i / count) for i in range(count))

    def inside_out(self):
        return Mesh(self.vertices, (face._replace(corners=face.corners[::-1]) for face in self.faces))

    def two_sided(self):
        return self + self.inside_out()

    def without(self, is_hidden):
        """Drops the faces for which `is_hidden(centre)` holds."""
        return Mesh(self.vertices, (face for face in self.faces if not is_hidden(self._centre(face))))

    # Colour

    def paint(self, colour):
        """One colour, or a function from a vertex's position to its colour."""
        return self._with_vertices(colour=lambda v: rgba(colour(v.position) if callable(colour) else colour))

    def paint_faces(self, function):
        """Crisp patches: each face takes the colour `function(centre)`, or keeps its own on None."""
        painted, index_of = Mesh(), {}
        for face in self.faces:
            colour = function(self._centre(face))
            keys = [(i, self.vertices[i].colour if colour is None else rgba(colour)) for i in face.corners]
            for key in keys:
                if key not in index_of:
                    index_of[key] = len(painted.vertices)
                    painted.vertices.append(self.vertices[key[0]]._replace(colour=key[1]))
            painted.faces.append(face._replace(corners=tuple(index_of[key] for key in keys)))
        return painted

    def gradient(self, low, high, axis="z"):
        """From the colour `low` at one end of the mesh to `high` at the other."""
        along = self._fraction_along(axis)
        return self.paint(lambda position: mix(low, high, along(position)))

    def shaded(self, low=0.7, high=1.0, axis="z"):
        """Keeps the colours but scales their brightness along an axis: cheap contact shadow and sheen."""
        along = self._fraction_along(axis)
        return self._with_vertices(colour=lambda v: shade(v.colour, low + (high - low) * along(v.position)))

    # Surface

    def using(self, material):
        """LIT, GLOW, GLASS, SCREEN, or any name that starts with one of them."""
        return Mesh(self.vertices, (face._replace(material=material) for face in self.faces))

    def smooth(self, smooth=True):
        return Mesh(self.vertices, (face._replace(smooth=smooth) for face in self.faces))

    def flat(self):
        return self.smooth(False)

    def textured(self, function):
        """Texture coordinates `function(position)`, (0, 0) being the picture's bottom left."""
        return self._with_vertices(uv=lambda v: tuple(function(v.position)))

    def bone(self, weights):
        """Binds to a bone's name, to {name: weight}, or to a function from a position to either."""
        def weights_of(vertex):
            found = weights(vertex.position) if callable(weights) else weights
            return {found: 1.0} if isinstance(found, str) else found
        return self._with_vertices(weights=weights_of)

    def rebound(self, rename):
        """Passes each bone's share of the mesh to the bone `rename(name)`."""
        return self._with_vertices(weights=lambda v: v.weights and {rename(n): w for n, w in v.weights.items()})

    def _with_vertices(self, **fields):
        vertices = (v._replace(**{name: value_of(v) for name, value_of in fields.items()}) for v in self.vertices)
        return Mesh(vertices, self.faces)

    def _centre(self, face):
        return sum((self.vertices[i].position for i in face.corners), Vector()) / len(face.corners)

    def _fraction_along(self, axis):
        index = "xyz".index(axis)
        low, high = (corner[index] for corner in self.bounds())
        return lambda position: (position[index] - low) / ((high - low) or 1)


def _other_side(bone):
    return bone[:-2] + {".L": ".R", ".R": ".L"}.get(bone[-2:], bone[-2:])
