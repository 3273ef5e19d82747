"""Coins and power-ups. They are centred, spin about Z, and read the same from front and back."""

from kit import GLASS, GLOW, add_object, join, mix, with_alpha
from kit.shapes import bevelled_box, box, circle, cylinder, ellipsoid, lathe, screen, slab, tube

from .palette import GOLD, GREEN, LAMP, LIME, PINK, PURPLE, SKY, WHITE
from .parts import arc, both_faces, decal, disc, raised_star

_COIN_RADIUS = 0.036
_HALO_RADIUS = 0.082
# Highlight, body and shadow.
_COIN_COLOURS = (("#fff7b0", "#ffc61a", "#d97b06"),
                 ("#ffc2b8", "#ff3b3b", "#a80f2c"),
                 ("#d0f6ff", "#2fa8ff", "#1446c8"))


def _coin(light, body, dark):
    """The shine is painted on, so that coins gleam in the darkest city."""
    def band(profile):
        return lathe([(r * _COIN_RADIUS, z) for r, z in profile], sides=12, caps=False).rotate(x=90)

    def sheen(low, high):
        return lambda p: mix(low, high, 0.5 + (p.z - 0.6 * p.x) / (2 * _COIN_RADIUS))

    rim = band([(1, 0.005), (0.78, 0.0065)]).paint(sheen(mix(dark, body, 0.6), light))
    field = disc(_COIN_RADIUS * 0.785, body, 12).paint(sheen(body, mix(dark, body, 0.3))).move(y=-0.0062)
    emblem = raised_star(0.023, 0.004, light, mix(body, light, 0.4)).move(y=-0.0068)
    edge = band([(1, -0.005), (1, 0.005)]).paint(sheen(dark, mix(dark, body, 0.7)))
    return (both_faces(rim + field + emblem) + edge).using(GLOW).smooth()


def _badge(outline, face, edge, thickness=0.02):
    """A bright shape with a darker rim."""
    return slab(outline, thickness, edge) + both_faces(decal(outline, face).scale(0.82).move(y=-thickness / 2 - 0.001))


def _invincibility():
    half = [(0.03, -0.042), (0.049, -0.008), (0.052, 0.044), (0.024, 0.047)]
    outline = [(0, -0.062), *half, (0, 0.06), *((-x, z) for x, z in reversed(half))]
    crest = _badge(outline, WHITE, GOLD).paint_faces(lambda c: "#1f7dff" if abs(c.y) > 0.0105 else None)
    return (crest.shaded(0.8, 1.15) + both_faces(raised_star(0.032, 0.01, WHITE, "#bfe4ff").move(y=-0.012))).using(GLOW)


def _magnet():
    path = [(0.037, 0, 0.026), *arc(0.037, 0, -180, 8), (-0.037, 0, 0.026)]
    poles = box((0.033, 0.033, 0.028), WHITE).shaded(0.85).move(0.037, 0, 0.04).mirror()
    return (tube(path, 0.0185, "#ff2f3d", 6).smooth() + poles).move(z=0.002)


def _coin_multiplier():
    """A heap of coins under a times sign."""
    gold = _coin(*_COIN_COLOURS[0]).scale(0.9)
    cross = join(box((0.036, 0.003, 0.01), WHITE, "+y").rotate(y=angle) for angle in (45, -45))
    badge = slab(circle(0.027, 10), 0.03).gradient("#12913c", GREEN) + both_faces(cross.move(y=-0.016))
    return join(both_faces(gold.move(0.03, 0.002, -0.02)), gold.move(z=0.03), badge.using(GLOW).move(z=-0.012))


def _sand_timer():
    bulb = lathe([(0.005, 0), (0.028, 0.022), (0.032, 0.036), (0.027, 0.048)], "#c8f4ff66", 10, caps=False)
    sand = (lathe([(0.027, -0.048), (0.028, -0.036), (0.003, -0.018), (0.003, 0.002), (0.024, 0.024)], sides=8)
            .gradient("#ffae1a", LAMP).using(GLOW))
    cap = lathe([(0.044, 0.048), (0.044, 0.056), (0.036, 0.062)], PURPLE, 10).shaded(1, 1.25)
    posts = cylinder(0.004, 0.096, GOLD, 4, caps=False).move(0.038, 0, -0.048).around(2)
    return sand + posts + (cap + bulb.using(GLASS)).mirror("z")


def _sprint():
    bolt = [(-0.026, -0.066), (0.046, 0.016), (0.01, 0.016), (0.034, 0.062), (-0.014, 0.062), (-0.044, -0.012),
            (-0.006, -0.012)]
    body = slab(bolt, 0.022).gradient("#ffb300", "#fffb8a")
    return body.paint_faces(lambda centre: "#f2640c" if abs(centre.y) < 0.001 else None).using(GLOW)


def _mystery_box():
    hook = [*arc(0.013, 170, -50, 5), (0, 0, -0.016), (0, 0, -0.021)]
    question = tube(hook, 0.0052, WHITE, 4).move(z=0.009) + box(0.009, WHITE).move(z=-0.022)
    marks = question.using(GLOW).move(0, -0.04, -0.012).around(4)
    loop = tube([(0, 0, 0), (0.016, 0, 0.02), (0.032, 0, 0.016), (0.026, 0, 0.002), (0, 0, 0)], 0.006, PINK, 4)
    lid = bevelled_box((0.092, 0.092, 0.02), 0.005, GOLD) + loop.mirror().move(z=0.011)
    return bevelled_box(0.08, 0.006, PURPLE).shaded(0.9, 1.2).move(z=-0.012) + marks + lid.move(z=0.034)


def _halo(colour):
    bubble = ellipsoid(_HALO_RADIUS, sides=16, rings=8)
    return bubble.gradient(with_alpha(colour, 0.2), with_alpha(mix(colour, WHITE, 0.6), 0.05)).using(GLASS).smooth()


def _add_letter():
    """A wrapped sweet with a letter on its label."""
    twist = lathe([(0.03, 0), (0.022, 0.018), (0.1, 0.08)], PINK, 10).scale(y=0.4)
    twist = twist.paint_faces(lambda centre: WHITE if round(centre.x / 0.024) % 2 else None).rotate(y=90).move(0.135)
    sweet = bevelled_box((0.29, 0.08, 0.29), 0.026, PINK).shaded(0.9, 1.2) + twist.mirror()
    label = box((0.236, 0.084, 0.236), WHITE).using(GLOW)
    add_object("Face", both_faces(screen(0.23, 0.23).move(y=-0.047)), add_object("Letter", sweet + label))


def add_templates():
    for number, colours in enumerate(_COIN_COLOURS, 1):
        add_object(f"Coin{number}", _coin(*colours))
    for name, mesh, glow in (("Invincibility", _invincibility(), SKY), ("Magnet", _magnet(), PINK),
                             ("CoinMultiplier", _coin_multiplier(), LIME), ("SandTimer", _sand_timer(), SKY),
                             ("Sprint", _sprint(), LAMP), ("MysteryBoxToken", _mystery_box(), PINK)):
        add_object("Halo", _halo(glow), add_object(name, mesh))
    _add_letter()
