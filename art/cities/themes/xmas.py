"""Christmas: a snowed-in town of timbered gables at nightfall, and its market in the fir wood."""

from math import cos, pi, sin

from kit import GLASS, join, with_alpha
from kit.shapes import circle, cone, star, torus, tube
from props.parts import decal, disc, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import GAP, HEART, ball, bead, block, glowing, halo, laid, layered, post, ribbon, rod, stroke, turned
from ..houses import LAMPLIGHT

SNOW, RED, GREEN, GOLD, TIMBER, CREAM = "#f4f8ff", "#e5303f", "#1c8a55", "#ffd23f", "#5c3626", "#fff0d2"
BULBS = ("#ff5560", GOLD, "#5fe0ff", "#7dff8a")


def bright_star(radius):
    return glowing(decal(star(radius, radius * 0.46), GOLD).gradient(GOLD, "#fff7c0")).two_sided() + halo(
        radius * 2.2, GOLD
    ).move(y=radius * 0.1)


def christmas_tree():
    return plants.fir(GREEN, "#7fd6a0", 0.62, 0.15, BULBS) + bright_star(0.045).move(z=0.64)


def candy_cane(height, radius):
    hook = [(radius * 3.2 * (cos(pi * i / 4) - 1), 0, height + radius * 3.2 * sin(pi * i / 4)) for i in range(5)]
    path = [(0, 0, height * i / 7) for i in range(7)] + hook + [(-radius * 6.4, 0, height - radius * 2)]
    stripes = join(rod(a, b, radius, (RED, SNOW)[i % 2], 5) for i, (a, b) in enumerate(zip(path, path[1:])))
    return fine(stripes) + coarse(tube([path[0], *hook[::2]], radius, "#ee8f9a", 3, caps=False))


def snowman():
    body = ball(0.085, SNOW, 7, 4).move(z=0.07) + ball(0.058, SNOW, 7, 4).move(z=0.19)
    hat = turned([(0.06, 0), (0.036, 0.006), (0.04, 0.065), (0, 0.065)], "#2a2640", 6).move(z=0.235)
    face = row(disc(0.008, "#2a2640", 4), 2, 0.04).move(y=-0.056, z=0.208) + cone(0.012, 0.05, "#ff8a24", 4).rotate(
        x=90
    ).move(y=-0.05, z=0.19)
    scarf = post(0.056, 0.024, RED, 7).move(z=0.135) + block(0.025, 0.01, 0.07, RED).move(0.03, -0.08, 0.08)
    return fine(body, hat, face, scarf) + coarse(bead((0.09, 0.09, 0.14), SNOW).move(z=0.12))


def presents():
    def parcel(size, paper, band):
        return block(size, size, size, paper) + fine(
            block(size * 0.22, size + GAP, size + GAP, band).around(2).without(lambda c: c.z > size)
        )

    return (
        parcel(0.12, RED, GOLD).rotate(z=20)
        + parcel(0.075, "#3fa9f5", SNOW).rotate(z=-15).move(z=0.12)
        + parcel(0.08, GREEN, RED).move(0.02, -0.13)
    )


def wreath(radius):
    bow = decal([(0, 0), (0.6, -0.4), (0.6, 0.35)], RED).mirror().scale(radius).move(y=-radius * 0.4, z=-radius * 0.8)
    return torus(radius, radius * 0.32, GREEN, 8, 3).rotate(x=90) + glowing(bow)


def garland():
    baubles = [fine(glowing(disc(0.024, colour, 6))).move(y=-GAP).move(z=-0.03) for colour in (RED, GOLD)]
    return spans.strung(baubles, 10, colour="#1f9a5c", width=0.05) + bright_star(0.1).move(y=-0.03, z=1.09)


def snowflake(radius, colour):
    arm = stroke([(0, 0), (0, 1)], 0.09, colour) + stroke([(0, 0.55), (0.25, 0.8)], 0.08, colour).mirror()
    return join(arm.rotate(y=60 * i) for i in range(6)).scale(radius)


def snowy_gable(wall):
    attic = layered(disc(0.085, TIMBER, 8), houses.pane(circle(0.062, 8), LAMPLIGHT)).move(z=0.1)
    lights = fine(glowing(bead(0.02, BULBS[i % 4]).move(0.16 * i, -0.1, 0.4 - 0.137 * abs(i)) for i in range(-3, 4)))
    return houses.gabled(wall, SNOW, TIMBER, attic, thickness=0.07) + lights


def town_house(wall, floors, front, extra):
    window = houses.window(TIMBER, LAMPLIGHT, width=0.17, height=0.17)
    return houses.house(wall, TIMBER, floors, window, front, snowy_gable(wall), houses.timbers(TIMBER), extra, bays=2)


def town_houses():
    home = houses.doorway(RED, CREAM, houses.window(CREAM, LAMPLIGHT, shutters=GREEN))
    porch = houses.hanging_sign(decal(star(0.065, 0.03), GOLD), RED)

    def shop(colour):
        return houses.shop(colour, LAMPLIGHT) + houses.awning((colour, SNOW))

    return [
        town_house(CREAM, 2, shop(RED), houses.hanging_sign(decal(HEART, CREAM).scale(0.05), GREEN)),
        town_house("#e0565a", 1, home, porch),
        town_house("#58b0a0", 1, home, houses.chimney("#b0503c", SNOW, 0.5).move(-0.1, z=0.74)),
        town_house("#f7c368", 1, shop(GREEN), houses.hanging_sign(snowflake(0.07, SNOW), "#2f6fd0")),
        town_house("#8fa8e8", 1, shop(RED), houses.oriel(CREAM, TIMBER, LAMPLIGHT).move(z=0.44)),
    ]


def gate(words):
    canes = candy_cane(1.12, 0.045).move(0.56).mirror()
    board = spans.name_board(words, CREAM, RED).move(y=-0.06, z=1.14)
    return canes + board + wreath(0.11).move(y=-0.06, z=1.4) + presents().move(0.56, -0.16).mirror()


def great_tree():
    tiers = [(1.75 - 0.31 * i, 0.5 + 0.62 * i) for i in range(5)]
    boughs = join(cone(size, 1.15, GREEN, 12, False).gradient("#0f6a48", "#49c987").move(z=z) for size, z in tiers)
    lights = glowing(
        disc(0.075, BULBS[(i + j) % 4], 6).move(size * 0.24 * j, -size, z + 0.14 + 0.025 * j * j)
        for i, (size, z) in enumerate(tiers)
        for j in range(-3, 4)
    )
    return (boughs + lights).scale(0.92, y=0.6) + bright_star(0.36).move(y=-0.3, z=3.9)


def ice_castle():
    def tower(x, height, radius):
        lit = glowing(
            disc(0.07, GOLD, 5).scale(z=1.8).move(y=-radius - 0.02, z=height - 0.35 - 0.55 * i) for i in range(2)
        )
        return (post(radius, height, "#dfe9ff", 8) + cone(radius * 1.35, radius * 3, RED, 8).move(z=height) + lit).move(
            x
        )

    return (
        tower(0, 2.8, 0.4) + (tower(0.75, 2.1, 0.28) + tower(1.45, 1.6, 0.3)).mirror() + block(3, 0.3, 1.4, "#c5d4f7")
    )


def aurora():
    def curtain(low, high, strengths):
        band = ribbon([[(x, 0, 4.1 + 0.45 * sin(x * 0.7) + lift) for lift in (high, low)] for x in range(-8, 9)], SNOW)
        return band.paint(
            lambda p: with_alpha(
                "#4dffc0", strengths[p.z - 4.1 - 0.45 * sin(p.x * 0.7) > (low + high) / 2] * (1 - abs(p.x) / 8)
            )
        )

    return (curtain(0, 1.5, (0.42, 0)) + curtain(-0.25, 0, (0, 0.42))).using(GLASS).move(y=17.9, z=-0.5)


def describe():
    lamp = (
        furniture.street_lamp("#1d4a3a")
        + fine(wreath(0.045).move(y=-0.02, z=0.45))
        + furniture.lamplight(furniture.WARM, 0.6)
    )
    pavement = paving.pavement(SNOW, (SNOW, "#e2ebfb"))
    tree, man, gifts, cane = christmas_tree(), snowman(), presents(), candy_cane(0.34, 0.016)
    lights, fir = spans.fairy_lights(BULBS), plants.fir("#1a7358", SNOW, 1.15, 0.33)
    avenue = District(
        road=paving.stones(("#7f86b8", "#8a8fc0", "#7a7cae"), "#b0bae6", gap=0.007),
        markings=paving.drifts("#e9f0ff"),
        pavement=pavement,
        houses=town_houses(),
        lamp=lamp,
        furniture=(tree, man, gifts, cane),
        spans=(garland(), lights),
        gate=gate("MERRY XMAS"),
        emblem=fine(laid(snowflake(0.28, SNOW).scale(z=2))),
    )
    wood = Open(
        paving.lawn(SNOW, "#c9d8f7") + paving.railing(RED, posts=10),
        ((fir, 6, 1.15, 1.7), (fir, 6, 2, 2.7), (man, 1, 1, 1.05)),
    )
    booths = [
        houses.stall("#a8683c", (colour, SNOW), BULBS, LAMPLIGHT, snowy_gable("#a8683c").scale(0.9, y=0.7))
        + fir.move(y=1)
        for colour in (RED, GREEN, "#3f7fe0")
    ]
    market = District(
        road=paving.stones(("#7cb4e4", "#8cc2ec", "#78a8e0"), "#cfe6fc", 4, 4, 0.12),
        markings=paving.flecks((SNOW,), 14, 0.008),
        pavement=paving.pavement(SNOW, (RED, SNOW)),
        houses=booths,
        lamp=lamp,
        furniture=(cane, gifts, tree),
        spans=(lights,),
        gate=gate("NORTH POLE"),
        emblem=avenue.emblem,
        left=wood,
    )
    peaks = join(
        skyline.mountain(3, height, "#5568b8", "#dfe9ff").move(x, 1.4)
        for x, height in ((-2.9, 3), (3, 3.3), (-7, 2.4), (7.2, 2.2))
    )
    return City(
        Atmosphere("#141c66", "#6f80d6", sun="#4a4030", sky="#c2c6ea", ground="#c0a8b0"),
        avenue,
        market,
        Workshop("#c8484a", CREAM, snowy_gable(CREAM), tree.scale(0.85)),
        (great_tree() + peaks, ice_castle() + peaks),
        skyline.stars() + aurora() + skyline.in_sky(skyline.orb(0.42, "#ffeeb8", "#fffdf0"), -8.5, 13),
        "#b9c8f2",
    )
