"""Trees and shrubs."""

from math import cos, sin
from random import Random

from kit import join, mix, shade
from kit.shapes import cone, polygon, tube

from .detail import coarse, fine
from .forms import KERB, ball, bead, foliage, glowing, pool, post, ribbon, rod, shadow, turned

BARK = "#7a5238"


def tree(colour, bark=BARK, height=0.56, radius=0.19):
    clumps = (
        foliage(ball(radius * size, colour, 6, 4), shade(colour, tone))
        .rotate(z=70 * x)
        .move(x * radius, y * radius, height + z * radius)
        for size, tone, x, y, z in (
            (0.82, 1.04, 0, 0, 0.55),
            (0.62, 0.92, -0.42, -0.45, -0.1),
            (0.66, 0.97, 0.4, 0.3, -0.12),
        )
    )
    distant = foliage(ball((radius, radius, radius * 1.1), colour, 5, 3), colour).move(z=height + radius * 0.25)
    trunk = turned([(radius * 0.15, 0), (radius * 0.08, height)], bark, 4)
    return trunk + fine(clumps) + coarse(distant) + pool(0.5, "#14103c", 0.4)


def fir(colour, snow=None, height=0.7, radius=0.19, baubles=()):
    tip = snow or shade(colour, 1.3)
    tiers = [(radius * (1 - 0.24 * i), height * (0.12 + 0.24 * i)) for i in range(3)]
    boughs = (
        turned([(size, z), (size * 0.62, z + height * 0.16), (0, z + height * 0.4)], colour, 7)
        .paint(lambda p, z=z: mix(colour, tip, (p.z - z) / (height * 0.4) * 1.5 - 0.45))
        .rotate(z=90 * z / height)
        for size, z in tiers
    )
    hung = (
        glowing(bead(radius * 0.13, baubles[(i + j) % len(baubles)]))
        .move(size * 0.9, z=z + height * 0.03)
        .rotate(z=120 * j + 50 * i)
        for i, (size, z) in enumerate(tiers if baubles else ())
        for j in range(3)
    )
    distant = (
        cone(radius, height * 0.88, colour, 5, caps=False).gradient(colour, mix(colour, tip, 0.7)).move(z=height * 0.12)
    )
    return fine(post(radius * 0.16, height * 0.15, BARK), boughs, hung) + coarse(distant)


def palm(colour="#2fae55", height=1.12):
    """Tall enough for its fronds to hang over the road."""
    spine = ((0.0, 0.0, 0.012), (0.14, 0.1, 0.065), (0.3, 0.07, 0.06), (0.44, -0.08, 0.002))
    frond = ribbon([[(-half, out, z - half * 0.5), (half, out, z + half * 0.3)] for out, z, half in spine], colour)
    frond = frond.gradient(shade(colour, 0.75), mix(colour, "#d4f55c", 0.45), "y")
    crown = frond.around(6) + frond.scale(0.75).rotate(x=32, z=30).around(3)
    trunk = tube(
        [(0, 0, 0), (0.012, 0.03, height * 0.4), (0, 0, height)], [0.032, 0.021, 0.016], "#b58a5a", 4, caps=False
    ).shaded(0.8, 1.1)
    nuts = fine(bead(0.028, "#6b4626").move(0.025, z=-0.025).around(3))
    distant = polygon([(0, 0, 0), (0.07, 0.22, 0.11), (0, 0.44, -0.08), (-0.07, 0.22, 0.05)], colour).around(6)
    return (
        trunk
        + (fine(crown.two_sided()) + coarse(distant.two_sided()) + nuts).move(z=height)
        + shadow(frond.around(6).scale(1.3), 0.001 - KERB)
    )


def cypress(colour, height=0.75):
    return foliage(turned([(0.03, 0), (0.095, height * 0.22), (0.075, height * 0.6), (0, height)], colour, 6), colour)


def bush(colour, flowers=None, radius=0.1):
    blooms = (
        bead(radius * 0.22, flowers).move(
            radius * 0.8 * cos(i * 2.4), radius * 0.8 * sin(i * 2.4), radius * (0.95 + 0.09 * i)
        )
        for i in range(5 if flowers else 0)
    )
    leaves = fine(foliage(ball(radius, colour, 6, 3), colour)) + coarse(bead(radius * 1.1, colour))
    return leaves.move(z=radius * 0.7) + fine(blooms)


def potted(plant, pot="#c8663c"):
    return turned([(0.04, 0), (0.06, 0.08), (0, 0.075)], pot, 6) + plant.move(z=0.07)


def bare_tree(colour, height=0.85, seed=1):
    random = Random(seed)
    trunk = tube(
        [(0, 0, 0), (0.03, 0, height * 0.3), (-0.03, 0, height * 0.62), (0.03, 0, height)],
        [0.055, 0.032, 0.024, 0],
        colour,
        4,
        False,
    )

    def limb(z, side):
        elbow, tip = (side * 0.12, random.uniform(-0.08, 0.08), z + 0.04), (side * 0.17, 0, z + 0.22)
        return tube([(0, 0, z), elbow, tip], [0.02, 0.014, 0], colour, 3, False) + fine(
            rod(elbow, (side * 0.19, 0, z + 0.02), 0.007, colour)
        )

    return trunk + join(limb(height * (0.36 + 0.13 * i), (-1) ** i) for i in range(4))
