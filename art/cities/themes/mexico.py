"""Mexico: a fiesta among painted adobe houses, and a desert market on the way to the pyramid."""

from kit import join
from kit.shapes import dome, star, tube
from props.parts import banded, decal, disc, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import (
    GAP,
    arch,
    archway,
    bead,
    block,
    foliage,
    layered,
    ledge,
    panel,
    post,
    rosette,
    stroke,
    tapered,
    turned,
)

PINK, YELLOW, TEAL, ORANGE, PURPLE, LIME, WHITE = (
    "#f5408e",
    "#ffc72e",
    "#17bdb8",
    "#ff8236",
    "#8c52dc",
    "#7fd13c",
    "#fff6e4",
)
CACTUS, TILE, SAND = "#3da653", "#d4552e", "#f2c27c"
FIESTA = (PINK, YELLOW, TEAL, ORANGE, PURPLE, LIME)
MISSION = [(0.5, 0), (0.5, 0.08), (0.34, 0.08), (0.28, 0.17), (0.17, 0.19), (0.11, 0.28), (0, 0.31)]


def saguaro():
    def arm(side, z):
        return tube(
            [(0, 0, z), (side * 0.085, 0, z + 0.015), (side * 0.1, 0, z + 0.15), (side * 0.1, 0, z + 0.18)],
            [0.026, 0.028, 0.026, 0],
            CACTUS,
            5,
            False,
        )

    body = turned([(0.038, 0), (0.046, 0.44), (0.03, 0.5), (0, 0.52)], CACTUS, 6) + arm(1, 0.24) + arm(-1, 0.16)
    distant = stroke([(-0.1, 0.34), (-0.09, 0.17), (0.09, 0.25), (0.1, 0.42)], 0.05, CACTUS).two_sided() + post(
        0.045, 0.5, CACTUS
    )
    return fine(foliage(body, CACTUS), bead(0.022, PINK).move(z=0.53)) + coarse(distant)


def sombrero():
    return banded(
        [(0, -0.004), (0.11, 0), (0.15, 0.03), (0.11, 0.012), (0.05, 0.012), (0.044, 0.04), (0.025, 0.11), (0, 0.12)],
        (YELLOW, PINK, PINK, YELLOW, TEAL, YELLOW, YELLOW),
        8,
    )


def paper_flag(colour):
    outline = [(-0.06, 0), (-0.06, -0.13), (-0.03, -0.11), (0, -0.13), (0.03, -0.11), (0.06, -0.13), (0.06, 0)]
    return decal(outline, colour) + fine(decal(star(0.036, 0.016, 4), WHITE).move(y=-GAP, z=-0.055))


def adobe_houses():
    window = houses.window(WHITE, shape=arch, flowers=PINK)
    beams = fine(row(ledge(0.03, 0.09, 0.03, "#6b4226"), 5, 0.2).move(z=-0.03))
    tiled = houses.pitched(TILE, WHITE, 0.2, 0.1, 0.09)
    arches, home = houses.arcade(WHITE, ("#5a2c30", "#a0563c")), houses.doorway("#7a4426", WHITE, window)
    belfry = block(0.3, 0.3, 0.36, WHITE) + layered(
        decal(arch(0.15, 0.24), "#5a2c30"), disc(0.045, YELLOW, 6).move(z=0.12)
    ).move(y=-0.15, z=0.06).around(4)
    church = (belfry + dome(0.16, TEAL, 8).scale(z=1.2).move(z=0.36)).move(y=0.16)
    return [
        houses.house(PINK, WHITE, 1, window, arches, houses.parapet(PINK, WHITE, MISSION), bays=2, base=PURPLE),
        houses.house(
            YELLOW,
            WHITE,
            1,
            window,
            houses.shop(TILE) + houses.awning((LIME, WHITE, TILE)),
            tiled,
            houses.balcony(WHITE, houses.IRON),
            houses.name_sign("TACOS", YELLOW, "#c8283c"),
            bays=2,
        ),
        houses.house(TEAL, YELLOW, 0, window, home, houses.parapet(TEAL, YELLOW, MISSION) + beams),
        houses.house(ORANGE, WHITE, 1, window, arches, houses.cornice(WHITE) + church + beams, bays=2),
        houses.house(
            "#4a78e8",
            WHITE,
            1,
            window,
            houses.shop(YELLOW) + houses.awning(FIESTA),
            tiled,
            bays=2,
            extra=houses.hanging_sign(decal(star(0.07, 0.045, 8), YELLOW), PINK),
        ),
    ]


def pyramid():
    stone, steps = "#dc9450", 7
    terraces = join(
        tapered([(2.5 - 0.28 * i, 0.39 * i), (2.38 - 0.28 * i, 0.39 * (i + 1))], stone).shaded(0.72, 1.08)
        for i in range(steps)
    )
    shrine = (
        block(1, 1, 0.55, stone)
        + block(1.15, 1.1, 0.14, TILE).move(z=0.55)
        + row(panel(0.17, 0.36, "#5a2c30"), 3, 0.28).move(y=-0.52)
    )
    stairs = join(
        block(0.8 - 0.015 * i, 0.2, 0.195, ("#ffe2a8", "#e8c080")[i % 2]).move(y=-2.6 + 0.14 * i, z=0.195 * i)
        for i in range(2 * steps)
    )
    return (terraces + stairs + shrine.move(z=0.39 * steps)).scale(y=0.3)


def describe():
    cactus = saguaro()
    hatted = cactus + fine(sombrero().scale(0.85).rotate(x=14, y=10).move(z=0.47))
    pot = plants.potted(plants.bush("#3f9a47", PINK, 0.08), "#2f62d0")
    papers = [spans.bunting([paper_flag(colour) for colour in FIESTA[start:] + FIESTA[:start]], 10) for start in (0, 3)]
    lamp = furniture.street_lamp(houses.IRON, 0.5)
    crown = houses.parapet(YELLOW, WHITE, MISSION).scale(1.45, y=0.2).move(y=-0.08, z=1.3)
    gate = (
        archway(1.45, 1.3, arch(0.9, 1.25, 8), 0.18, YELLOW, PINK)
        + crown
        + spans.name_board("FIESTA", WHITE, PINK, 0.66, 0.17).move(y=-0.13, z=1.3)
    )
    town = District(
        road=paving.stones(("#b86c58", "#c07860", "#b06454"), "#dcb094", 6, 7, 0.24, stagger=0),
        pavement=paving.pavement("#f6dcae", ("#2f62d0", WHITE)),
        houses=adobe_houses(),
        lamp=lamp,
        furniture=(hatted, pot, furniture.cart(TEAL, (PINK, YELLOW), FIESTA), cactus),
        spans=papers,
        gate=gate,
        emblem=rosette((TEAL, YELLOW, PINK, WHITE)),
    )
    mesa = banded(
        [(0.5, 0), (0.36, 0.25), (0.33, 0.45), (0.3, 0.62), (0.26, 0.8), (0, 0.82)],
        ("#d9824a", "#c2603a", "#e89a5c"),
        6,
    )
    desert = Open(
        paving.lawn(SAND, "#eaa862"),
        ((cactus.scale(1.6), 4, 1.05, 1.9), (mesa, 3, 2.2, 2.5), (plants.bush("#8fb04a", YELLOW), 4, 1, 1.8)),
    )
    hat = sombrero().scale(3.2).move(y=0.2, z=0.08)
    booths = [
        houses.stall("#b0703c", colours, FIESTA, roof=roof)
        for colours, roof in (((PINK, YELLOW, TEAL), hat), ((LIME, WHITE, TILE), None), ((PURPLE, ORANGE), None))
    ]
    market = District(
        road=paving.lanes([(0, "#c49068"), (0.1, "#c08a64"), (0.17, "#a87458"), (0.24, "#c08a64"), (0.4, "#cc9860")]),
        markings=paving.flecks(("#9c6c50", "#e0b488", PINK, "#e0b488", TEAL), 34, 0.011)
        + paving.flecks(("#b47e5c", "#cc9a70"), 9, 0.055, 3, 7, 0.3).move(z=-0.0012),
        pavement=paving.pavement(SAND, ("#c9743f", "#d98850")),
        houses=[*booths, town.houses[2]],
        lamp=hatted,
        furniture=(pot, town.furniture[2], cactus),
        spans=papers[:1],
        gate=spans.gateway(cactus.scale(2.7, x=0.42), spans.name_board("MERCADO", WHITE, TEAL)),
        emblem=town.emblem,
        right=desert,
    )
    volcanoes = skyline.mountain(3.6, 2.9, "#a8749c", "#fff2ea", 0.08).move(3.2, 1.4).mirror()
    sun = skyline.in_sky(skyline.orb(0.6, "#ffe45c", "#fffbd0"), 7, 13.5)
    return City(
        Atmosphere("#00a4f0", "#e4f8e4", sun="#625238"),
        town,
        market,
        Workshop(PINK, YELLOW, houses.parapet(PINK, YELLOW, MISSION), hatted.scale(0.9)),
        (pyramid() + volcanoes,) * 2,
        skyline.clouds(dark="#ffe8c8") + sun.move(y=0.2),
        SAND,
    )
