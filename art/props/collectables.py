"""What each city hides in its streets, and the pictures of them for the menus."""

from math import cos, pi, sin, tau

import bpy

from kit import GLOW, add_object, join, render, shade
from kit.shapes import bevelled_box, box, cone, cylinder, dome, ellipsoid, lathe, loft, quad, torus, tube

from .palette import (CREAM, DARK_GOLD, DARK_WOOD, GOLD, GREEN, INK, JUMP, LIME, PINK, PURPLE, RED, SKY, TEAL, WHITE,
                      WOOD)
from .parts import arc, banded, both_faces, decal, disc, eye, raised_star, row, wheel

_SIZE = 0.12
_PICTURE_PIXELS = 160
_PICTURE_EYE = (0.3, -1, 0.3)

# Each is modelled at about two units across, and scaled to fit afterwards.


def _ushanka():
    fur = "#f6e7dc"
    crown = dome((0.8, 0.75, 0.85), RED, 12, 4).smooth().move(z=0.1)
    band = torus(0.74, 0.22, fur, 12, 5).smooth().shaded(0.8).move(z=0.05)
    peak = bevelled_box((1.1, 0.3, 0.62), 0.13, fur).smooth().rotate(x=-6).move(0, -0.8, 0.26)
    flap = ellipsoid((0.2, 0.42, 0.62), RED, 8, 5) + ellipsoid((0.17, 0.5, 0.68), fur, 8, 5).move(-0.08)
    tie = tube([(0, 0, -0.6), (0.04, 0, -0.88)], 0.035, GOLD, 4) + ellipsoid(0.1, GOLD, 6, 3).move(0.04, 0, -0.9)
    flaps = (flap + tie).smooth().rotate(y=-10).move(0.85, 0, -0.42).mirror()
    return join(crown, band, peak, flaps, raised_star(0.27, 0.1, GOLD, DARK_GOLD).rotate(x=-6).move(0, -0.97, 0.28))


def _heart():
    angles = [tau * i / 24 for i in range(24)]
    outline = [(-sin(a) ** 3, (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) / 16) for a in angles]
    layers = ((0.4, 0.38), (0.8, 0.24), (1, 0), (0.8, -0.24), (0.4, -0.38))
    rings = [[(x * size, y, z * size) for x, z in outline] for size, y in layers]
    heart = loft([[(0, 0.42, 0)], *rings, [(0, -0.42, 0)]]).gradient("#e8124a", "#ff5c8a").smooth()
    glint = disc(0.15, "#ffe3ee").scale(z=0.55).rotate(y=-35).move(-0.5, -0.37, 0.36).using(GLOW)
    return heart + both_faces(glint)


def _frills(size, colours):
    """A block hung with rows of coloured paper."""
    width, depth, height = size
    step = height / len(colours)
    frill = lathe([(0.76, 0), (0.68, step)], sides=4).scale(x=width, y=depth)
    return join(frill.paint(colour).shaded(1.05, 0.85).move(z=i * step) for i, colour in enumerate(colours))


def _donkey_pinata():
    legs = _frills((0.26, 0.2, 0.5), (PURPLE, GOLD)).move(0.42, 0.17).mirror().mirror("y")
    body = _frills((1.2, 0.58, 0.6), (TEAL, PINK, GOLD)).move(z=0.5)
    neck = _frills((0.42, 0.42, 0.36), (LIME, JUMP)).move(-0.4, 0, 1.1)
    head = _frills((0.76, 0.46, 0.42), (PINK, SKY)).move(-0.56, 0, 1.44)
    ears = cone(0.13, 0.48, GOLD, 4).rotate(x=-14, y=14).move(-0.34, 0.12, 1.84).mirror("y")
    tail = join(tube([(0.58, 0, 1), (0.82, y, 1.02), (0.92, y * 2, 0.55)], 0.055, colour, 4)
                for y, colour in ((-0.07, RED), (0.07, LIME)))
    muzzle = bevelled_box((0.24, 0.48, 0.34), 0.07, CREAM).move(-0.96, 0, 1.59)
    return join(legs, body, neck, head, ears, tail, muzzle, eye(0.13).move(-0.56, -0.25, 1.7).mirror("y"))


def _star_pinata():
    blue = "#2a6df0"
    ball = banded([(0.56 * sin(pi * i / 6), -0.56 * cos(pi * i / 6)) for i in range(7)], (GREEN, GOLD, blue), 12)
    tassel = join(cone(0.06, 0.26, colour, 3).rotate(x=180).move(z=0.26).rotate(y=angle)
                  for angle, colour in ((-40, PINK), (0, WHITE), (40, PINK)))
    point = banded([(0.28, 0.42), (0.2, 0.64), (0.11, 0.86), (0, 1.1)], (GOLD, GREEN, GOLD), 8) + tassel.move(z=1.02)
    return join(ball.rotate(x=90), (point.rotate(y=72 * i) for i in range(5)),
                both_faces(raised_star(0.24, 0.08, WHITE, CREAM).move(y=-0.56)))


def _crown():
    band = lathe([(0.74, 0.14), (0.84, 0.55), (0.76, 0.55)], GOLD, 12, caps=False)
    point = (cone(0.27, 0.6, GOLD, 4).scale(y=0.4).move(z=0.5) + ellipsoid(0.11, WHITE, 6, 3).smooth().move(z=1.12))
    gems = (dome((0.13, 0.16, 0.09), colour, 6, 1).using(GLOW).rotate(x=90).move(0, -0.79, 0.4).rotate(z=60 * i)
            for i, colour in enumerate((RED, SKY, GREEN) * 2))
    cross = box((0.1, 0.1, 0.42), GOLD) + box((0.32, 0.09, 0.1), GOLD).move(z=0.05)
    ermine = torus(0.74, 0.15, WHITE, 12, 5).smooth() + quad(0.06, 0.1, INK).move(y=-0.89).rotate(z=30).around(6)
    return join(band, point.rotate(x=10).move(y=-0.66, z=0.02).around(6), gems, ermine.move(z=0.1), cross.move(z=1.4),
                dome((0.7, 0.7, 0.8), "#b51e6a", 10, 3).smooth().move(z=0.45))


def _roller_blade():
    shoe = ellipsoid((0.86, 0.36, 0.42), PINK, 10, 6).smooth().without(lambda centre: centre.z < -0.2).move(z=0.72)
    cuff = lathe([(0.42, 0.6), (0.36, 1.15), (0.41, 1.6)], PINK, 10).smooth().scale(y=0.86).move(0.38)
    padding = torus(0.36, 0.1, WHITE, 10, 4).smooth().scale(y=0.86).move(0.38, 0, 1.62)
    straps = join(cylinder(0.42, 0.11, TEAL, 10).scale(y=0.86).move(0.38, 0, z) for z in (1.14, 1.36))
    laces = join(box((0.08, 0.42, 0.06), WHITE).rotate(y=-16).move(x, 0, z) for x, z in ((-0.42, 1.07), (-0.22, 1.12)))
    sole = bevelled_box((1.72, 0.66, 0.16), 0.06, WHITE).move(z=0.54) + box((1.45, 0.12, 0.26), PURPLE).move(z=0.36)
    wheels = row(wheel(0.22, 0.2, LIME, PURPLE).rotate(z=90), 4, 0.46).move(z=0.2)
    return join(shoe, cuff, padding, straps, laces, sole, wheels)


def _fez():
    felt = lathe([(0.8, 0), (0.6, 1.2)], RED, 16, caps=False).smooth().shaded(0.8, 1.05)
    top = cylinder(0.6, 0.04, shade(RED, 1.1), 16, top_radius=0.55).move(z=1.2)
    cord = tube([(0, 0, 1.27), (0.6, 0, 1.28), (0.76, 0, 1.1), (0.82, 0, 0.9)], 0.04, GOLD, 4)
    tassel = lathe([(0.17, 0.25), (0.07, 0.72), (0.12, 0.82), (0, 0.94)], GOLD, 7).shaded(0.85, 1.1).move(0.86)
    trim = lathe([(0.8, 0.1), (0.78, 0.22)], GOLD, 16, caps=False).smooth()
    return join(felt, top, trim, (cord + tassel).rotate(z=-20), dome(0.1, GOLD, 6, 2).move(z=1.23),
                cone(0.8, 0.01, INK, 16))


def _bush_hat():
    brim = lathe([(0, 0), (1.1, 0), (1.1, 0.06), (0.55, 0.12)], WOOD, 14, caps=False)
    brim = brim.deform(lambda p: (p.x, p.y, p.z + 0.16 * p.x * p.x))
    crown = lathe([(0.6, 0.08), (0.52, 0.66), (0.4, 0.78), (0, 0.66)], WOOD, 12, caps=False).smooth().shaded(0.9, 1.15)
    band = cylinder(0.62, 0.2, DARK_WOOD, 12, top_radius=0.59, caps=False).move(z=0.12)
    teeth = cone(0.06, 0.18, WHITE, 3).rotate(x=180).move(0, -0.61, 0.32).around(10)
    cork = box((0.025, 0.025, 0.5), CREAM, "-z +z").move(z=-0.2) + cylinder(0.08, 0.22, "#f0c27a", 6).move(z=-0.62)
    return join(brim, crown, band, teeth, cork.move(0.97, 0, 0.03).around(7))


def _rock():
    """Garden stones in balance, with moss and a cherry blossom."""
    def stone(radii, low, high):
        pebble = ellipsoid(radii, sides=8, rings=4).gradient(low, high)
        return pebble.deform(lambda p: p * (1 + 0.07 * sin(7 * p.x + 5 * p.z + 3 * p.y)))

    base = stone((1, 0.8, 0.52), "#666d8c", "#b4bbd2").paint_faces(lambda c: GREEN if c.z - c.x * 0.5 > 0.48 else None)
    middle = stone((0.72, 0.6, 0.36), "#9c8478", "#ecd9c4").rotate(y=8).move(0.06, 0, 0.76)
    top = stone((0.44, 0.38, 0.3), "#5f8fa0", "#bfe6ea").rotate(y=-12).move(-0.04, 0, 1.32)
    petal = ellipsoid((0.15, 0.12, 0.04), sides=6, rings=2).gradient(PINK, "#ffe0ee", "x").move(0.17)
    blossom = (petal.around(5) + dome(0.08, GOLD, 5, 1)).using(GLOW).rotate(x=65, z=25)
    return join(base, middle, top, both_faces(blossom.move(0.48, -0.68, 0.3)))


def _skull():
    cranium = ellipsoid((0.88, 0.8, 0.78), CREAM, 12, 7).smooth().shaded(0.85, 1.05).move(z=0.3)
    jaw = bevelled_box((0.95, 0.8, 0.6), 0.16, CREAM).shaded(0.85).move(0, -0.27, -0.48)
    socket = dome((0.26, 0.29, 0.08), INK, 10, 2).rotate(x=90) + disc(0.09, LIME, 8).using(GLOW).move(-0.03, -0.09)
    nose = decal([(-0.11, 0), (0.11, 0), (0, 0.22)], INK).rotate(x=20).move(0, -0.72, -0.24)
    grin = (quad(0.64, 0.035, INK) + row(quad(0.035, 0.24, INK), 4, 0.16)).move(0, -0.68, -0.48)
    return join(cranium, jaw, socket.rotate(x=6, z=24).move(0.35, -0.7, 0.2).mirror(), nose, grin)


def _watch():
    case = lathe([(0.7, -0.18), (0.86, -0.09), (0.86, 0.09), (0.7, 0.18)], GOLD, 16).rotate(x=90).shaded(0.85, 1.1)
    ticks = join(quad(0.05, 0.08 if i % 3 else 0.17, INK).move(z=0.54).rotate(y=30 * i) for i in range(12))
    hands = join(decal([(-0.05, -0.06), (0.05, -0.06), (0, length)], colour).rotate(y=angle)
                 for length, angle, colour in ((0.36, -55, INK), (0.52, 55, RED)))
    dial = (disc(0.68, CREAM, 16) + (ticks + hands).move(y=-0.02) + disc(0.07, DARK_GOLD, 6).move(y=-0.04)).using(GLOW)
    winder = cylinder(0.13, 0.22, DARK_GOLD, 6).move(z=0.82) + torus(0.24, 0.06, GOLD, 10, 4).rotate(x=90).move(z=1.18)
    return case + both_faces(dial.move(y=-0.19)) + winder


def _candy_cane():
    path = [(0.42, 0, -1.5 + 0.25 * i) for i in range(6)] + arc(0.42, 0, 180, 7) + [(-0.42, 0, -0.22)]
    sides = 8
    cane = tube(path, 0.19, WHITE, sides).smooth()

    def stripe(centre):
        middles = ([(a + b) / 2 for a, b in zip(*ends)] for ends in zip(path, path[1:]))
        distances = [sum((a - b) ** 2 for a, b in zip(middle, centre)) for middle in middles]
        return None if distances.index(min(distances)) % 2 else RED

    loop = cone(0.24, 0.46, GREEN, 5).scale(y=0.55).move(z=-0.46).rotate(y=-100).mirror()
    bow = loop + ellipsoid(0.12, GOLD, 6, 3).move(y=-0.03)
    return (cane.paint_faces(stripe) + bow.move(0.42, -0.2, -0.62)).rotate(y=-18)


_MODELS = {"Russia": _ushanka, "Paris": _heart, "Mexico": _donkey_pinata, "London": _crown, "Brazil": _star_pinata,
           "Miami": _roller_blade, "Turkey": _fez, "Australia": _bush_hat, "Tokyo": _rock, "Halloween": _skull,
           "India": _watch, "Xmas": _candy_cane}


def _fitted(mesh):
    low, high = mesh.bounds()
    return mesh.move(*-(low + high) / 2).scale(_SIZE / max(high - low))


def add_templates():
    for city, model in _MODELS.items():
        add_object(city, _fitted(model()))


def render_pictures(folder):
    for city in _MODELS:
        render(folder / f"{city}.png", _PICTURE_EYE, (0, 0, 0), size=(_PICTURE_PIXELS,) * 2, background=None,
               only=[bpy.data.objects[city]], ortho_height=_SIZE * 1.2, samples=32)
