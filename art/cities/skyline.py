"""The backdrop. Landmarks stand on the origin, up to about 4.5 tall; the roofs of the street hide their lower corners."""

from math import radians, tan
from random import Random


from kit import GLASS, GLOW, Mesh, join, mix, rgba
from kit.shapes import circle, star
from props.parts import decal, disc

from .detail import detailed
from .forms import block, glowing, gored, halo, normal, prelit, turned

LANDMARK_DISTANCE = 16
SKY_DISTANCE = 18.6
_FIT = 0.87  # keeps the tallest landmarks below the score
_HAZE_HEIGHT = 1.2
_LEAST_HAZE = 0.14


def backdrop(city):
    """Shaded and hazed here, since the game draws it without fog, and alike from all four directions."""
    horizon = city.atmosphere.horizon
    views = [
        _baked(detailed(landmark).scale(x=_FIT, z=_FIT).move(y=LANDMARK_DISTANCE), horizon)
        for landmark in city.landmarks
    ]
    land = turned([(19, -0.3), (3, -0.4)], city.land, 12).gradient(city.land, horizon).using(GLOW)
    heavens = city.heavens.scale(x=_FIT, z=_FIT)
    return [views[0] + heavens, views[1] + heavens.scale(x=-1)], land


def in_sky(mesh, bearing, elevation):
    """Hangs a flat shape in the sky, at angles in degrees from straight ahead."""
    return mesh.move(y=SKY_DISTANCE, z=SKY_DISTANCE * tan(radians(elevation))).rotate(z=-bearing)


def clouds(light="#ffffff", dark="#d5e6fa"):
    puffs = ((-0.75, 0.3), (-0.3, 0.52), (0.28, 0.42), (0.72, 0.26))
    outlines = ([(x + a, max(0, size * 0.45 + b)) for a, b in circle(size, 10)] for x, size in puffs)
    cloud = glowing(decal(outline, light) for outline in outlines).gradient(dark, light)
    places = ((-9.5, 12, 1.15), (10, 14, 0.95), (8.5, 8, 0.7), (-15, 6.5, 0.9), (24, 10, 1.4), (-33, 14, 1.5))
    return join(
        in_sky(cloud.scale(size, x=(-1) ** i), bearing, elevation)
        for i, (bearing, elevation, size) in enumerate(places)
    )


def stars(count=60):
    random = Random(4)
    twinkle = glowing(decal(star(0.07, 0.022, 4), "#fff8d8")).move(y=0.2)
    dot = glowing(disc(0.028, "#e6e8ff", 4)).move(y=0.2)
    return join(
        in_sky(dot if i % 5 else twinkle, random.triangular(-45, 45), random.uniform(6, 22)) for i in range(count)
    )


def orb(radius, low, high):
    """The sun or the moon."""
    return glowing(disc(radius, low, 24).gradient(low, high)) + halo(radius * 2, high, 0.6, 16).move(y=0.1)


def mountain(radius, height, rock, cap=None, crater=0.0):
    """Flattened front to back so that it fits behind a landmark."""
    body = turned([(radius, 0), (radius * 0.55, height * 0.36), (radius * (0.27 + crater / 2), height * 0.7)], rock, 12)
    peak = turned([(radius * (0.27 + crater / 2), height * 0.7), (radius * crater, height)], cap or rock, 12)
    if cap:
        fringe = turned(
            [(radius * (0.37 + crater / 2), height * 0.6), (radius * (0.275 + crater / 2), height * 0.7)], cap, 12
        )
        tips = [
            v._replace(position=v.position if i % 2 or i >= 12 else fringe.vertices[i + 12].position)
            for i, v in enumerate(fringe.vertices)
        ]
        peak += Mesh(tips, fringe.faces)
    return (body + peak).scale(y=0.9 / radius)


def balloon(colours):
    envelope = gored([(0.1, 0.2), (0.36, 0.52), (0.45, 0.8), (0.33, 1.08), (0, 1.2)], colours, 8)
    return envelope + block(0.15, 0.15, 0.12, "#8a5530")


def towers(colours, lights, count=9, tallest=2.6, seed=1):
    """A row of office blocks."""
    random, blocks = Random(seed), []
    for i in range(count):
        height, colour = random.uniform(0.55, 1) * tallest, random.choice(colours)
        floors = glowing(
            block(0.42, 0.01, 0.05, lights, "-z +z +y +x -x").move(y=-0.31, z=height - 0.22 * n) for n in range(1, 6)
        )
        tower = block(0.58, 0.6, height, colour) + block(0.3, 0.3, 0.2, colour).move(z=height) + floors
        blocks.append(tower.rotate(z=18).move((i - (count - 1) / 2) * 0.72, 0.9 + 0.3 * (i % 2)))
    return join(blocks)


def _baked(mesh, horizon):
    """Drops what faces away from the camera, and turns light and haze into colour."""
    seen = (
        face
        for face in mesh.faces
        if face.material == GLASS or normal(mesh, face).dot(mesh.vertices[face.corners[0]].position) < 0
    )
    lit = prelit(Mesh(mesh.vertices, seen))
    return Mesh((v._replace(colour=_hazed(v.colour, v.position.z, horizon)) for v in lit.vertices), lit.faces)


def _hazed(colour, height, horizon):
    haze = max(_LEAST_HAZE, 1 - height / _HAZE_HEIGHT)
    return (*mix(colour, rgba(horizon), haze)[:3], colour[3])
