"""What stands on the pavements of more than one city."""

from kit import GLOW, mix, shade
from kit.shapes import circle, cone, slab
from props.parts import decal, row, wheel

from .detail import coarse, fine
from .forms import GAP, ball, bead, block, glowing, gored, halo, panel, pool, post, rod, symmetric, tapered, turned

WARM = "#ffe39a"


def lamplight(colour, z, radius=0.16):
    """The glow around a lamp at night, and its pool on the road."""
    return fine(halo(radius, colour, 0.65).move(y=-0.05, z=z)) + pool(0.62, colour, 0.62)


def lantern(colour, light=WARM):
    cap = tapered([(0.046, 0.07), (0.012, 0.1), (0, 0.135)], colour)
    return tapered([(0.02, 0), (0.035, 0.07)], light).using(GLOW) + cap


def lamp_post(colour, height):
    return fine(turned([(0.03, 0), (0.024, 0.08), (0.011, 0.12), (0.008, height)], colour, 5)) + coarse(
        post(0.012, height, colour, 3)
    )


def street_lamp(colour, height=0.56, light=WARM):
    return lamp_post(colour, height) + lantern(colour, light).move(z=height)


def globe_lamp(colour, height=0.6, light="#fff6d8"):
    globe = fine(glowing(ball(0.034, light, 6, 3))) + coarse(glowing(bead(0.038, light)))
    arms = rod((0, 0, height - 0.11), (0.07, 0, height - 0.06), 0.007, colour) + globe.move(0.07, z=height - 0.035)
    return lamp_post(colour, height) + globe.move(z=height + 0.025) + arms.mirror()


def banner(colour, device, z=0.33):
    """Hangs in front of a lamp post."""
    cloth = decal([(-0.05, 0), (0, 0.03), (0.05, 0), (0.05, 0.18), (-0.05, 0.18)], colour).two_sided()
    return (cloth + fine(device.move(y=-GAP, z=0.105))).move(y=-0.016, z=z)


def bench(colour, legs="#2d3047"):
    """Lies along the street."""
    seat = block(0.08, 0.28, 0.014, colour).move(z=0.06) + block(0.012, 0.28, 0.055, colour).move(z=0.085)
    return fine(seat, block(0.07, 0.014, 0.06, legs).move(y=0.11).mirror("y"))


def parasol(colours, height=0.3, radius=0.14):
    canopy = gored([(radius, -0.018), (radius, 0), (0, radius * 0.5)], colours)
    distant = cone(radius, radius * 0.6, mix(*colours[:2], 0.4), 5, caps=False)
    underside = cone(radius, radius * 0.45, shade(colours[0], 0.8), 8, caps=False).inside_out()
    return post(0.006, height, "#f4ead8", 3) + (fine(canopy, underside) + coarse(distant)).move(z=height)


def cafe_table(colours):
    stool = turned([(0.012, 0), (0.028, 0.055), (0, 0.056)], colours[0], 5).move(y=0.11).mirror("y")
    return parasol(colours) + fine(turned([(0.005, 0.085), (0.065, 0.09), (0.065, 0.1), (0, 0.1)], "#ffffff", 6), stool)


def road_sign(face, colour, outline=None, height=0.4):
    plate = slab(outline or circle(0.085, 8), 0.01, colour) + fine(face.move(y=-0.005 - GAP))
    return post(0.008, height, "#8d94a8") + glowing(plate).move(y=-0.014, z=height)


def cart(colour, canopy, goods):
    heaps = (bead(0.04, goods[i % len(goods)]).move(0.025 * (-1) ** i, 0.055 * i - 0.08, 0.16) for i in range(4))
    wheels = wheel(0.05, 0.012, "#5a3a28", "#ffd45e", 6).move(0.072, z=0.05).mirror()
    return block(0.13, 0.26, 0.09, colour).move(z=0.055) + fine(heaps, wheels) + parasol(canopy, 0.36, 0.13)


def surfboards(colours):
    outline = symmetric([(0.025, 0), (0.048, 0.15), (0.04, 0.28), (0, 0.38)])

    def board(colour):
        return slab(outline, 0.012, colour) + fine(panel(0.016, 0.33, "#ffffff").move(y=-0.006 - GAP))

    return board(colours[0]).rotate(y=-7).move(-0.02) + board(colours[1]).scale(0.9).rotate(y=9).move(0.03, -0.06)


def boat(hull, sail=None):
    """Lies along the street; without a sail it has a cabin."""
    body = turned([(0.12, -0.02), (0.17, 0.08), (0, 0.075)], hull, 6).rotate(z=30).scale(y=2.6)
    if not sail:
        windows = row(panel(0.04, 0.04, "#2c4a7c"), 3, 0.06).move(y=-0.2 - GAP, z=0.12)
        return body + block(0.2, 0.4, 0.11, "#ffffff").move(z=0.07) + windows + post(0.03, 0.28, hull, 5)
    sails = decal([(0.015, 0.14), (0.3, 0.14), (0.015, 0.75)], sail) + decal(
        [(-0.2, 0.14), (-0.015, 0.14), (-0.015, 0.62)], "#ffffff"
    )
    return body + glowing(sails).two_sided()
