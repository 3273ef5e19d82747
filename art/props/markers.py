"""Shapes made of light: the shield around the hero and the tutorial's target."""

from math import cos, sin, tau

from kit import GLASS, GLOW, add_object, join, mix, with_alpha
from kit.shapes import ellipsoid, lathe, polygon

from .palette import LIME, SKY, WHITE

_SHIELD_RADIUS = 0.17


def _comet(colour, steps=16):
    """A streak most of the way around the shield, widest and brightest at its head."""
    def point(step, side):
        angle = 0.7 * tau * step / steps
        width = 0.009 * step / steps if step < steps else 0
        return _SHIELD_RADIUS * cos(angle), _SHIELD_RADIUS * sin(angle), side * width

    def glow(step):
        return with_alpha(mix(colour, WHITE, (step / steps) ** 3), 0.9 * step / steps)

    return join(polygon([point(i, -1), point(i + 1, -1), point(i + 1, 1), point(i, 1)], glow(i + 1))
                for i in range(steps))


def _shield():
    bubble = ellipsoid(_SHIELD_RADIUS * 0.98, sides=20, rings=10)
    bubble = bubble.paint(lambda p: with_alpha(SKY, 0.09 + 0.22 * (p.z / _SHIELD_RADIUS) ** 4))
    comets = (_comet(colour).rotate(x=55, z=120 * i) for i, colour in enumerate((SKY, "#ffe36b", "#7dffe0")))
    return join(bubble, comets).using(GLASS).smooth()


def _lean_marker():
    def ring(inner, outer, colour):
        return lathe([(outer, 0.005), (inner, 0.005)], colour, 20, caps=False).using(GLOW)

    beam = lathe([(0.098, 0.005), (0.098, 0.07)], sides=20, caps=False)
    beam = beam.gradient(with_alpha(LIME, 0.55), with_alpha(LIME, 0)).using(GLASS)
    arrow = lathe([(0, 0.05), (0.045, 0.105), (0.018, 0.105), (0.018, 0.16)], sides=8).gradient(WHITE, LIME).using(GLOW)
    return join(ring(0.082, 0.1, LIME), ring(0.045, 0.06, WHITE), ring(0, 0.024, LIME), beam, arrow)


def add_templates():
    add_object("Shield", _shield())
    add_object("LeanMarker", _lean_marker())
