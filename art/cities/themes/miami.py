"""Miami: pastel deco hotels and neon at sunset, and the boardwalk along the beach."""

from kit import Mesh, join
from kit.shapes import tube
from props.parts import decal

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, detailed, fine, simplified
from ..forms import GAP, ball, bead, block, glowing, halo, laid, ledge, panel, post, rect, rod, tapered, text, turned

PINK, AQUA, LEMON, LILAC, PEACH, WHITE = "#ff9cc4", "#7fe4dc", "#fff0a0", "#c4a8f8", "#ffbf9c", "#fff8f4"
HOT, CYAN, NIGHT, SAND = "#ff3d9a", "#2af0f0", "#3c2478", "#ffdcb0"
SUNSET_GLASS = ("#5a48b0", "#ffb0b8")
STEPS = [(0.5, 0), (0.5, 0.05), (0.3, 0.05), (0.3, 0.13), (0.15, 0.13), (0.15, 0.23), (0, 0.23)]


def flamingo():
    neck = tube(
        [(0.04, 0, 0.2), (0.075, 0, 0.25), (0.045, 0, 0.32), (0.06, 0, 0.37), (0.09, 0, 0.36)],
        [0.016, 0.011, 0.01, 0.018, 0.012],
        HOT,
        4,
        False,
    )
    beak = rod((0.09, 0, 0.36), (0.105, 0, 0.325), 0.008, NIGHT)
    legs = post(0.005, 0.17, HOT, 3) + fine(tube([(0, 0, 0.17), (-0.045, 0, 0.11), (0, 0, 0.09)], 0.004, HOT, 3, False))
    body = fine(ball((0.07, 0.04, 0.042), "#ff70b0", 6, 3)) + coarse(bead((0.08, 0.04, 0.05), HOT))
    return legs + body.move(z=0.19) + fine(neck, beak)


def hotel(wall, accent, neon, floors, name):
    window = houses.window(WHITE, SUNSET_GLASS, width=0.26, height=0.15)
    eyebrow = block(1.08, 1.08, 0.022, WHITE, "+z +y").move(y=0.45, z=0.25) + glowing(
        block(1.09, 1.09, 0.011, neon, "-z +z")
    ).move(y=0.45, z=0.24)
    height = houses.GROUND_FLOOR + floors * houses.STOREY
    fin = ledge(0.09, 0.11, height - 0.1, accent).move(z=height / 2 + 0.42)
    sign = houses.blade_sign(name, neon, NIGHT, 0.52, 0).move(y=-0.08) if name else Mesh()
    canopy = turned([(0, 0), (0.24, 0), (0.24, 0.04), (0, 0.04)], accent, 6).scale(x=1.7).move(z=0.38)
    return houses.house(
        wall,
        WHITE,
        floors,
        window,
        houses.shop(accent, houses.LAMPLIGHT) + fine(canopy),
        houses.parapet(wall, accent, STEPS),
        eyebrow,
        fin + sign,
        bays=2,
    )


def lifeguard_hut(wall, roof):
    cabin = block(0.28, 0.28, 0.2, wall) + houses.pane(rect(0.2, 0.09), SUNSET_GLASS).move(
        y=-0.14 - GAP, z=0.08
    ).around(4)
    top = tapered([(0, 0.2), (0.21, 0.2), (0, 0.32)], roof)
    return post(0.014, 0.2, WHITE).move(0.14, 0.14).around(4) + (
        block(0.42, 0.42, 0.025, WHITE, "") + cabin + top
    ).move(z=0.2)


def setting_sun(radius=1.75):
    """Sliced by bands of haze that widen towards the sea."""

    def slice_between(low, high):
        heights = [low + (high - low) * i / 5 for i in range(6)]
        right = [(max(0, 1 - z * z) ** 0.5, z) for z in heights]
        return decal(right + [(-x, z) for x, z in reversed(right) if x], WHITE)

    bands = ((-0.85, -0.72), (-0.62, -0.46), (-0.38, -0.2), (-0.14, 0.08), (0.12, 0.7), (0.7, 1))
    sun = glowing(slice_between(*band) for band in bands).gradient("#ff4f8c", "#fff27a").scale(radius)
    return (sun + halo(radius * 1.7, "#ffd890", 0.5, 16).move(y=0.1)).move(y=1.8, z=2.1)


def describe():
    palm = plants.palm("#1fa878")
    bird = flamingo()
    lamp = furniture.globe_lamp(WHITE, 0.52, "#ffe0f4") + furniture.pool(0.6, HOT, 0.4)
    lights = spans.fairy_lights((HOT, CYAN, LEMON))

    def gate(words):
        pylon = join(block(0.2 - 0.045 * i, 0.14 - 0.02 * i, 0.9 + 0.28 * i, (AQUA, WHITE, PINK)[i]) for i in range(3))
        return spans.gateway(
            pylon + glowing(panel(0.02, 0.8, HOT)).move(y=-0.075, z=0.05), spans.name_board(words, CYAN, NIGHT)
        )

    drive = District(
        road=paving.plain("#6c5c9c") + paving.flecks(("#665694", "#7464a4"), 16, 0.03, reach=0.29),
        pavement=paving.pavement("#ffb8c4", (WHITE, AQUA)),
        markings=paving.dashes(LEMON) + glowing(paving.line(0.35, 0.012, CYAN)).mirror(),
        lamp=palm,
        crossing=paving.zebra(),
        houses=[
            hotel(PINK, AQUA, CYAN, 2, "HOTEL"),
            hotel(WHITE, PINK, HOT, 1, ""),
            hotel(AQUA, LEMON, HOT, 2, "SURF"),
            hotel(LEMON, LILAC, CYAN, 1, ""),
            hotel(LILAC, PEACH, LEMON, 1, ""),
        ],
        furniture=(bird, lamp, furniture.cafe_table((AQUA, WHITE)), lamp, bird.scale(x=-1)),
        spans=(lights, Mesh(), Mesh()),
        gate=gate("MIAMI"),
        emblem=fine(laid(text("OCEAN", 0.45, WHITE, 0.56))),
    )
    huts = [lifeguard_hut(*colours) for colours in ((LEMON, HOT), (AQUA, LILAC))]
    sea = Open(
        paving.water("#58dcd8", "#8a80dc", SAND), ((huts[0], 1, 1.15, 1.25), (furniture.boat(WHITE, HOT), 1, 2, 2.6))
    )
    dunes = Open(
        paving.lawn(SAND, "#f8c0a8"),
        (
            (huts[1], 2, 1.2, 1.5),
            (furniture.parasol((HOT, WHITE), 0.3, 0.2), 3, 1.05, 1.8),
            (simplified(drive.houses[0]).rotate(z=-90).scale(y=1.3), 3, 2.05, 2.1),
        ),
    )
    boardwalk = District(
        road=paving.stones(("#c8988c", "#d0a498", "#8cb8bc", "#c8988c", "#d490a8", "#c09088"), "#8c6478", 2, 12, 0),
        pavement=paving.pavement(SAND, (WHITE,)),
        houses=drive.houses[1::2],
        lamp=palm,
        furniture=(bird, furniture.surfboards((HOT, CYAN)), furniture.cart(WHITE, (PINK, WHITE), (PINK, LEMON, AQUA))),
        spans=(lights, Mesh()),
        gate=gate("THE BEACH"),
        left=sea,
        right=dunes,
    )
    downtown = skyline.towers(("#8a5cc8", "#a468cc", "#7458c0"), "#ffd8f0", 4, 2.9)
    palms = detailed(palm).without(lambda centre: centre.z < 0).paint("#5c3496").scale(2.3)
    return City(
        Atmosphere("#5c3cc4", "#ffb4a0", sun="#5c4430", sky="#d4c8e4", ground="#c8a4b4"),
        drive,
        boardwalk,
        Workshop(LILAC, WHITE, houses.parapet(PINK, AQUA, STEPS).scale(z=1.6), bird.scale(1.15, x=-1), rect),
        (
            setting_sun() + downtown.move(3, -0.4).mirror(),
            setting_sun() + palms.move(1.5) + palms.scale(0.8).move(-1.3),
        ),
        skyline.clouds("#ffc4cc", "#e880b8"),
        "#8a80dc",
    )
