"""A bow-legged tyrannosaur that straddles the road. Hero and camera pass beneath it, so its underside stays high."""

from math import cos, sin, tau

from kit import add_armature, add_skin, join, mix
from kit.shapes import box, circle, cone, dome, ellipsoid, loft, tube

from .loops import add_cycle
from .palette import CREAM, INK, PINK, WHITE
from .parts import eye

_SKIN, _DARK_SKIN, _BELLY, _SPIKES, _MOUTH = "#4fc84a", "#2a9a4e", "#f6ee9a", "#ff7a2e", "#a3203f"

_HIP, _KNEE, _ANKLE = (0.19, 0.1, 0.66), (0.43, 0.02, 0.46), (0.46, 0.12, 0.09)
_SHOULDER = (0.19, -0.15, 0.62)
_SIDE_BONES = {"Thigh": ("Body", _HIP), "Shin": ("Thigh", _KNEE), "Foot": ("Shin", _ANKLE), "Arm": ("Body", _SHOULDER)}


def _bones():
    bones = {"Body": (None, (0, 0.1, 0.66)), "Head": ("Body", (0, -0.2, 0.7)), "Jaw": ("Head", (0, -0.26, 0.65)),
             "Tail": ("Body", (0, 0.35, 0.66)), "TailTip": ("Tail", (0, 0.65, 0.68))}
    for side, sign in ((".L", 1), (".R", -1)):
        for name, (parent, (x, y, z)) in _SIDE_BONES.items():
            bones[name + side] = (parent if parent == "Body" else parent + side, (x * sign, y, z))
    return bones


def _along_spine(sections, sides=10):
    """A smooth body from (y, z, half width, half height) cross-sections, listed from tail to nose."""
    rings = [[(x * width, y, z + up * height) for x, up in circle(1, sides)] for y, z, width, height in sections]
    return loft(rings, _SKIN).smooth()


def _spine_bone(position):
    return "TailTip" if position.y > 0.7 else "Tail" if position.y > 0.4 else "Body"


def _body():
    trunk = _along_spine([(1.05, 0.8, 0.008, 0.008), (0.8, 0.7, 0.06, 0.055), (0.55, 0.66, 0.12, 0.1),
                          (0.3, 0.66, 0.22, 0.16), (0.05, 0.66, 0.27, 0.18), (-0.15, 0.66, 0.22, 0.165),
                          (-0.3, 0.69, 0.13, 0.12)])
    trunk = trunk.paint(lambda p: mix(_BELLY, mix(_SKIN, _DARK_SKIN, (p.z - 0.68) * 6), (p.z - 0.52) * 11))
    spikes = (cone(size * 0.6, size, _SPIKES, 4, caps=False).scale(x=0.6).move(0, y, z)
              for y, z, size in ((-0.1, 0.8, 0.09), (0.05, 0.81, 0.085), (0.2, 0.8, 0.09), (0.36, 0.78, 0.09),
                                 (0.52, 0.75, 0.08), (0.68, 0.74, 0.07), (0.84, 0.75, 0.05)))
    return join(trunk, spikes).bone(_spine_bone)


def _teeth(places, length):
    return join(cone(0.02, length, WHITE, 4, caps=False).move(x, y) for x, y in places).mirror()


def _head():
    skull = _along_spine([(-0.17, 0.74, 0.1, 0.08), (-0.27, 0.755, 0.19, 0.115), (-0.4, 0.75, 0.185, 0.1),
                          (-0.52, 0.73, 0.165, 0.066), (-0.62, 0.73, 0.145, 0.062), (-0.665, 0.73, 0.08, 0.035)])
    brow = box((0.11, 0.05, 0.024), _DARK_SKIN).rotate(y=-20).move(0, -0.012, 0.045)
    socket = ellipsoid((0.06, 0.05, 0.056), _SKIN, 7, 4).smooth().move(y=0.025)
    eyes = (eye(0.048, sides=10).move(y=-0.012) + socket + brow).rotate(z=12).move(0.095, -0.46, 0.808)
    nostril = ellipsoid((0.017, 0.012, 0.012), INK, 5, 3).move(0.048, -0.655, 0.757)
    fangs = _teeth(((0.03, -0.635), (0.085, -0.615), (0.125, -0.56), (0.14, -0.48)), 0.058).scale(z=-1).move(z=0.7)
    return join(skull.shaded(0.95, 1.1), (eyes + nostril).mirror(), fangs).bone("Head")


def _jaw():
    chin = _along_spine([(-0.22, 0.63, 0.12, 0.06), (-0.36, 0.6, 0.165, 0.05), (-0.54, 0.585, 0.135, 0.04),
                         (-0.61, 0.59, 0.07, 0.024)], 8).gradient(_BELLY, _SKIN)
    gums = dome((0.125, 0.17, 0.022), _MOUTH, 8, 1).rotate(x=5).move(0, -0.42, 0.63)
    throat = ellipsoid((0.15, 0.07, 0.07), _MOUTH, 8, 3).move(0, -0.34, 0.655)
    tongue = ellipsoid((0.055, 0.11, 0.018), PINK, 6, 3).smooth().move(0, -0.48, 0.642)
    teeth = _teeth(((0.05, -0.58), (0.1, -0.53), (0.125, -0.45)), 0.05).move(z=0.606)
    return join(chin, gums, throat, tongue, teeth).bone("Jaw")


def _leg():
    path = [(0.14, 0.1, 0.68), (0.29, 0.07, 0.63), _KNEE, (0.46, 0.08, 0.27), _ANKLE]
    limb = tube(path, [0.1, 0.135, 0.095, 0.068, 0.062], _SKIN, 8, caps=False).gradient(_DARK_SKIN, _SKIN).smooth()
    limb = limb.bone(lambda p: "Foot.L" if p.z < 0.15 else "Shin.L" if p.z < 0.36 else "Thigh.L")
    claw = cone(0.03, 0.075, CREAM, 5, caps=False).rotate(x=100).move(0, -0.135, 0.035)
    foot = dome((0.11, 0.165, 0.13), _DARK_SKIN, 8, 3, caps=True).smooth().shaded(1, 1.1)
    foot += join(claw.move(x, abs(x) * 0.45) for x in (-0.062, 0, 0.062))
    return limb + foot.move(0.46, 0.07).bone("Foot.L")


def _arm():
    hand = (0.26, -0.3, 0.6)
    claws = join(cone(0.012, 0.045, CREAM, 4, caps=False).rotate(x=130).move(x) for x in (-0.011, 0.011))
    limb = tube([_SHOULDER, (0.27, -0.21, 0.56), hand], [0.042, 0.03, 0.026], _SKIN, 5).smooth()
    return (limb + claws.move(*hand)).bone("Arm.L")


def _idle_pose(phase):
    breath = sin(phase)
    return {"Body": {"move": (0, 0, 0.006 * breath)}, "Head": (-2 * breath, 5 * cos(phase), 10 * cos(phase)),
            "Jaw": (8 + 7 * breath, 0, 0), "Tail": (0, 0, 14 * breath), "TailTip": (0, 0, -22 * cos(phase)),
            "Arm.L": (18 * sin(2 * phase), 0, 0), "Arm.R": (-18 * sin(2 * phase), 0, 0)}


def _run_pose(phase):
    pose = {"Body": {"rotate": (0, 2 * cos(phase), 0), "move": (0, 0, 0.012 * cos(2 * phase))},
            "Head": (-3, -6 * cos(phase), 6 * sin(phase)), "Jaw": (12 + 6 * sin(2 * phase), 0, 0),
            "Tail": (0, 0, 18 * sin(phase)), "TailTip": (0, 0, -26 * cos(phase))}
    for side, step in ((".L", phase), (".R", phase + tau / 2)):
        swing, lift = 28 * sin(step), max(0, -cos(step))
        pose |= {"Thigh" + side: (swing - 35 * lift, 0, 0), "Shin" + side: (70 * lift, 0, 0),
                 "Foot" + side: (-swing - 15 * lift, 0, 0), "Arm" + side: (-swing, 0, 0)}
    return pose


def add_templates():
    dinosaur = add_armature("Dinosaur", _bones())
    head = (_head() + _jaw()).move(z=-0.02)
    add_skin("DinosaurMesh", join(_body(), head, (_leg() + _arm()).mirror()), dinosaur)
    add_cycle(dinosaur, "idle", _idle_pose, 1.6)
    add_cycle(dinosaur, "run", _run_pose, 0.6)
