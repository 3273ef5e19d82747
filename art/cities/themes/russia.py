"""Russia: pastel palaces and onion domes on a bright winter morning, and a walk under the fortress wall."""

from kit import Mesh, join
from kit.shapes import cone, star
from props.parts import decal, disc, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import (
    arch,
    archway,
    block,
    glowing,
    gored,
    laid,
    layered,
    ogee,
    onion,
    panel,
    post,
    rosette,
    spread,
    symmetric,
    tapered,
    turned,
)

BRICK, WHITE, SNOW, GOLD, GREEN, BLUE, RED = "#cf4436", "#fffaf0", "#f4f9ff", "#ffc933", "#1f9c72", "#2f74dc", "#e8303c"
SWIRLS = ((GREEN, GOLD), (BLUE, WHITE), (RED, WHITE), (RED, GREEN))


def swirled_dome(radius, colours, sides=6):
    return gored(onion(radius, radius * 2.3), colours, sides, twist=20)


def nesting_doll(colour):
    profile = [(0.055, 0), (0.088, 0.07), (0.08, 0.15), (0.058, 0.2)]
    head = turned([(0.058, 0.2), (0.064, 0.25), (0.042, 0.3), (0, 0.315)], GOLD if colour == RED else RED)
    features = row(disc(0.006, "#2a2640", 4), 2, 0.028).move(z=0.008) + row(disc(0.008, "#ff7f8a", 5), 2, 0.046).move(
        z=-0.012
    )
    face = layered(disc(0.04, "#ffe2c4", 8), features).move(y=-0.058, z=0.245)
    apron = layered(disc(0.052, WHITE, 8).scale(z=1.15), decal(star(0.04, 0.022, 6), RED), disc(0.013, GOLD, 5)).move(
        y=-0.08, z=0.1
    )
    distant = turned([*profile[:2], (0.058, 0.26), (0, 0.315)], colour, 4)
    return (fine(turned(profile, colour), head, face, apron) + coarse(distant)).scale(1.15)


def tower(half, height):
    """A fortress tower with a clock, a tent roof and a star."""
    clock = layered(disc(half * 0.5, GOLD), disc(half * 0.4, "#26305c"), panel(half * 0.07, half * 0.34, GOLD))
    shaft = tapered(
        [(half, 0), (half * 0.95, height * 0.5), (half * 0.7, height * 0.5), (half * 0.7, height * 0.7)], BRICK
    )
    bands = join(
        block(half * size, half * size, height * 0.018, WHITE, "").move(z=height * z)
        for size, z in ((2.1, 0.49), (1.6, 0.69))
    )
    spire = cone(half * 0.75, height * 0.3, GREEN, 8, False).move(z=height * 0.7)
    top = glowing(decal(star(half * 0.42, half * 0.18), RED)).two_sided().move(z=height * 1.02)
    return shaft + bands + spire + top + clock.move(y=-half * 0.72, z=height * 0.6)


def battlements(length, height):
    merlon = decal(symmetric([(0.06, 0), (0.07, 0.15), (0, 0.1)]), BRICK).two_sided()
    count = round(length / 0.25)
    wall = block(length, 0.1, height, BRICK).shaded(0.75) + block(length, 0.15, 0.025, SNOW).move(z=height - 0.02)
    return wall + row(merlon + panel(0.08, 0.13, BRICK).two_sided().rotate(z=90), count, length / count).move(z=height)


def palaces():
    window = houses.window(WHITE, hood=True)
    arches = houses.arcade(WHITE, houses.DAYLIGHT)
    roof = houses.pitched(SNOW, WHITE, 0.16, 0.15)

    def palace(wall, floors, front, crown, extra=Mesh()):
        return houses.house(wall, WHITE, floors, window, front, roof + crown, houses.pilasters(WHITE, 2), extra)

    def dome(cap):
        return houses.cupola(WHITE, cap, 0.17, 0.22).move(y=0.15)

    tea_room = houses.shop(RED) + houses.awning((RED, WHITE))
    return [
        palace("#5cc9b4", 1, arches, houses.gabled("#5cc9b4", SNOW, WHITE, height=0.24)),
        palace("#ffd067", 1, tea_room, dome(swirled_dome(0.17, SWIRLS[1])), houses.name_sign("METPO", WHITE, BLUE)),
        palace("#f58f96", 2, arches, houses.chimney(WHITE, BRICK, 0.25), houses.oriel("#f58f96", WHITE).move(z=0.44)),
        palace("#7db4f2", 1, houses.doorway(BRICK, WHITE, window), dome(GOLD)),
        palace(
            BRICK,
            1,
            houses.arcade(WHITE, houses.LAMPLIGHT, ogee),
            dome(swirled_dome(0.17, SWIRLS[0])),
            houses.hanging_sign(decal(star(0.065, 0.028), GOLD), RED),
        ),
    ]


def cabin(logs, shutters):
    window = houses.window(WHITE, houses.LAMPLIGHT, ogee, shutters=shutters)
    courses = fine(block(1.04, 0.94, 0.014, "#6b4226", "-z +z").move(y=0.45, z=0.075 * i) for i in (1, 5))
    roof = houses.gabled(shutters, SNOW, WHITE, window.scale(0.8))
    return houses.house(logs, WHITE, 0, window, houses.doorway(shutters, WHITE, window, ogee), roof, extra=courses)


def cathedral():
    def chapel(x, y, radius, height, colours):
        gables = row(decal(arch(radius * 0.5, radius * 0.7, 2), WHITE), 3, radius * 0.52).move(
            y=-radius * 0.85, z=height - radius * 1.1
        )
        collar = post(radius * 0.86, 0.07, WHITE, 8).move(z=height - 0.07)
        return (
            post(radius * 0.8, height, BRICK, 8) + gables + collar + swirled_dome(radius, colours, 10).move(z=height)
        ).move(x, y)

    tent = (
        post(0.5, 2.3, BRICK, 8)
        + gored([(0.56, 2.3), (0.14, 3.6)], (WHITE, GREEN), 12)
        + turned(onion(0.24, 0.7), GOLD).move(z=3.55)
    )
    chapels = (
        chapel(-0.8, -0.4, 0.46, 2.0, SWIRLS[1]),
        chapel(0.82, -0.4, 0.46, 2.15, SWIRLS[0]),
        chapel(0, -0.9, 0.36, 1.45, (GOLD, RED)),
        chapel(-1.6, 0, 0.38, 1.7, SWIRLS[3]),
        chapel(1.62, 0, 0.38, 1.65, SWIRLS[2]),
    )
    return tent + join(chapels) + block(3.8, 0.4, 1.1, BRICK)


def footprints():
    boot = laid(disc(0.016, "#b4c6ec", 6).scale(z=2), paving.PAINT)
    return fine(boot.move(0.29 + 0.022 * (-1) ** i, y) for i, y in enumerate(spread(8, paving.STRETCH)))


def gate():
    wall = archway(1.2, 1.38, arch(0.9, 1.32, 8), 0.2, BRICK, WHITE) + battlements(1.2, 0.03).move(z=1.38)
    return wall + tower(0.16, 1.6).move(0.62, -0.06).mirror()


def describe():
    lamp = furniture.globe_lamp("#2c3a4c") + furniture.banner(RED, decal(star(0.035, 0.015), GOLD), 0.27)
    dolls, fir = [nesting_doll(colour) for colour in (RED, BLUE)], plants.fir("#217a62", SNOW, 0.66, 0.16)
    marks = fine(panel(0.03, 0.012, "#3a3444").move(0.005 * (-1) ** i, -0.022, 0.09 * i) for i in range(1, 6))
    birch = plants.tree("#d4ecff", WHITE, 0.62, 0.17) + marks
    flags = spans.pennants((WHITE, BLUE, RED))
    avenue = District(
        road=paving.stones(("#a8787c", "#b48486", "#9c7480"), "#7c5c6c", rounding=0),
        pavement=paving.pavement(SNOW, ("#d8dceb",)),
        markings=paving.drifts(SNOW),
        crossing=paving.zebra(),
        houses=palaces(),
        lamp=lamp,
        furniture=(dolls[0], fir, dolls[1], birch),
        spans=(flags,),
        gate=gate(),
        emblem=rosette((GOLD, RED, WHITE, BLUE)),
    )
    fortress = Open(
        paving.lawn(SNOW) + battlements(6, 0.55).move(y=0.45), ((tower(0.19, 1.55), 2, 1.25, 1.25), (fir, 4, 1, 1.05))
    )
    park = District(
        road=paving.lanes(
            [
                (0, "#c8daf6"),
                (0.11, "#c0d4f4"),
                (0.12, "#92b0e2"),
                (0.17, "#a8c2ec"),
                (0.18, "#d0e0f8"),
                (0.4, "#b4c8ee"),
            ]
        ),
        markings=paving.flecks(("#b7caee", SNOW), 22, 0.014) + footprints(),
        pavement=paving.pavement(SNOW, (BRICK, "#b83a30")),
        houses=[cabin("#b97c48", BLUE), cabin("#a5683c", GREEN), cabin("#c98c54", RED)],
        lamp=lamp,
        furniture=(birch, dolls[0], furniture.bench(GREEN), dolls[1]),
        spans=(flags,),
        gate=avenue.gate,
        right=fortress,
    )
    citadel = tower(0.55, 4.1) + tower(0.4, 2.7).move(1.9).mirror() + battlements(3, 0.62).scale(2)
    roof = (
        houses.pitched(SNOW, WHITE, 0.16, 0.15)
        + houses.cupola(WHITE, swirled_dome(0.13, SWIRLS[1]), 0.13, 0.1).scale(x=0.77).move(0.3, 0.08).mirror()
    )
    return City(
        Atmosphere("#3f8ee8", "#f6e2ec"),
        avenue,
        park,
        Workshop("#5cc9b4", WHITE, roof, dolls[0]),
        (cathedral(), citadel),
        skyline.clouds(dark="#f3d8ec"),
        "#e8eefc",
    )
