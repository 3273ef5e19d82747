"""Bubbly little cars, alone and in a traffic jam."""

from kit import GLOW, add_object, join
from kit.shapes import bevelled_box, box, dome, loft

from .palette import JUMP, LAMP, RED, TIN, WHITE
from .parts import wheel
from .signs import PAINT_GAP, chevron, jump_gantry

_LENGTH, _WIDTH = 0.25, 0.125


def _cabin_ring(half_width, back, front, z):
    return [(-half_width, back, z), (half_width, back, z), (half_width, front, z), (-half_width, front, z)]


def _car(colour, roof=WHITE):
    """Facing +Y, and just low enough to jump."""
    body = bevelled_box((_WIDTH, _LENGTH, 0.058), 0.015, colour).shaded(0.85, 1.1).move(z=0.044)
    sill, eaves = _cabin_ring(0.052, -0.092, 0.058, 0.072), _cabin_ring(0.043, -0.07, 0.026, 0.108)
    windows = loft([sill, eaves], caps=False).gradient("#2c5f9e", "#a8e8ff").using(GLOW)
    pillar = box((0.007, 0.011, 0.04), colour, "-z +z").rotate(y=-14).move(0.047, -0.02, 0.09)
    top = bevelled_box((0.096, 0.112, 0.015), 0.006, roof).move(0, -0.022, 0.112)
    lamp = dome((0.013, 0.013, 0.008), LAMP, 6, 1).using(GLOW)
    lamps = (lamp.rotate(x=-90).move(0.035, _LENGTH / 2, 0.048)
             + lamp.paint(RED).scale(0.8).rotate(x=90).move(0.037, -_LENGTH / 2, 0.048))
    bumpers = box((_WIDTH * 0.95, 0.014, 0.013), TIN).move(0, _LENGTH / 2, 0.025).mirror("y")
    wheels = wheel(0.026, 0.02, sides=8).move(_WIDTH / 2 - 0.005, 0.078, 0.025).mirror("y")
    return join(body, windows, top, bumpers, (pillar + lamps + wheels).mirror())


def _traffic_jam():
    door = box((0.096, PAINT_GAP, 0.046), JUMP, "+y").using(GLOW) + chevron(0.04).move(y=-PAINT_GAP)
    cars = ((_car(colour).rotate(z=90) + door.move(0, -_WIDTH / 2 - PAINT_GAP, 0.043)).rotate(z=turn).move(x)
            for x, turn, colour in ((-0.268, 4, "#ff9a1f"), (0, -3, JUMP), (0.268, 5, "#ff4d2e")))
    return join(cars, jump_gantry())


def add_templates():
    add_object("JumpCars", _traffic_jam())
    add_object("Car", _car("#2fc4c9"))
