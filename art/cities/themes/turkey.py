"""Turkey: overhanging timber houses along a tramway, and a bazaar laid with carpets, under a sky of balloons."""

from math import cos, pi, sin

from kit import GLOW, join
from kit.shapes import cone, dome, slab, star
from props.parts import decal, disc, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Workshop
from ..detail import coarse, fine
from ..forms import GAP, arch, archway, block, glowing, laid, layered, ogee, panel, post, rod, turned

RED, TURQUOISE, COBALT, GOLD, CREAM, WOOD, TILE, LEAD = (
    "#dc2434",
    "#1cbcc0",
    "#2850b4",
    "#ffc23a",
    "#fbecd0",
    "#7c482c",
    "#d85c34",
    "#5c8cc4",
)
STONE, PLUM = "#ecd0a4", "#8c2c64"
SPICES = ("#e8401c", GOLD, "#8cb03c", "#a8502c", "#ff8c24")


def flag(width):
    layers = (
        panel(1, 0.68, RED).move(z=-0.34),
        disc(0.21, "#ffffff").move(-0.12),
        disc(0.168, RED).move(-0.06),
        decal(star(0.1, 0.04), "#ffffff").move(0.17),
    )
    return layered(*(mesh.scale(width) for mesh in layers))


def carpet(width, length, field, border, motif=GOLD):
    """Upright and centred."""

    def diamond(size, colour):
        return decal([(0, -length * size), (width * size, 0), (0, length * size), (-width * size, 0)], colour)

    def field_of(inset, colour):
        return panel(width * (1 - inset), length - width * inset, colour).move(z=-(length - width * inset) / 2)

    corners = diamond(0.07, motif).move(width * 0.27, z=length * 0.3).mirror().mirror("z")
    return layered(
        field_of(0, border),
        fine(field_of(0.13, motif)),
        field_of(0.18, field),
        diamond(0.34, border) + fine(corners),
        fine(diamond(0.24, motif)),
        fine(diamond(0.14, field)),
    )


def mosaic_lamp(colour, drop):
    globe = (
        turned([(0, -0.1), (0.045, -0.065), (0.04, -0.03), (0.012, 0)], colour, 5)
        .gradient("#fff0b0", colour)
        .using(GLOW)
    )
    return (fine(panel(0.005, drop, WOOD), globe) + coarse(glowing(disc(0.05, colour, 4)).move(z=-0.05))).move(z=-drop)


def striped_arch():
    def stone(i):
        a, b = pi * i / 13, pi * (i + 1) / 13
        corners = [
            (radius * cos(angle), radius * 0.72 * sin(angle))
            for radius, angle in ((0.56, a), (0.68, a), (0.68, b), (0.56, b))
        ]
        return slab(corners, 0.1, (RED, CREAM)[i % 2])

    column = post(0.045, 0.86, CREAM, 6) + block(0.15, 0.13, 0.06, TURQUOISE, "").move(z=0.84)
    return join(map(stone, range(13))).move(z=0.9) + column.move(0.62).mirror()


def minaret(radius, height):
    galleries = join(
        turned([(radius, -radius), (radius * 1.8, radius * 0.5)], STONE, 5).move(z=height * z) for z in (0.5, 0.68)
    )
    return (
        post(radius, height * 0.8, CREAM, 5)
        + galleries
        + cone(radius * 1.2, height * 0.2, LEAD, 6, False).move(z=height * 0.8)
    )


def great_mosque():
    def domed(radius, height):
        windows = row(panel(radius * 0.13, radius * 0.23, COBALT), 5, radius * 0.3).move(
            y=-radius - 0.01, z=height - radius * 0.32
        )
        finial = cone(0.04, radius * 0.45, GOLD, 4).move(z=height + radius * 0.8)
        return (
            post(radius, height, STONE, 10)
            + windows
            + dome((radius, radius, radius * 0.85), LEAD, 10, 3).move(z=height)
            + finial
        )

    sides = (
        domed(0.52, 1.5).move(0.95, -0.4)
        + minaret(0.085, 4.1).move(1.35, 0.3)
        + minaret(0.08, 3.3).move(2, -0.3)
        + domed(0.36, 1.15).move(1.55, -0.7)
    )
    return domed(0.92, 2.1) + domed(0.55, 1.25).move(y=-0.9) + sides.mirror()


def timber_houses():
    window = houses.window(WOOD, width=0.12)
    roof = houses.pitched(TILE, WOOD, 0.2, 0.3, 0.13)

    def home(wall, floors, front, extra):
        props = fine(rod((0.26, 0, 0.3), (0.26, -0.17, 0.44), 0.012, WOOD).mirror())
        return houses.house(
            wall,
            WOOD,
            floors,
            window,
            front + props,
            roof,
            houses.oriel(wall, CREAM, width=0.58, reach=0.19),
            extra,
            2,
            STONE,
        )

    rug = carpet(0.17, 0.28, RED, COBALT).around(2).rotate(z=90).move(0.46, -0.12, 0.42)
    door = houses.doorway(WOOD, CREAM, window, ogee)
    bath = houses.house(
        STONE,
        TURQUOISE,
        0,
        window,
        houses.arcade(TURQUOISE, houses.LAMPLIGHT, ogee),
        houses.cornice(CREAM) + dome(0.4, LEAD, 8).move(y=0.42, z=0.04),
        extra=minaret(0.05, 1.55).move(0.42, 0.02),
    )
    return [
        home("#e8705c", 2, door, rug),
        home("#f8c860", 1, houses.shop(COBALT, houses.LAMPLIGHT), houses.name_sign("KEBAP", CREAM, RED, z=0.36)),
        home("#6cc4c0", 2, houses.shop(WOOD, houses.LAMPLIGHT), houses.hanging_sign(flag(0.14), RED)),
        bath,
        home("#f4a8a0", 1, door, rug),
    ]


def describe():
    lamps = [
        mosaic_lamp(colour, drop) for colour, drop in ((RED, 0.02), (TURQUOISE, 0.05), (GOLD, 0.01), ("#b04ce0", 0.05))
    ]
    hanging_lamps = spans.strung(lamps, 9)
    lamp = furniture.street_lamp("#3a3048") + furniture.banner(RED, flag(0.09))
    urn = turned([(0.03, 0), (0.075, 0.11), (0.025, 0.2), (0.042, 0.25)], TURQUOISE, 6) + fine(
        post(0.077, 0.025, COBALT, 6).move(z=0.098)
    )
    tulips, cart = plants.potted(plants.bush("#3f9a47", RED, 0.07), COBALT), furniture.cart(
        RED, (RED, CREAM), ("#c8803c",)
    )
    rails = (paving.line(0.15, 0.034, "#5c5464") + paving.line(0.15, 0.016, "#e4e4f0").move(z=0.0003)).mirror()
    gate = (
        archway(1.5, 1.5, ogee(0.9, 1.42), 0.2, STONE, TURQUOISE)
        + row(dome(0.17, LEAD, 8), 3, 0.5).move(z=1.5)
        + carpet(0.2, 0.5, TURQUOISE, COBALT).move(0.6, -0.1, 0.8).mirror()
    )
    tramway = District(
        road=paving.stones(("#b09c94", "#bca89c", "#a4948f"), "#857474", rounding=0.16),
        markings=rails,
        pavement=paving.pavement("#ecd8b8", (TURQUOISE, CREAM)),
        crossing=paving.zebra(),
        houses=timber_houses(),
        lamp=lamp,
        furniture=(plants.cypress("#2c8458"), cart, tulips, urn),
        gate=gate,
        spans=(spans.bunting([flag(0.17).move(z=-0.058)], 7), hanging_lamps),
    )

    def booth(colours, field):
        rug = carpet(0.2, 0.34, field, colours[0]).around(2).rotate(z=90).move(0.47, -0.12, 0.62)
        roof = (
            block(1, 0.7, 0.3, STONE).move(y=0.38)
            + dome(0.33, LEAD, 8).move(y=0.36, z=0.3)
            + row(decal(ogee(0.12, 0.2), COBALT), 4, 0.22).move(y=0.03 - GAP, z=0.05)
        )
        return houses.stall(STONE, colours, SPICES, houses.LAMPLIGHT, roof) + rug

    rugs = laid(carpet(0.6, 1.17, "#a8303c", "#6c2c54", "#c88c78"), -0.0016)
    sacks = fine(
        (turned([(0.05, 0), (0.056, 0.08)], "#d8b480", 6) + cone(0.052, 0.07, SPICES[i], 6, False).move(z=0.075)).move(
            y=0.12 * i - 0.12
        )
        for i in range(3)
    )
    bazaar = District(
        road=paving.plain("#a8786c"),
        markings=rugs,
        pavement=paving.pavement("#e4c498", (COBALT, CREAM)),
        lamp=urn,
        houses=[booth((RED, CREAM), COBALT), booth((COBALT, GOLD), RED), booth((PLUM, CREAM), TURQUOISE)],
        furniture=(sacks, tulips, cart),
        spans=(striped_arch() + lamps[0].scale(1.5).move(z=1.3), hanging_lamps),
        gate=gate + spans.name_board("BAZAAR", GOLD, COBALT, 0.7, 0.17).move(y=-0.12, z=1.3),
    )
    fleet = join(
        skyline.balloon(colours).scale(size).move(x, 1, z)
        for colours, size, x, z in (
            ((RED, GOLD), 0.9, -2.5, 3.2),
            ((TURQUOISE, CREAM), 0.7, 2.7, 3.4),
            ((PLUM, GOLD), 0.5, 0.7, 3.9),
        )
    )
    stone_tower = (
        post(0.5, 2.6, STONE, 10)
        + post(0.6, 0.3, CREAM, 10).move(z=2.5)
        + cone(0.58, 1.2, LEAD, 10).move(z=2.8)
        + row(decal(arch(0.14, 0.3), WOOD), 3, 0.26).move(y=-0.52, z=2.05)
    )
    return City(
        Atmosphere("#3c8cf0", "#ffecd8", sun="#60503a"),
        tramway,
        bazaar,
        Workshop(
            "#f8c860",
            TURQUOISE,
            houses.cornice(TURQUOISE) + dome((0.3, 0.3, 0.4), LEAD, 12, 4).move(y=0.3),
            urn.scale(1.4),
            ogee,
        ),
        (great_mosque() + fleet, stone_tower + fleet.scale(x=-0.7)),
        skyline.clouds(dark="#ffe0cc"),
        "#e4c498",
    )
