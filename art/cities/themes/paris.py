"""Paris: boulevards of cream stone and cafés in a rosy light, and the quay under the blossom."""

from kit import join
from kit.shapes import slab
from props.parts import decal, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import fine, simplified
from ..forms import (
    HEART,
    arch,
    archway,
    block,
    glowing,
    laid,
    layered,
    onion,
    panel,
    post,
    rod,
    stroke,
    symmetric,
    turned,
)
from ..houses import IRON

STONE, TRIM, SLATE, RED, PINK, NAVY, GREEN, WHITE = (
    "#f6dfb8",
    "#fff6e2",
    "#66799f",
    "#e03448",
    "#ff9ec4",
    "#2b4fa8",
    "#26705a",
    "#ffffff",
)


def heart(size, colour):
    return decal(HEART, colour).scale(size)


def poster_column():
    posters = join(
        panel(0.05, 0.17, colour).move(y=-0.071, z=0.12).rotate(z=45 * i - 90)
        for i, colour in enumerate((PINK, "#ffd45e", WHITE, "#6cc4f0", RED))
    )
    return (
        post(0.072, 0.36, GREEN, 8)
        + fine(posters)
        + turned([(0.07, 0.34), (0.105, 0.36), (0.07, 0.39), (0.05, 0.45), (0, 0.52)], GREEN)
    )


def apartments():
    window = houses.window(TRIM, height=0.2, width=0.14)
    flowered = houses.window(TRIM, shutters="#8fb4d8", flowers="#ff4f7a")
    balcony, roof = houses.balcony(TRIM, IRON), houses.mansard(SLATE, TRIM)
    stacks = houses.chimney(STONE)

    def cafe(colour):
        return houses.shop(colour, houses.LAMPLIGHT) + houses.awning((colour, WHITE))

    turret = turned(onion(0.2, 0.5), SLATE).shaded(0.85, 1.15).move(y=0.14, z=0.04)
    return [
        houses.house(STONE, TRIM, 2, window, cafe(RED), roof + stacks, balcony, houses.name_sign("CAFE", WHITE, RED)),
        houses.house(
            "#fbd0c0",
            TRIM,
            1,
            flowered,
            cafe(NAVY),
            roof + stacks,
            extra=houses.hanging_sign(heart(0.055, RED), WHITE),
            bays=2,
        ),
        houses.house(
            "#f0d4a4",
            TRIM,
            2,
            window,
            houses.doorway(NAVY, TRIM, window),
            roof + turret,
            houses.oriel(STONE, TRIM),
            houses.blade_sign("VIN", WHITE, NAVY),
            bays=2,
        ),
        houses.house("#fcebd0", TRIM, 1, window, cafe(GREEN), roof, balcony, bays=2),
        houses.house(STONE, TRIM, 1, flowered, cafe("#f06c9c"), roof + stacks, bays=2),
    ]


def iron_tower():
    bronze, dark = "#9a6a52", "#6b4640"
    legs = slab(
        symmetric([(0.001, 1.05), (0.3, 0.98), (0.56, 0.72), (0.72, 0), (1.3, 0), (0.68, 1.25), (0, 1.25)]), 0.1, bronze
    )
    middle = slab([(0.27, 1.25), (0.62, 1.25), (0.3, 2.15), (0.1, 2.15)], 0.1, bronze).mirror()
    shaft = slab(symmetric([(0.28, 2.15), (0.15, 2.95), (0.06, 3.95), (0, 4.5)]), 0.1, bronze)
    decks = join(block(width, 0.3, 0.12, dark).move(z=z) for width, z in ((1.6, 1.2), (0.82, 2.1), (0.26, 3.9)))
    rungs = [(0.22 - 0.026 * i, 2.25 + 0.24 * i) for i in range(7)]
    lattice = join(stroke([(-a, low), (b, high)], 0.03, "#e8b890") for (a, low), (b, high) in zip(rungs, rungs[1:]))
    zigzag = join(
        stroke([a, b], 0.03, "#e8b890")
        for a, b in (((0.3, 1.35), (0.48, 1.58)), ((0.48, 1.58), (0.19, 1.82)), ((0.19, 1.82), (0.3, 2.08)))
    )
    return (legs + middle + shaft + decks + (lattice + zigzag).mirror().move(y=-0.08)).move(z=0.1)


def triumphal_arch():
    body = archway(1.6, 1.42, arch(0.9, 1.3, 8), 0.3, STONE, TRIM)
    mouldings = (
        block(1.68, 0.38, 0.04, TRIM, "").move(z=1.36)
        + block(1.58, 0.3, 0.14, STONE).move(z=1.42)
        + block(1.66, 0.36, 0.035, TRIM, "").move(z=1.56)
    )
    relief = layered(panel(0.22, 0.36, "#dcbc8c"), heart(0.08, TRIM).move(z=0.18)).move(0.62, -0.15, 0.35) + block(
        0.38, 0.35, 0.04, TRIM, ""
    ).move(0.63, z=0.84)
    drape = join(panel(0.1, 0.2, colour).move(0.1 * i - 0.1, -0.1, 1.09) for i, colour in enumerate((NAVY, WHITE, RED)))
    return body + mouldings + relief.mirror() + glowing(drape)


def describe():
    lamp = furniture.street_lamp("#23483f") + furniture.banner(PINK, heart(0.032, WHITE))
    blossom, table = plants.tree("#ffa6c9"), furniture.cafe_table((RED, WHITE))
    hearts = spans.bunting([heart(0.055, colour).move(z=-0.045) for colour in (RED, PINK, WHITE)], 10)
    pavement = paving.pavement("#ecd9c8", ("#f8eee0",))
    boulevard = District(
        road=paving.stones(("#9a92b0", "#a69cb8", "#8f8aaa"), "#6f6a8c"),
        pavement=pavement,
        crossing=paving.zebra(),
        houses=apartments(),
        lamp=lamp,
        furniture=(table, plants.tree("#74c04e"), poster_column(), blossom),
        spans=(hearts, spans.pennants((NAVY, WHITE, RED))),
        gate=triumphal_arch(),
        emblem=fine(laid(layered(heart(0.2, WHITE), heart(0.17, "#f0688c")).scale(z=1.8))),
    )
    far_bank = (
        row(simplified(boulevard.houses[1]) + simplified(boulevard.houses[3]).move(1), 3, 2)
        .move(-0.5, 1.5)
        .scale(y=0.88)
    )
    river = Open(
        paving.water("#6cc8dc", "#4f9ad0") + paving.railing(TRIM, 0.1, 20, 0.018) + far_bank,
        ((furniture.boat(NAVY), 2, 1.4, 1.8),),
    )
    easel = fine(
        rod((0.05, 0, 0), (0, 0.02, 0.3), 0.007, plants.BARK).mirror(),
        layered(
            panel(0.15, 0.13, WHITE), panel(0.13, 0.11, "#8fd0f5").move(z=0.01), heart(0.04, RED).move(z=0.065)
        ).move(y=-0.01, z=0.13),
    )
    quay = District(
        road=paving.stones(("#c8a49c", "#d0aea4", "#c09c9a"), "#9c7c80", 5, 5, 0.08),
        markings=paving.flecks((PINK, "#ffd6e6"), 20, 0.011),
        pavement=pavement,
        lamp=furniture.globe_lamp("#23483f"),
        furniture=(blossom, easel, furniture.bench(GREEN), blossom.rotate(z=180), table),
        houses=[
            boulevard.houses[1],
            boulevard.houses[3],
            houses.stall(GREEN, ("#f06c9c", WHITE), (RED, "#ffd45e", PINK)),
        ],
        spans=(hearts,),
        gate=spans.gateway(
            post(0.03, 1.25, GREEN, 6) + furniture.globe_lamp(GREEN, 0.3).move(z=1.2),
            spans.name_board("LA SEINE", "#ffe9a8", GREEN),
        ),
        left=river,
    )
    balloon = skyline.balloon((RED, WHITE))
    tower = iron_tower()
    return City(
        Atmosphere("#5f9ff0", "#ffdfdc", sun="#5e4e3c"),
        boulevard,
        quay,
        Workshop(STONE, TRIM, houses.mansard(SLATE, TRIM), plants.potted(plants.bush("#58b04a", RED))),
        (tower + balloon.move(1.9, 0, 3), tower + balloon.scale(0.8).move(-1.7, 0, 2.9)),
        skyline.clouds(dark="#ffcfe0"),
        "#c9c8d8",
    )
