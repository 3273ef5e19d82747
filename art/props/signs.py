"""The marks that tell a hazard's answer: orange and up to jump, blue and down to slide, yellow for either."""

from kit import GLOW, shade
from kit.shapes import bevelled_box, box, circle, cylinder, dome, slab

from .palette import EITHER, INK, JUMP, RUBBER, SLIDE, TIN, WHITE
from .parts import decal, row

# Far enough in front of a board that the two do not flicker from two cells away.
PAINT_GAP = 0.003

_ARROW = [(-0.2, -0.5), (0.2, -0.5), (0.2, -0.02), (0.46, -0.02), (0, 0.5), (-0.46, -0.02), (-0.2, -0.02)]
_CHEVRON = [(-0.7, -0.5), (0, 0.02), (0.7, -0.5), (0.7, -0.02), (0, 0.5), (-0.7, -0.02)]


def up_arrow(height, colour=WHITE):
    return decal(_ARROW, colour).scale(height).using(GLOW)


def down_arrow(height):
    return up_arrow(height).rotate(y=180)


def chevron(height):
    return decal(_CHEVRON, WHITE).scale(height).using(GLOW)


def beacon(colour):
    lamp = dome((0.02, 0.02, 0.034), colour, 6, 2).gradient(colour, WHITE).using(GLOW)
    return cylinder(0.023, 0.01, RUBBER, 6) + lamp.move(z=0.01)


def jump_board():
    """A low plank of chevrons, standing across the road."""
    width, depth, height = 0.8, 0.012, 0.056
    plank = box((width, depth, height), omit="-z").gradient(shade(JUMP, 0.85), "#ff8a24").using(GLOW)
    marks = row(chevron(height * 0.8), round(width / 0.1), 0.1).move(y=-depth / 2 - PAINT_GAP)
    return (plank + marks).move(z=height / 2)


def _jump_sign():
    plate = slab(circle(0.095, 12), 0.01, WHITE) + decal(circle(0.082, 12), JUMP).move(y=-0.005 - PAINT_GAP)
    return plate.using(GLOW) + up_arrow(0.12).move(y=-0.005 - 2 * PAINT_GAP, z=0.004)


def jump_posts():
    """A sign on either pavement: what is low enough to jump is too low to be seen from far away."""
    post = cylinder(0.009, 0.2, TIN, 5, caps=False) + cylinder(0.04, 0.04, RUBBER, 6, top_radius=0.022)
    return (post + _jump_sign().move(y=-0.006, z=0.27)).move(x=0.51).mirror()


def jump_gantry():
    """The posts, carrying a sign that shows over the street's furniture from two cells away and clears the camera."""
    masts = cylinder(0.009, 0.85, TIN, 5, caps=False).move(x=0.51, z=0.2).mirror()
    beam = box((1.04, 0.016, 0.016), TIN).move(z=1.05)
    return jump_posts() + masts + beam + _jump_sign().scale(2.7).move(y=-0.025, z=1.05)


def slide_paint(mesh):
    return mesh.gradient(shade(SLIDE, 0.85), "#2f9bff").using(GLOW)


def slide_board(width, height, arrows):
    """A centred blue board in a white frame."""
    depth = 0.024
    frame = bevelled_box((width, depth, height), 0.008, WHITE)
    field = slide_paint(box((width - 0.036, depth + 2 * PAINT_GAP, height - 0.036)))
    marks = row(down_arrow(min(height * 0.72, width * 0.9 / arrows)), arrows, (width - 0.05) / arrows)
    return frame + field + marks.move(y=-depth / 2 - 2 * PAINT_GAP)


def either_sign():
    """A yellow diamond with an arrow each way."""
    plate = slab(circle(0.115, 4), 0.008, INK) + slab(circle(0.1, 4), 0.008 + 2 * PAINT_GAP, EITHER)
    arrows = up_arrow(0.075, INK).move(y=-0.004 - 2 * PAINT_GAP, z=0.037).mirror("z")
    return plate.rotate(y=45).using(GLOW) + arrows
