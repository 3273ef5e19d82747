"""The one skeleton of the cast. Figures are modelled 100 high and shrunk by `UNIT` on their way out."""

from mathutils import Vector

import kit
from kit.mesh import euler

UNIT = 0.0023
HEAD = Vector((0, 0, 74))
EYE_HEIGHT = 73
SHOULDER = Vector((10.5, 0, 51))
HIP = Vector((6.8, 0, 31))
ARM_SPREAD = 40  # degrees from hanging straight down
ELBOW, WRIST, FIST = 11, 21, 24.5  # distances from the shoulder
KNEE, ANKLE = 19, 7  # heights


def along_arm(distance):
    return SHOULDER + euler((0, -ARM_SPREAD, 0)).to_matrix() @ Vector((0, 0, -distance))


def _limbs(side, sign):
    right = {
        "Arm": ("Chest", SHOULDER), "Forearm": ("Arm" + side, along_arm(ELBOW)),
        "Hand": ("Forearm" + side, along_arm(WRIST)),
        "Thigh": ("Hips", HIP), "Shin": ("Thigh" + side, (HIP.x, 0, KNEE)), "Foot": ("Shin" + side, (HIP.x, 0, ANKLE)),
    }
    return {name + side: (parent, (sign * x, y, z)) for name, (parent, (x, y, z)) in right.items()}


BONES = {
    "Root": (None, (0, 0, 0)),  # squashes and stretches from the ground
    "Body": ("Root", (0, 0, 48)),  # the centre of somersaults
    "Hips": ("Body", (0, 0, 32)),
    "Chest": ("Hips", (0, 0, 39)),
    "Head": ("Chest", (0, 0, 57)),
    "Eyes": ("Head", (0, 17, EYE_HEIGHT)),  # flattened to blink
    "Topknot": ("Head", (0, -3, 92)),  # whatever stands on the head
    "Ponytail": ("Head", (0, -18, 76)),  # whatever hangs from it
    "Cape": ("Chest", (0, -9, 54)),
    "Tail": ("Hips", (0, -8, 32)),
    **_limbs(".R", 1),
    **_limbs(".L", -1),
}
HEAD_BONES = {"Head", "Eyes", "Topknot", "Ponytail"}


def add_skeleton(name, scale=1):
    bones = {bone: (parent, Vector(joint) * UNIT) for bone, (parent, joint) in BONES.items()}
    return kit.add_armature(name, bones, scale=scale)


def blend(*stops, axis="z"):
    """Weights for `Mesh.bone` that pass from bone to bone: stops are (coordinate, bone), in rising order."""
    def weights(position):
        at = getattr(position, axis)
        for (low, first), (high, second) in zip(stops, stops[1:]):
            if low < at < high and first != second:
                share = (at - low) / (high - low)
                return {first: 1 - share, second: share}
        return {next((bone for height, bone in stops if at <= height), stops[-1][1]): 1}
    return weights


SPINE = blend((34, "Hips"), (44, "Chest"))
SPINE_AND_HEAD = blend((30, "Hips"), (42, "Chest"), (48, "Chest"), (60, "Head"))
TOPKNOT = blend((91, "Head"), (102, "Topknot"))
PONYTAIL = blend((60, "Ponytail"), (76, "Head"))
TAIL = blend((-20, "Tail"), (-8, "Hips"), axis="y")
CAPE = blend((40, "Cape"), (55, "Chest"))
