"""The wings of a hero who has a second life in hand. They are seen from behind, spreading from the origin."""

from math import sin

from kit import GLOW, add_armature, add_skin, join, mix
from kit.shapes import lathe, tube

from .loops import add_cycle

_WRIST = (0.06, -0.018, 0.042)
_BONES = {"Root": (None, (0, 0, 0)), "Wing.R": ("Root", (0.006, 0, 0)), "Wing.L": ("Root", (-0.006, 0, 0)),
          "Tip.R": ("Wing.R", _WRIST), "Tip.L": ("Wing.L", (-_WRIST[0], *_WRIST[1:]))}
# Where each feather grows (x, z), its length, and its angle from straight up.
_FEATHERS = ((0.066, 0.044, 0.094, 68), (0.064, 0.04, 0.086, 90), (0.058, 0.036, 0.076, 112),
             (0.046, 0.03, 0.066, 132), (0.033, 0.022, 0.055, 150), (0.02, 0.012, 0.042, 166))


def _feather(length, root, tip):
    profile = [(0.005, 0), (0.014, length * 0.55), (0.011, length * 0.85), (0, length)]
    return lathe(profile, sides=4, caps=False).rotate(z=45).scale(y=0.3).gradient(root, tip)


def _wing(light, deep):
    def layer(scale, y, root, tip):
        return join(_feather(length * scale, root, tip).rotate(y=angle).move(x, y - x * 0.3, z)
                    for x, z, length, angle in _FEATHERS)

    arm = [(0.002, 0, 0), (0.026, -0.012, 0.028), _WRIST, (0.095, -0.024, 0.058)]
    edge = tube(arm, [0.007, 0.011, 0.01, 0], light, 5)
    wing = layer(1, 0, deep, mix(deep, light, 0.85)) + layer(0.56, -0.005, mix(deep, light, 0.5), light) + edge

    def weights(position):
        outer = min(1, max(0, (position.x - 0.04) / 0.05))
        return {"Wing.R": 1 - outer, "Tip.R": outer}

    return wing.bone(weights).using(GLOW)


def _flap_pose(phase):
    beat, trail = sin(phase), sin(phase - 1)
    return {"Wing.R": (0, 18 * beat, -12 + 12 * beat), "Wing.L": (0, -18 * beat, 12 - 12 * beat),
            "Tip.R": (0, 16 * trail, 8 * trail), "Tip.L": (0, -16 * trail, -8 * trail)}


def add_templates():
    for name, light, deep in (("Wings", "#ffffff", "#8fb2e8"), ("WingsOrange", "#ffd23e", "#f03c0c")):
        wings = add_armature(name, _BONES)
        add_skin(name + "Mesh", _wing(light, deep).mirror(), wings)
        add_cycle(wings, "Flap", _flap_pose, 0.6)
