"""The hero's clips, in the controls of `posing`. The game lifts her through a jump, so no clip does."""

from math import cos, sin, tau

import kit

from .posing import arms, bones_at, keyed, legs

JUMP_TIME, MOVE_TIME, DEATH_TIME, IDLE_TIME, FART_TIME = 0.73, 0.7, 1.2, 2.6, 1.5

# One leg through a cycle, from the heel's touch; the outer keys only round off the ends.
_STRIDE = keyed({phase: {"leg_r": leg} for phase, leg in {
    -0.14: (66, 3, 62, 0), 0: (40, 2, 14, -6), 0.14: (12, 1, 36, -20), 0.32: (-36, 2, 16, 26), 0.48: (-42, 4, 72, 36),
    0.68: (12, 5, 118, 24), 0.86: (66, 3, 62, 0), 1: (40, 2, 14, -6), 1.14: (12, 1, 36, -20)}.items()})


def run(seconds):
    reach, sway = cos(tau * (seconds + 0.08)), sin(tau * (seconds + 0.1))
    bounce = -cos(2 * tau * (seconds - 0.14))

    def arm(forwards):
        return -4 + 56 * forwards, 26 - 6 * forwards, 76 + 22 * forwards, 12

    return {"leg_r": _STRIDE(seconds % 1)["leg_r"], "leg_l": _STRIDE((seconds + 0.5) % 1)["leg_r"],
            "arm_r": arm(-reach), "arm_l": arm(reach), "body": (9, 0, 0), "hips": (0, -3 * sway, 10 * reach),
            "chest": (5 - 2 * bounce, 5 * sway, -24 * reach), "head": (-11 + 2 * bounce, -1 * sway, 11 * reach),
            "shift": (1.1 * sway, 0, 0.9 + 2.3 * bounce), "feel": (0.02 * bounce, 0, 1)}


_STAND = {**legs(0, 5, 0, 0), **arms(4, 24, 34, 10)}
# Menus stand her turned to her left, so the player is on her right.
_AT_THE_PLAYER = {"head": (0, 2, -12)}
_GLANCES = keyed({0: _AT_THE_PLAYER, 0.3: _AT_THE_PLAYER, 0.55: {"head": (-2, 7, -18)}, 0.95: {"head": (-2, 8, -20)},
                  1.3: {"head": (-3, -6, -6)}, 1.75: {"head": (-3, -7, -4)}, 2.1: {"head": (3, 0, -11)},
                  IDLE_TIME: _AT_THE_PLAYER})
_BLINKS = (1.07, 2.3)


def idle(seconds):
    """Bobs to a beat of her own, ready to go, and looks about."""
    seconds %= IDLE_TIME
    phase = tau * seconds / IDLE_TIME
    dip, sway = (1 - cos(4 * phase)) / 2, sin(2 * phase)
    blink = max(max(0, min(1, 1.5 - abs(seconds - moment) / 0.06)) for moment in _BLINKS)
    return {**legs(4 + 14 * dip, 6, 8 + 28 * dip, -4 - 14 * dip), "shift": (0, 0, -1.2 * dip),
            "arm_r": (2 + 12 * sway, 26 + 5 * dip, 52 + 16 * sway, -8),
            "arm_l": (2 - 12 * sway, 26 + 5 * dip, 52 - 16 * sway, -8),
            "hips": (0, 0, 4 * sway), "chest": (-2 + 4 * dip, 3 * sway, 3 * sway), "head": _GLANCES(seconds)["head"],
            "feel": (0.01 - 0.025 * dip, blink, 0)}


_CROUCH = {**legs(48, 6, 80, -24), **arms(-45, 26, 40), "body": (14,), "chest": (12,), "head": (-14,),
           "shift": (0, 0, -6), "feel": (-0.1, 0, 1)}
_TUCK = {**legs(105, 10, 125, 25), **arms(58, 20, 70, 25), "chest": (26,), "head": (20,), "feel": (0, 1, 0.6)}
_STAR = {**legs(12, 24, 22, 25), **arms(0, 110, 16), "chest": (-6,), "feel": (0.04, 0, 1.5)}

jump = keyed({
    0: _CROUCH,
    0.1: {"leg_r": (70, 4, 90, 20), "leg_l": (-24, 4, 12, 45), "arm_r": (-40, 36, 30), "arm_l": (30, 128, 20),
          "chest": (-8, 6, -12), "head": (-6,), "feel": (0.13, 0, 0.3)},
    0.34: {"leg_r": (84, 16, 104, 20), "leg_l": (-34, 16, 92, 40), "arm_r": (-14, 92, 30), "arm_l": (10, 112, 26),
           "body": (8,), "chest": (0, 3, -8), "head": (-6,), "shift": (0, 0, 2), "feel": (0, 0, 1.3)},
    0.58: {"leg_r": (36, 8, 20, 10), "leg_l": (4, 8, 52, 28), **arms(-6, 116, 20), "body": (4,), "head": (8,),
           "feel": (0.06, 0, 2.2)},
    JUMP_TIME: _CROUCH | arms(16, 50, 60)})

jump_flip = keyed({
    0: _STAR | {"body": (-8,)},
    0.1: _TUCK | {"body": (42,)},
    0.27: _TUCK | {"body": (180,)},
    0.44: _TUCK | {"body": (310,)},
    0.58: _STAR | {"body": (362,)},
    JUMP_TIME: _CROUCH | arms(16, 50, 60) | {"body": (372,)}})

# Side-on, because the camera is behind her: lying along the street she would show only her crown.
_SKID = {"body": (-60, 0, 52), "chest": (8, 0, 4), "head": (4, 0, 16), "shift": (-2, 0, -30),
         "leg_r": (70, 4, 76, 10), "leg_l": (28, 4, 4, 10), "arm_r": (70, 30, 24), "arm_l": (-20, 58, 24)}

slide = keyed({
    0: _CROUCH | {"body": (-20, 0, 16), "shift": (0, 0, -14)},
    0.06: _SKID | {"feel": (-0.1, 0, 2)},
    0.18: _SKID | {"body": (-63, 0, 60), "feel": (-0.03, 0, 4)},
    0.4: _SKID | {"body": (-61, 0, 54), "arm_r": (58, 36, 44), "feel": (-0.03, 0, 3)},
    0.63: _SKID | {"body": (-59, 0, 48), "feel": (-0.04, 0, 4)},
    MOVE_TIME: _CROUCH | {"body": (-12,), "shift": (0, 0, -12)}})


def _on_the_run(keys):
    """One stride, with the controls that the keys name taken over."""
    def running(seconds):
        return run(seconds / MOVE_TIME)

    named = {name for pose in keys.values() for name in pose}
    taken_over = keyed({seconds: running(seconds) | pose for seconds, pose in {0: {}, **keys, MOVE_TIME: {}}.items()})
    return lambda seconds: running(seconds) | {name: taken_over(seconds)[name] for name in named}


_HAYMAKER = {"arm_r": (104, 24, 4), "arm_l": (-56, 34, 84), "chest": (14, -10, 46), "head": (-16, 6, -34),
             "shift": (0, 11, 1)}
punch = _on_the_run({
    0.14: {"arm_r": (-64, 66, 104), "arm_l": (62, 24, 60), "chest": (-6, 8, -48), "head": (-6, 0, 36),
           "shift": (0, -4, -1)},
    0.24: _HAYMAKER,
    0.4: _HAYMAKER | {"arm_r": (128, 36, 24), "chest": (8, -14, 54), "shift": (0, 8, 2)}})

_FLYING_KICK = {"leg_r": (84, 22, 0, -14), "leg_l": (10, 10, 118, 30), "arm_r": (-40, 66, 30), "arm_l": (44, 70, 80),
                "body": (-28, -22, 34), "chest": (12, 6, -16), "head": (14, 10, -16), "shift": (0, 8, 12)}
kick = _on_the_run({
    0.12: _CROUCH | {"leg_r": (-34, 8, 96, 30), "body": (14, 6, -22)},
    0.24: _FLYING_KICK,
    0.42: _FLYING_KICK | {"body": (-32, -26, 48), "shift": (0, 7, 14)},
    0.58: _CROUCH | arms(10, 50, 60)})

backflip = keyed({
    0: run(0),
    0.1: _CROUCH,
    0.24: {"leg_r": (82, 4, 0, 10), "leg_l": (-10, 6, 60, 30), **arms(-10, 100, 20), "body": (-72,), "head": (-16,),
           "shift": (0, 6, 13), "feel": (0.05,)},
    0.37: _TUCK | {"body": (-195,), "shift": (0, 2, 22)},
    0.5: _STAR | {"body": (-312,), "shift": (0, 0, 12)},
    0.6: _CROUCH | arms(10, 70, 30) | {"body": (-350,)},
    MOVE_TIME: run(0) | {"body": (-351,)}})

_FLATTENED = {**legs(4, 30, 10, 20), **arms(16, 108, 12), "head": (-14, 0, 24), "shift": (0, 5, 4), "feel": (0.08, 1)}
_ON_HER_BACK = {"leg_r": (6, 20, 10, 10), "leg_l": (20, 14, 44, 20), "arm_r": (-8, 84, 16), "arm_l": (-8, 64, 30),
                "body": (-86,), "head": (20, 0, 18), "shift": (0, -22, -36), "feel": (0, 1)}
death_splat = keyed({
    0: run(0),
    0.07: _FLATTENED,
    0.26: _FLATTENED | {"shift": (0, 4, 1), "feel": (0.02, 1)},
    0.44: {**legs(44, 14, 26), **arms(84, 36, 20), "body": (-44,), "head": (18,), "shift": (0, -12, -6), "feel": (0, 1)},
    0.58: _ON_HER_BACK | legs(72, 16, 14) | {"feel": (-0.14, 1)},
    0.72: _ON_HER_BACK | legs(92, 20, 30) | arms(36, 70, 30) | {"shift": (0, -22, -30), "head": (32,)},
    0.92: _ON_HER_BACK | legs(2, 20, 4),
    1.04: _ON_HER_BACK | {"leg_l": (34, 14, 40, 0)},
    DEATH_TIME: _ON_HER_BACK})

_ON_HER_BELLY = {"leg_r": (4, 18, 8, 60), "leg_l": (2, 12, 62, 40), **arms(14, 112, 20), "body": (86,),
                 "head": (-30, 0, 24), "shift": (0, 20, -36), "feel": (0, 1)}
death_trip = keyed({
    0: run(0),
    0.12: {"leg_r": (-36, 4, 30, 40), "leg_l": (36, 8, 60), "arm_r": (120, 50, 20), "arm_l": (-60, 60, 20),
           "body": (36,), "head": (-26,), "shift": (0, 6, -2), "feel": (0.05, 0, 1)},
    0.3: {**legs(-20, 14, 36, 40), **arms(30, 124, 10), "body": (76,), "head": (-34,), "shift": (0, 13, -13),
          "feel": (0, 0, 1)},
    0.46: _ON_HER_BELLY | {"feel": (-0.14, 1)},
    0.62: _ON_HER_BELLY | legs(-36, 14, 84, 40) | {"body": (104,), "head": (-44,), "shift": (0, 21, -29)},
    0.86: _ON_HER_BELLY | legs(4, 16, 6, 60),
    1.02: _ON_HER_BELLY | {"leg_l": (2, 12, 84, 40)},
    DEATH_TIME: _ON_HER_BELLY})

_STRAINING = {**legs(62, 12, 56, -20), **arms(20, 22, 112, 20), "hips": (26,), "chest": (8,), "head": (-22,),
              "shift": (0, -4, -4.5), "feel": (-0.06, 1)}
fart = keyed({
    0: _STAND,
    0.18: _STAND | {"head": (0, 0, 34), "chest": (0, 0, 10)},
    0.4: _STRAINING,
    0.5: _STRAINING | {"hips": (28, 0, 12)},
    0.6: _STRAINING | {"hips": (30, 0, -12), "feel": (-0.12, 1)},
    0.72: _STAR | {"chest": (-16,), "shift": (0, 5, 11), "feel": (0.12, 0, 2.6)},
    0.9: _STAND | legs(26, 8, 50, -24) | {"shift": (0, 2, -3), "feel": (-0.06,)},
    1.04: _STAND | {"arm_r": (-50, 30, 10), "arm_l": (70, 10, 104, 30), "head": (4, 8, -38), "chest": (0, 0, -16)},
    1.16: _STAND | {"arm_r": (-44, 62, 30), "arm_l": (70, 10, 104, 30), "head": (4, 8, -42), "chest": (0, 0, -18)},
    1.28: _STAND | {"arm_r": (-50, 24, 10), "arm_l": (60, 12, 96, 30), "head": (2, 6, -30), "chest": (0, 0, -12)},
    FART_TIME: _STAND})

CLIPS = {
    "Idle": (idle, IDLE_TIME), "Run": (run, 1), "Jump": (jump, JUMP_TIME), "JumpFlip": (jump_flip, JUMP_TIME),
    "Slide": (slide, MOVE_TIME), "Punch": (punch, MOVE_TIME), "Backflip": (backflip, MOVE_TIME),
    "Kick": (kick, MOVE_TIME), "DeathSplat": (death_splat, DEATH_TIME), "DeathTrip": (death_trip, DEATH_TIME),
    "Fart": (fart, FART_TIME),
}


def add_clips(skeleton, names=CLIPS):
    for name in names:
        pose_at, duration = CLIPS[name]
        frames = round(duration * kit.FPS)
        keys = {frame / kit.FPS: bones_at(pose_at, duration * frame / frames) for frame in range(frames + 1)}
        kit.add_clip(skeleton, name, keys, "LINEAR")
