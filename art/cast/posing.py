"""Poses in an animator's terms, and the curves between them.

A pose is a dict of the controls below; whatever it leaves out is zero. Angles are in degrees.

    body, hips, chest, head   (bow forwards, lean to her right, turn to her left)
    arm_r, arm_l              (swing forwards, raise sideways from hanging, bend the elbow, turn the forearm inwards)
    leg_r, leg_l              (swing forwards, spread, bend the knee, point the toe)
    shift                     (right, forwards, up), in hundredths of her height
    feel                      (stretch, blink, wind): 0.1 is a tenth taller; 1 shuts the eyes; 1 is a runner's wind
"""

from math import degrees

from mathutils import Vector

from kit.mesh import euler

from .skeleton import ARM_SPREAD, UNIT

_SPINE = ("body", "hips", "chest", "head")
_SIZES = {**dict.fromkeys((*_SPINE, "shift", "feel"), 3), **dict.fromkeys(("arm_r", "arm_l", "leg_r", "leg_l"), 4)}
_LAG = 0.09  # seconds by which hair, capes and tails trail the body
_MOST_SWAY = 32


def arms(*values):
    return {"arm_r": values, "arm_l": values}


def legs(*values):
    return {"leg_r": values, "leg_l": values}


def _complete(pose):
    return {name: Vector((*pose.get(name, ()), 0, 0, 0, 0)[:size]) for name, size in _SIZES.items()}


def _slope(before, here, after):
    """Level at a turning point, so that a curve never overshoots its keys."""
    rise_in, rise_out = ((b[1] - a[1]) / (b[0] - a[0]) if b[0] != a[0] else 0 for a, b in ((before, here), (here, after)))
    return 2 * rise_in * rise_out / (rise_in + rise_out) if rise_in * rise_out > 0 else 0


def keyed(keys):
    """The function of time that eases through {seconds: pose}."""
    times, poses = list(keys), [_complete(pose) for pose in keys.values()]

    def pose_at(seconds):
        index = max(0, sum(time <= seconds for time in times[:-1]) - 1)
        near = [min(max(index + offset, 0), len(times) - 1) for offset in (-1, 0, 1, 2)]
        span = times[index + 1] - times[index]
        t = min(1, max(0, (seconds - times[index]) / span))

        def value(name, axis):
            a, b, c, d = ((times[i], poses[i][name][axis]) for i in near)
            ease = t * t * (3 - 2 * t)
            return b[1] + (c[1] - b[1]) * ease + span * t * (1 - t) * ((1 - t) * _slope(a, b, c) - t * _slope(b, c, d))

        return {name: [value(name, axis) for axis in range(size)] for name, size in _SIZES.items()}
    return pose_at


def _turn(*steps):
    """The Euler angles of several rotations, each made after the one before."""
    total = euler((0, 0, 0)).to_matrix()
    for step in steps:
        total = euler(step).to_matrix() @ total
    return tuple(degrees(angle) for angle in total.to_euler())


def _limbs(pose, side, sign):
    swing, lift, bend, inwards = pose["arm_" + side.lower()]
    hang, spread = (0, sign * ARM_SPREAD, 0), (0, -sign * ARM_SPREAD, 0)
    stride, apart, knee, toe = pose["leg_" + side.lower()]
    return {f"Arm.{side}": _turn(hang, (0, 0, sign * inwards), (0, -sign * lift, 0), (swing, 0, 0)),
            f"Forearm.{side}": _turn(hang, (bend, 0, 0), spread),
            f"Thigh.{side}": _turn((0, -sign * apart, 0), (stride, 0, 0)),
            f"Shin.{side}": (-knee, 0, 0), f"Foot.{side}": (-toe, 0, 0)}


def _trailing(pose, earlier):
    """Loose parts keep going where the body was a moment ago, and stream in the wind."""
    bow, lean, turn = (sum(pose[name][axis] - earlier[name][axis] for name in _SPINE) for axis in range(3))
    rise = pose["shift"].z - earlier["shift"].z + 40 * (pose["feel"].x - earlier["feel"].x)
    twist = pose["hips"].z - earlier["hips"].z
    wind = pose["feel"].z

    def sway(angle):
        return min(_MOST_SWAY, max(-_MOST_SWAY, angle))

    return {"Topknot": (8 * wind + sway(0.8 * bow + 3.5 * rise), sway(-1.6 * lean + 0.8 * twist), 0),
            "Ponytail": (-24 * wind + sway(3 * rise) * 0.7, sway(1.5 * lean + 1.6 * twist), 0),
            "Cape": (-26 * wind + sway(2.5 * rise) * 0.5, sway(twist + lean) * 0.8, 0),
            "Tail": (-6 * wind + sway(3 * rise), 0, sway(-2.4 * twist - turn))}


def bones_at(pose_at, seconds):
    """A moment of a motion, as the pose of bones that `kit.add_clip` takes."""
    pose, earlier = _complete(pose_at(seconds)), _complete(pose_at(seconds - _LAG))
    stretch, blink, _ = pose["feel"]
    bones = {name.title(): (-pose[name].x, pose[name].y, pose[name].z) for name in _SPINE}
    bones["Body"] = {"rotate": bones["Body"], "move": pose["shift"] * UNIT}
    bones["Root"] = {"scale": (1 - stretch / 2, 1 - stretch / 2, 1 + stretch)}
    bones["Eyes"] = {"scale": (1, 1, 1 - 0.88 * blink)}
    return bones | _limbs(pose, "R", 1) | _limbs(pose, "L", -1) | _trailing(pose, earlier)
