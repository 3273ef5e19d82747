"""The three tin robots. They share a skeleton and face -Y, towards the hero."""

from math import cos, sin

from kit import GLOW, add_armature, add_clip, add_skin, join, shade
from kit.shapes import bevelled_box, box, cone, cylinder, dome, ellipsoid, lathe, quad, slab, torus, tube

from .loops import add_cycle
from .palette import GOLD, GREEN, INK, LAMP, PURPLE, RED, RUBBER, SKY, STEEL, TIN, WHITE
from .parts import arc, banded, disc, eye, row

_HIP, _SHOULDER = (0.018, 0, 0.048), (0.034, 0, 0.085)
_WRIST = (0.052, -0.016, 0.058)
_BONES = {
    "Body": (None, (0, 0, 0.048)),
    "Head": ("Body", (0, 0, 0.095)),
    "Arm.L": ("Body", _SHOULDER),
    "Arm.R": ("Body", (-_SHOULDER[0], *_SHOULDER[1:])),
    "Leg.L": ("Body", _HIP),
    "Leg.R": ("Body", (-_HIP[0], *_HIP[1:])),
}


def _limbs(hand, foot):
    arm = tube([_SHOULDER, (0.052, 0.002, 0.072), _WRIST], 0.0055, STEEL, 4, caps=False) + hand.move(*_WRIST)
    leg = tube([_HIP, (0.02, 0, 0.008)], 0.0065, STEEL, 4, caps=False) + foot.move(0.021, -0.006)
    return (arm.bone("Arm.L") + leg.bone("Leg.L")).mirror()


def _boot(colour):
    return dome((0.016, 0.024, 0.019), colour, 6, 2, caps=True)


def _scowling_eyes(radius, spacing):
    brow = box((radius * 2.3, 0.005, radius * 0.6), INK, "+y -z").rotate(y=-20).move(0, -radius * 0.4, radius * 0.95)
    return (eye(radius, sides=6) + brow).move(spacing / 2).mirror()


def _teeth(width, count):
    tooth = quad(width / count * 0.72, 0.008, WHITE).move(y=-0.001)
    return (quad(width + 0.003, 0.012, INK) + row(tooth, count, width / count)).using(GLOW)


def tin_toy(colour=RED):
    """Square and stiff, with pincers and an aerial."""
    panel = quad(0.036, 0.02, INK) + join(disc(0.004, light, 5).move(x, -0.001)
                                          for x, light in ((-0.011, GREEN), (0, LAMP), (0.011, SKY)))
    body = bevelled_box((0.062, 0.046, 0.05), 0.007, colour).shaded() + panel.using(GLOW).move(y=-0.0235)
    ears = cylinder(0.009, 0.086, colour, 6).move(z=-0.043).rotate(y=90)
    aerial = cone(0.004, 0.018, STEEL, 4, caps=False) + ellipsoid(0.007, RED, 5, 3).using(GLOW).move(z=0.017)
    head = join(bevelled_box((0.07, 0.052, 0.052), 0.007, TIN), ears, aerial.move(z=0.025),
                _scowling_eyes(0.0125, 0.03).move(0, -0.0262, 0.006), _teeth(0.038, 4).move(0, -0.0265, -0.014))
    pincer = tube(arc(0.01, -50, 230, 4), 0.0042, GOLD, 3).rotate(x=130).move(0, -0.005, -0.006)
    return body.move(z=0.066) + head.move(z=0.117).bone("Head") + _limbs(pincer, _boot(colour))


def _dustbin():
    """One-eyed, in boxing gloves, with its lid for a hat."""
    profile = [(0, 0.034), (0.027, 0.034), (0.031, 0.056), (0.032, 0.064), (0.035, 0.095)]
    can = banded(profile, (STEEL, GREEN, GOLD, GREEN), 8) + _teeth(0.022, 3).move(0, -0.0325, 0.08)
    lid = (lathe([(0.045, 0), (0.044, 0.006), (0, 0.018)], TIN, 8)
           + tube(arc(0.012, 0, 180, 3), 0.003, STEEL, 3, caps=False).move(z=0.014))
    head = join(cylinder(0.035, 0.04, shade(GREEN, 1.1), 8, top_radius=0.038), lid.rotate(x=-12, y=12).move(z=0.043),
                eye(0.02, RED).move(0, -0.034, 0.018),
                box((0.046, 0.012, 0.007), INK).rotate(y=8).move(0, -0.038, 0.036))
    glove = ellipsoid((0.016, 0.019, 0.016), RED, 6, 4).smooth().move(y=-0.008)
    return can + head.move(z=0.095).bone("Head") + _limbs(glove, _boot(RUBBER))


def _kettle():
    """Round and boiling mad, with a spout for a nose."""
    pot = lathe([(0.03, 0.036), (0.046, 0.054), (0.047, 0.08), (0.037, 0.106), (0.024, 0.118)], PURPLE, 10)
    spout = tube([(0, -0.04, 0.073), (0, -0.06, 0.072), (0, -0.07, 0.084)], [0.011, 0.008, 0.006], GOLD, 5)
    whisker = slab([(0, 0), (0.016, -0.012), (0.036, 0.004), (0.016, 0.001)], 0.005, INK).rotate(z=18)
    face = join(_scowling_eyes(0.0135, 0.032).rotate(x=-20).move(0, -0.04, 0.096), spout,
                whisker.mirror().move(0, -0.05, 0.063))
    lid = dome((0.027, 0.027, 0.012), TIN, 8, 2) + ellipsoid(0.007, RED, 5, 3).move(z=0.016)
    handle = tube(arc(0.036, -10, 190, 6), 0.0045, GOLD, 4, caps=False)
    cuff = torus(0.007, 0.006, WHITE, 5, 3).rotate(x=60)
    return join(pot.shaded(0.8, 1.15).smooth(), face, lid.move(z=0.117).bone("Head"), handle.move(z=0.118),
                _limbs(cuff, _boot(GOLD)))


def _run_pose(phase):
    swing, bounce = sin(phase), abs(cos(phase))
    return {
        "Body": {"rotate": (6, 7 * swing, 8 * swing), "move": (0, 0, 0.009 * bounce)},
        "Head": {"rotate": (-14, -10 * sin(phase - 0.8), 0), "move": (0, 0, 0.005 * abs(cos(phase - 0.6)))},
        "Leg.L": (48 * swing, 0, 0), "Leg.R": (-48 * swing, 0, 0),
        "Arm.L": (-45 - 55 * swing, -15, 0), "Arm.R": (-45 + 55 * swing, 15, 0),
    }


def _burst_pose(spread, tumble):
    """Head and limbs flying off a body that tumbles backwards."""
    def flung(x, z, spin):
        return {"move": (x * spread, 0, z * spread), "rotate": (0, spin * spread, 0)}

    return {"Body": (-tumble, 0, 0), "Head": flung(0.01, 0.09, 160),
            "Arm.L": flung(0.08, 0.04, -260), "Arm.R": flung(-0.08, 0.03, 260),
            "Leg.L": flung(0.05, -0.05, -140), "Leg.R": flung(-0.05, -0.06, 140)}


def add_templates():
    death = {0: {"Body": {"scale": (1.3, 0.6, 1.1)}}, 0.1: _burst_pose(0.45, 35), 0.4: _burst_pose(1, 200),
             0.9: _burst_pose(1.5, 480)}
    for number, mesh in enumerate((tin_toy(), _dustbin(), _kettle()), 1):
        robot = add_armature(f"Robot{number}", _BONES)
        add_skin(f"Robot{number}Mesh", mesh, robot)
        add_cycle(robot, "Run", _run_pose, 0.4)
        add_clip(robot, "Death", death, "LINEAR")
