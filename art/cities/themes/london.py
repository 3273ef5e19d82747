"""London: brick terraces, pubs and red telephone boxes, and the guarded embankment."""

from math import cos, sin, tau

from kit import join
from kit.shapes import cone
from props.parts import decal, disc, row, wheel

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import fine
from ..forms import (
    GAP,
    ball,
    block,
    glowing,
    laid,
    layered,
    ogee,
    panel,
    post,
    rect,
    stroke,
    symmetric,
    tapered,
    text,
    turned,
)

RED, NAVY, WHITE, GOLD, BLACK, SLATE, STONE = (
    "#e4262e",
    "#1f3f9c",
    "#fffaf2",
    "#ffcb3d",
    "#26283a",
    "#5d6880",
    "#e6c88c",
)


def union_flag(width):
    """Hangs from its top edge."""

    def cross(thickness, colour):
        return panel(1, thickness, colour).move(z=-thickness / 2) + panel(thickness, 0.66, colour).move(z=-0.33)

    saltire = stroke([(-0.47, -0.29), (0.47, 0.29)], 0.1, WHITE).mirror()
    layers = (panel(1, 0.66, NAVY).move(z=-0.33), saltire + cross(0.22, WHITE), cross(0.13, RED))
    return layered(*(mesh.scale(width) for mesh in layers)).move(z=-0.33 * width)


def crown(size, colour=GOLD):
    return decal(symmetric([(0.7, -0.5), (1, 0.5), (0.42, 0.05), (0, 0.7)]), colour).scale(size)


def telephone_box():
    bars = row(panel(0.008, 0.2, RED), 2, 0.034) + join(panel(0.1, 0.008, RED).move(z=0.05 * i) for i in (1, 2, 3))
    side = layered(
        houses.pane(rect(0.1, 0.2), ("#8fb8d8", "#e4f4ff")) + panel(0.1, 0.022, WHITE).move(z=0.225), fine(bars)
    ).move(y=-0.07, z=0.06)
    return tapered([(0.07, 0), (0.07, 0.33), (0.05, 0.365), (0, 0.375)], RED) + side.around(4)


def guard():
    body = tapered([(0.022, 0), (0.026, 0.1)], BLACK) + tapered([(0.036, 0.1), (0.042, 0.2), (0, 0.205)], RED).scale(
        y=0.7
    )
    head = post(0.025, 0.04, "#ffd2ae", 6).move(z=0.2) + ball((0.038, 0.038, 0.058), BLACK, 6, 4).move(z=0.28)
    trim = layered(panel(0.074, 0.012, WHITE), panel(0.007, 0.08, GOLD)).move(y=-0.028, z=0.115)
    hut = block(0.16, 0.07, 0.38, NAVY).move(y=0.075) + tapered([(0.1, 0.38), (0, 0.46)], WHITE).scale(y=0.7).move(
        y=0.06
    )
    return hut + body + fine(head, trim)


def bus():
    def deck(z):
        glass = houses.DAYLIGHT
        flank = row(houses.pane(rect(0.13, 0.09), glass), 4, 0.16).move(y=-0.14 - GAP).rotate(z=90).mirror()
        return (flank + row(houses.pane(rect(0.105, 0.09), glass), 2, 0.12).move(y=-0.36 - GAP)).move(z=z)

    body = tapered([(0.14, 0.035), (0.14, 0.44), (0.11, 0.47), (0, 0.475)], RED).scale(y=0.36 / 0.14)
    face = (
        panel(0.18, 0.035, GOLD).move(z=0.268)
        + row(disc(0.018, WHITE, 6), 2, 0.19).move(z=0.09)
        + panel(0.09, 0.06, BLACK).move(z=0.06)
    )
    return (
        body
        + deck(0.16)
        + deck(0.325)
        + glowing(face).move(y=-0.36 - GAP)
        + fine(wheel(0.05, 0.03, sides=6).move(0.13, 0.22, 0.05).mirror().mirror("y"))
    )


def terraces():
    sash = houses.window(WHITE, hood=True)
    roof = houses.pitched(SLATE, WHITE, 0.22)

    def terrace(wall, floors, front, **more):
        return houses.house(wall, WHITE, floors, sash, front, roof + houses.chimney(wall), **more)

    def pub(colour):
        baskets = fine(plants.bush("#3f9a47", "#ff6fa8", 0.05).move(0.3, -0.1, 0.33).mirror())
        return houses.shop(colour, houses.LAMPLIGHT, GOLD) + baskets

    bay = houses.door(NAVY, WHITE).move(0.28) + houses.oriel(WHITE, WHITE).scale(z=1.3).move(-0.18)
    return [
        terrace("#b8523c", 2, bay, base=WHITE),
        terrace("#d8a868", 1, pub("#1c5c44"), extra=houses.hanging_sign(crown(0.055), "#1c5c44")),
        terrace("#f6eee0", 2, houses.doorway(RED, WHITE, sash), storey=houses.balcony(WHITE, BLACK, 0.6), bays=2),
        houses.house(
            "#964434",
            WHITE,
            1,
            sash,
            houses.shop(NAVY) + houses.awning((NAVY, WHITE)),
            houses.gabled("#964434", SLATE, WHITE, sash.scale(0.8)),
            extra=houses.name_sign("TEA", WHITE, RED),
        ),
        terrace("#9cc4dc", 2, pub("#8c1c30"), storey=houses.oriel(WHITE, WHITE), bays=2),
    ]


def clock_tower():
    hands = stroke([(0, 0), (0, 0.23)], 0.04, BLACK) + stroke([(0, 0), (0.15, -0.08)], 0.045, BLACK)
    face = glowing(disc(0.37, GOLD, 16), disc(0.3, WHITE, 16).move(y=-0.02), hands.move(y=-0.04)).move(y=-0.48, z=2.75)
    ribs = row(panel(0.07, 1.5, "#a88450"), 3, 0.2).move(y=-0.38, z=0.7)
    shaft = tapered([(0.36, 0), (0.36, 2.25), (0.45, 2.35), (0.45, 3.2)], STONE)
    roof = (
        tapered([(0.5, 3.2), (0.23, 3.6)], SLATE)
        + tapered([(0.21, 3.6), (0.21, 3.78)], GOLD)
        + tapered([(0.26, 3.78), (0.07, 4.1), (0, 4.5)], SLATE)
    )
    hall = (
        block(2.6, 0.5, 1.35, STONE)
        + row(cone(0.08, 0.4, STONE, 4), 8, 0.35).move(y=-0.2, z=1.35)
        + row(panel(0.1, 0.5, "#a88450"), 8, 0.3).move(y=-0.27, z=0.7)
    )
    return (shaft + ribs + face + roof).rotate(z=12) + hall.move(-1.7)


def big_wheel(radius=1.5):
    rim = [(radius * cos(tau * i / 24), radius * sin(tau * i / 24)) for i in range(25)]
    spokes = join(stroke([(0, 0), point], 0.02, WHITE) for point in rim[:-1:2])
    pods = join(disc(0.1, RED, 8).scale(x=1.3).move(x * 1.06, -0.05, z * 1.06) for x, z in rim[:-1:2])
    legs = stroke([(0.7, -radius - 0.7), (0, 0)], 0.1, WHITE).mirror()
    return glowing(stroke(rim, 0.08, WHITE), spokes, pods, legs, disc(0.14, RED).move(y=-0.05)).move(z=radius + 0.7)


def bridge_gate():
    turrets = (
        (post(0.04, 0.2, WHITE, 5) + cone(0.05, 0.14, SLATE, 5, False).move(z=0.2)).move(0.14, 0.14, 1.25).around(4)
    )
    windows = join(houses.pane(ogee(0.11, 0.2), houses.DAYLIGHT).move(y=-0.15 - GAP, z=z) for z in (0.3, 0.65, 1))
    tower = block(0.3, 0.3, 1.35, "#dcd0b8").shaded(0.8) + tapered([(0.14, 1.35), (0, 1.7)], SLATE) + turrets + windows
    truss = row(stroke([(-0.05, 0), (0.05, 0.13)], 0.016, WHITE).mirror(), 9, 0.1).move(y=-0.05 - GAP)
    return tower.move(0.62).mirror() + (block(1, 0.1, 0.13, "#4fb4e8", "") + truss).move(z=1.12)


def describe():
    lamp = furniture.street_lamp(BLACK) + furniture.banner(NAVY, crown(0.033))
    pillar_box = turned([(0.05, 0), (0.05, 0.2), (0.06, 0.205), (0.04, 0.235), (0, 0.245)], RED) + fine(
        panel(0.04, 0.012, BLACK).move(y=-0.05, z=0.16)
    )
    kiosk, plane, sentry = telephone_box(), plants.tree("#5cb548"), guard()
    flags = spans.bunting([union_flag(0.17)], 7)
    pavement = paving.pavement("#cfd0d8", ("#e6e6ea",))
    yellow_lines = (paving.line(0.365, 0.011, GOLD) + paving.line(0.34, 0.011, GOLD)).mirror()
    street = District(
        road=paving.plain("#666c86") + paving.flecks(("#5e647e", "#70768f"), 18, 0.03, reach=0.29),
        markings=yellow_lines + paving.dashes(WHITE),
        pavement=pavement,
        crossing=paving.zebra(),
        houses=terraces(),
        lamp=lamp,
        furniture=(kiosk, plane, pillar_box, sentry),
        spans=(flags, spans.pennants((RED, WHITE, NAVY))),
        gate=bridge_gate(),
        emblem=fine(laid(text("LOOK", 0.5, WHITE, 0.28).move(-0.17) + text("LEFT", 0.5, WHITE, 0.28).move(0.17))),
    )
    river = Open(paving.water("#5fb0c8", "#4a88b8") + paving.railing(BLACK), ((furniture.boat(RED), 2, 1.4, 2.4),))
    park = Open(
        paving.lawn("#6cc24e") + paving.patch(-3, 3, 0, 0.42, "#666c86", 0.024),
        ((bus().scale(1.15), 2, 1.08, 1.08), (plane.scale(1.9), 5, 1.7, 2.6)),
    )
    embankment = District(
        road=paving.stones(("#9c9cb0", "#a8a4b4", "#b49c9c", "#9494ac"), "#74748c", 5, 5, 0.06),
        pavement=pavement,
        houses=street.houses[1:4],
        markings=paving.flecks(("#8cc04c", "#d8b848"), 10, 0.012, sides=4)
        + paving.line(0.375, 0.05, "#b8605c").mirror(),
        lamp=furniture.globe_lamp(BLACK),
        furniture=(sentry, furniture.bench("#2c7a50"), kiosk, plants.potted(plants.bush("#3f9a47", RED, 0.07), WHITE)),
        spans=(flags,),
        gate=street.gate,
        left=river,
        right=park,
        emblem=fine(laid(crown(0.22).scale(z=2.4))),
    )
    tower = clock_tower()
    return City(
        Atmosphere("#4a8fdc", "#d9e8f4"),
        street,
        embankment,
        Workshop(
            "#b8523c",
            WHITE,
            houses.pitched(SLATE, WHITE, 0.3) + houses.chimney("#b8523c").move(-0.08).mirror(),
            kiosk.scale(1.1),
            rect,
        ),
        (tower + big_wheel(1.05).move(1.9, 0.6, 0.3), big_wheel() + tower.scale(0.8).move(-2.3, 0.3)),
        skyline.clouds(dark="#c2d2e8"),
        "#8fb8c8",
    )
