"""Australia: verandahs and jacarandas above the harbour, and a red dirt track through the outback."""

from math import cos, pi, sin

from kit import Mesh, join
from kit.shapes import cone, tube
from props.parts import decal, disc, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import ball, block, foliage, glowing, laid, loft, panel, post, rect, rod, stroke

WHITE, GOLD, GREEN, OCHRE, TIN, RUST, INK = "#fffaf0", "#ffcc29", "#12845c", "#d8683a", "#b8c8d4", "#c4503a", "#2a2636"
JACARANDA, FUR, TIMBER = "#a684f0", "#c88850", "#8c6040"
KANGAROO = [
    (-1, -0.55),
    (-0.45, -0.48),
    (-0.2, -0.3),
    (-0.12, -0.55),
    (-0.2, -0.72),
    (0.35, -0.72),
    (0.05, -0.6),
    (0.2, -0.2),
    (0.35, 0.02),
    (0.55, -0.08),
    (0.45, 0.16),
    (0.5, 0.38),
    (0.8, 0.42),
    (0.58, 0.62),
    (0.5, 0.88),
    (0.4, 0.6),
    (0.2, 0.3),
    (-0.2, 0.15),
    (-0.5, -0.3),
]


def kangaroo():
    body = tube(
        [(-0.15, 0, 0.01), (-0.07, 0, 0.04), (-0.02, 0, 0.11), (0.025, 0, 0.2), (0.04, 0, 0.27)],
        [0, 0.02, 0.058, 0.038, 0.018],
        FUR,
        5,
        False,
    )
    head = tube([(0.015, 0, 0.29), (0.05, 0, 0.29), (0.11, 0, 0.275)], [0.012, 0.028, 0.01], FUR, 5)
    limbs = (
        tube([(-0.01, 0.04, 0.11), (-0.025, 0.045, 0.012), (0.07, 0.045, 0.008)], [0.034, 0.014, 0.01], FUR, 4, False)
        + rod((0.04, 0.025, 0.2), (0.09, 0.025, 0.16), 0.008, FUR)
        + cone(0.013, 0.06, FUR, 3, False).rotate(x=-15, y=-15).move(0.035, 0.014, 0.305)
        + disc(0.006, INK, 4).rotate(z=180).move(0.062, 0.026, 0.297)
    )
    return fine(body, head, limbs.mirror("y")) + coarse(decal(KANGAROO, FUR).scale(0.17, x=0.8).move(z=0.13))


def windpump():
    legs = rod((0.1, 0.1, 0), (0.01, 0.01, 1), 0.009, "#7c8494").around(4) + join(
        block(size, size, 0.012, "#7c8494", "-z +z").move(z=z) for size, z in ((0.15, 0.3), (0.09, 0.62))
    )
    blades = join(
        decal([(-0.01, 0.04), (0.01, 0.04), (0.04, 0.21), (-0.04, 0.21)], (WHITE, RUST)[i % 2]).rotate(y=30 * i)
        for i in range(12)
    )
    return legs + blades.two_sided().move(y=-0.04, z=1)


def verandah_house(wall, roof, floors, extra=Mesh()):
    window = houses.window(WHITE)
    height = houses.GROUND_FLOOR + floors * houses.STOREY
    posts = row(post(0.011, height - 0.07, WHITE), 3, 0.47).move(y=-0.19)
    bracket = decal([(0, 0), (0, -0.08), (0.025, -0.025), (0.09, 0)], WHITE).two_sided()
    lace = fine(bracket.rotate(z=90).move(0.47, -0.19, z).mirror() for z in {0.43, height - 0.08})
    canopy = houses.awning((roof, WHITE), 1, 0.22, 9).move(z=height - 0.42)
    return houses.house(
        wall,
        WHITE,
        floors,
        window,
        houses.doorway(GREEN, WHITE, window, rect),
        houses.pitched(roof, WHITE, 0.24, 0.25),
        houses.balcony(WHITE, WHITE, 0.96, 0.19).move(z=-0.02),
        posts + lace + canopy + extra,
        bays=2,
    )


def opera_house():
    def shell(x, size, side):
        arc = [(-1.15 * cos(pi / 2 * i / 5) + 0.35, 1.25 * sin(pi / 2 * i / 5) ** 0.9) for i in range(6)]
        sail = decal([(0.05, 0), *reversed(arc)], WHITE).gradient("#ffffff", "#f4dcc0", "x")
        mouth = decal([(0.05, 0), (0.4, 0), (0.22, 0.45), (0.35, 1.25)], "#6c6488")
        return glowing(sail, mouth).scale(size, x=side).move(x, -size * 0.1 + x * side * 0.3)

    shells = (
        shell(0.05, 1.55, -1)
        + shell(-0.75, 1.2, -1)
        + shell(-1.4, 0.85, -1)
        + shell(1.35, 1.05, 1)
        + shell(1.9, 0.7, 1)
    )
    return (
        shells.move(y=-0.6, z=1.15)
        + block(4.4, 1, 0.2, "#e8b488").move(z=0.95)
        + glowing(panel(14, 1, "#1c8ce0")).move(y=-0.4)
    )


def harbour_bridge():
    def chord(rise, base):
        return [(x / 3, base + rise * (1 - (x / 9) ** 2)) for x in range(-9, 10)]

    upper, lower, steel = chord(1.7, 2.1), chord(2.2, 1.2), "#5c7090"
    web = join(stroke([a, b], 0.04, steel) for a, b in zip(lower, upper[1:])) + join(
        stroke([(x, 1.5), (x, z)], 0.03, steel) for x, z in upper
    )
    return (
        glowing(stroke(upper, 0.1, steel), stroke(lower, 0.1, steel), web, panel(7, 0.12, steel).move(z=1.5))
        + block(0.5, 0.4, 2.4, "#dcc4a0").move(3.1).mirror()
    )


def red_rock():
    crest = [
        (-3.4, 0.2),
        (-2.9, 1.9),
        (-2.3, 2.4),
        (-1.5, 2.45),
        (-0.9, 2.6),
        (-0.2, 2.5),
        (0.6, 2.62),
        (1.4, 2.45),
        (2.2, 2.35),
        (2.8, 1.8),
        (3.4, 0.2),
    ]
    rings = [
        [
            (x * 1.1, -1 + 0.3 * (i % 2), 0),
            (x * 1.05, -0.85 + 0.3 * (i % 2), z * 0.45),
            (x, -0.6 + 0.3 * (i % 2), z * 0.85),
            (x * 0.95, 0, z),
            (x, 1, 0),
        ][::-1]
        for i, (x, z) in enumerate(crest)
    ]
    return loft(rings, "#e0582c", caps=False).two_sided()


def describe():
    roo, boards = kangaroo(), furniture.surfboards((GOLD, "#22b8e8"))
    warning = furniture.road_sign(
        decal(KANGAROO, INK).scale(0.07), GOLD, [(0, -0.115), (0.115, 0), (0, 0.115), (-0.115, 0)]
    )
    jacaranda, gum = plants.tree(JACARANDA), plants.tree("#84b078", "#f0e4d4", 0.6)
    flags = spans.pennants((GREEN, GOLD))
    harbour = District(
        road=paving.plain("#727890") + paving.flecks((JACARANDA, "#c4acfa", "#6a7088"), 30, 0.011),
        pavement=paving.pavement("#f0dcb4", ("#fbf0d8",)),
        markings=paving.dashes(WHITE) + paving.line(0.35, 0.014, WHITE).mirror(),
        lamp=jacaranda,
        crossing=paving.zebra(),
        houses=[
            verandah_house("#f8d890", RUST, 1),
            verandah_house("#8cd4e4", "#4c78b0", 0, houses.name_sign("SURF", WHITE, "#22a0e0", z=0.62)),
            verandah_house("#f4a890", GREEN, 1, houses.name_sign("PIES", GOLD, GREEN, z=0.34)),
            verandah_house("#c4e4b0", RUST, 0),
            verandah_house(WHITE, "#4c78b0", 1),
        ],
        furniture=(boards, warning, furniture.street_lamp(GREEN), roo),
        spans=(flags, Mesh()),
        gate=spans.gateway(
            post(0.025, 1.3, WHITE, 5) + boards.scale(2.2, x=0.7).move(y=-0.06), spans.name_board("G'DAY", GOLD, GREEN)
        ),
        emblem=fine(laid(decal(KANGAROO, GOLD).scale(0.24, z=2.2))),
    )
    boulder = foliage(ball((0.3, 0.36, 0.26), OCHRE, 6, 3), "#c85834").move(z=0.1)
    tuft = fine(cone(0.014, 0.13, "#d8c860", 3, False).rotate(x=24).around(5))
    land = paving.lawn("#e07c44", "#d8683a") + paving.railing(TIMBER, 0.11, 10, 0.01)
    shared = (
        (gum.scale(1.7), 2, 1.4, 2.4),
        (boulder, 2, 1.9, 2.6),
        (tuft, 6, 0.95, 1.6),
        (plants.bush("#a0ac5c"), 3, 1.1, 2.4),
    )
    tank = post(0.17, 0.3, TIN, 8) + cone(0.19, 0.08, RUST, 8, False).move(z=0.3)
    outback = District(
        road=paving.lanes([(0, "#a85844"), (0.09, "#a45440"), (0.17, "#bc7454"), (0.25, "#a45440"), (0.4, "#984838")]),
        markings=paving.flecks(("#843c30", "#d89068"), 28, 0.013)
        + paving.flecks(("#9c4e3c", "#b4684c"), 9, 0.055, 3, 7, 0.3).move(z=-0.0012),
        pavement=paving.pavement("#e8884c", ("#f0b07c", "#e49c68")),
        houses=[verandah_house("#d8b080", TIN, 0), verandah_house("#e8d4a8", RUST, 0), harbour.houses[0]],
        lamp=gum,
        furniture=(roo, tuft, warning, tuft),
        spans=(Mesh(),),
        gate=spans.gateway(post(0.04, 1.3, TIMBER, 5), spans.name_board("OUTBACK", WHITE, RUST)),
        left=Open(land, (*shared, (windpump(), 1, 1.1, 1.4))),
        right=Open(land, (*shared, (tank, 1, 1.2, 1.5), (roo.scale(1.4, x=-1), 2, 1.1, 1.5))),
    )
    return City(
        Atmosphere("#1470e0", "#d4f0fc", sun="#625640"),
        harbour,
        outback,
        Workshop("#8cd4e4", WHITE, houses.gabled(WHITE, RUST, GREEN, height=0.32), boards.scale(1.2), rect),
        (opera_house() + harbour_bridge().move(y=1.2), red_rock()),
        skyline.clouds(),
        "#e08c54",
    )
