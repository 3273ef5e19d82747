"""India: a rose-pink bazaar hung with marigolds, and the water garden before the white mausoleum."""

from kit import Mesh, join
from kit.shapes import cone, tube
from props.parts import decal, disc, wheel

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import GAP, archway, ball, block, glowing, ogee, onion, panel, post, rect, rosette, stroke, tapered, turned

ROSE, SAFFRON, MARIGOLD, MAGENTA, PEACOCK, INDIGO, GREEN = (
    "#f58c7c",
    "#ff9420",
    "#ffcc24",
    "#e42c8c",
    "#10a8b0",
    "#5c8ce8",
    "#1c9c4c",
)
MARBLE, SANDSTONE, SHADE = "#fffaf2", "#cc5c44", ("#5c2848", "#a8506c")
POWDERS = (MAGENTA, MARIGOLD, PEACOCK, SAFFRON, "#8c4ce0")


def elephant():
    hide = "#9c9cb8"
    body = ball((0.1, 0.15, 0.1), hide, 6, 4).move(z=0.2) + post(0.034, 0.16, hide, 5).move(
        0.055, 0.08
    ).mirror().mirror("y")
    head = (
        ball(0.075, hide, 6, 4).move(y=-0.16, z=0.26)
        + disc(0.065, "#c8a8c0", 6).scale(z=1.2).two_sided().move(0.1, -0.13, 0.26).mirror()
    )
    trunk = tube(
        [(0, -0.21, 0.25), (0, -0.26, 0.15), (0, -0.3, 0.13), (0, -0.33, 0.19)],
        [0.034, 0.023, 0.018, 0.014],
        hide,
        4,
        False,
    )
    face = (tusk() + disc(0.008, "#26283a", 4).move(0.038, -0.228, 0.275)).mirror() + decal(
        [(0, -0.04), (0.04, 0.02), (-0.04, 0.02)], MARIGOLD
    ).rotate(x=-30).move(y=-0.222, z=0.315)
    saddle = tapered([(0.102, 0.16), (0.09, 0.28), (0, 0.31)], MAGENTA).scale(y=0.8) + houses.pavilion(
        MARIGOLD, MAGENTA, 0.07, 0.09
    ).move(z=0.29)
    return fine(body, head, trunk, face, saddle) + coarse(
        block(0.16, 0.3, 0.28, hide), cone(0.1, 0.2, MAGENTA, 4, False).move(z=0.28)
    )


def tusk():
    return cone(0.01, 0.07, MARBLE, 3, False).rotate(x=115).move(0.038, -0.2, 0.22)


def rickshaw():
    body = tapered([(0.075, 0.03), (0.08, 0.13)], GREEN).scale(y=1.6) + tapered(
        [(0.08, 0.13), (0.074, 0.23), (0.05, 0.255), (0, 0.26)], MARIGOLD
    ).scale(y=1.6)
    glass = (
        houses.pane(rect(0.12, 0.075), houses.DAYLIGHT).move(y=-0.13, z=0.14)
        + houses.pane(rect(0.16, 0.085), SHADE).move(y=-0.082, z=0.13).rotate(z=90).mirror()
    )
    tyre = wheel(0.032, 0.022, sides=6).move(z=0.032)
    return (
        body
        + glass
        + fine(
            tyre.move(y=-0.12), tyre.move(0.075, 0.07).mirror(), glowing(disc(0.016, MARBLE, 6)).move(y=-0.13, z=0.095)
        )
    )


def marigolds():
    def tassel(length):
        flowers = glowing(disc(0.02, (SAFFRON, MARIGOLD)[i % 2], 5).move(z=-0.034 * i) for i in range(1, length))
        return fine(flowers) + coarse(glowing(panel(0.03, 0.034 * length, MARIGOLD)).move(z=-0.034 * length))

    return spans.strung([tassel(2), tassel(4)], 13, colour=SAFFRON, width=0.026)


def haveli(wall, floors, front, extra=Mesh()):
    window = houses.window(MARBLE, SHADE, ogee, 0.12)
    hood = houses.bulb(0.25, 0.24, MARBLE).scale(y=0.6).move(y=-0.04, z=houses.GROUND_FLOOR + floors * houses.STOREY)
    roof = houses.cornice(MARBLE, 0.025, 0.09) + houses.pavilion(wall, MARBLE, 0.13, 0.17).move(0.38, 0.08, 0.02)
    return houses.house(
        wall,
        MARBLE,
        floors,
        window,
        front,
        roof,
        houses.oriel(wall, MARBLE, SHADE, ogee, 0.36, 0.16),
        hood + extra,
        bays=2,
    )


def mausoleum():
    recess = "#b4a4c8"
    wings = join(decal(ogee(0.3, 0.45), recess).move(x, -0.52, z) for x in (0.72, 1.1) for z in (0.75, 1.3))
    portal = block(0.95, 0.2, 2.1, MARBLE).move(y=-0.5) + decal(ogee(0.62, 1.25), recess).move(y=-0.62, z=0.65)
    dome = (
        post(0.55, 2.25, MARBLE, 12)
        + turned(onion(0.78, 1.65), MARBLE, 14).move(z=2.2)
        + cone(0.04, 0.5, MARIGOLD, 4).move(z=3.7)
    )
    kiosk = houses.pavilion(MARBLE, MARBLE, 0.32, 0.25).move(0.98, -0.3, 1.9)
    minaret = (
        turned([(0.14, 0), (0.09, 2.5)], MARBLE)
        + join(post(0.17, 0.06, recess, 8).move(z=z) for z in (1.2, 1.85, 2.45))
        + houses.pavilion(MARBLE, MARBLE, 0.16, 0.16).move(z=2.5)
    )
    return block(2.7, 1, 1.9, MARBLE) + portal + dome + (wings + kiosk + minaret.move(1.95, -0.4)).mirror()


def kites():
    def kite(colour):
        sail = decal([(0, -0.24), (0.18, 0.03), (0, 0.2)], colour) + decal(
            [(0, -0.24), (0, 0.2), (-0.18, 0.03)], MARBLE
        )
        return glowing(sail, stroke([(0, -0.24), (0.06, -0.4), (-0.04, -0.55), (0.05, -0.72)], 0.025, colour)).move(
            y=-0.3
        )

    places = ((-6.5, 13.5), (6, 14.5), (9.5, 11.5), (-11, 10.5))
    return join(
        skyline.in_sky(kite(colour).rotate(y=bearing * 3), bearing, elevation)
        for colour, (bearing, elevation) in zip(POWDERS, places)
    )


def describe():
    jumbo, garland = elephant(), marigolds()
    parasol = furniture.parasol((MAGENTA, MARIGOLD), 0.5, 0.12)
    arches = houses.arcade(MARBLE, SHADE, ogee)

    def shop(colours):
        return houses.shop(colours[0], houses.LAMPLIGHT) + houses.awning(colours)

    gate = (
        archway(1.55, 1.5, ogee(0.92, 1.42), 0.2, SANDSTONE, MARBLE)
        + houses.pavilion(SANDSTONE, MARBLE, 0.17).move(0.6, z=1.5).mirror()
    )
    gate += join(decal(ogee(0.13, 0.26), MARBLE).move(0.6, -0.1 - 3 * GAP, z) for z in (0.25, 0.65, 1.05)).mirror()
    rangoli = rosette((MAGENTA, MARIGOLD, PEACOCK, MARBLE))
    bazaar = District(
        road=paving.stones(("#a8848c", "#b08e92", "#a07c88"), "#84606c", 6, 6, 0),
        markings=paving.flecks((SAFFRON, MARIGOLD, MAGENTA), 20, 0.01),
        pavement=paving.pavement("#f4cca4", (MARBLE, SANDSTONE)),
        lamp=furniture.street_lamp("#7c3c50") + furniture.banner(MAGENTA, disc(0.028, MARIGOLD, 8)),
        crossing=paving.zebra(),
        houses=[
            haveli(ROSE, 1, arches),
            haveli(INDIGO, 1, shop((SAFFRON, MARBLE)), houses.name_sign("CHAI", MARBLE, GREEN)),
            haveli("#f8b84c", 0, arches),
            haveli("#f0709c", 1, shop((PEACOCK, MARIGOLD))),
            haveli(ROSE, 1, shop((MAGENTA, MARIGOLD))),
        ],
        furniture=(rickshaw(), furniture.cart(PEACOCK, (MAGENTA, MARIGOLD), POWDERS), jumbo, parasol),
        spans=(garland, spans.pennants(POWDERS)),
        gate=gate,
        emblem=rangoli,
    )
    lotus = fine(
        turned([(0.07, 0), (0, 0.002)], GREEN, 6), cone(0.016, 0.06, "#ff9cc8", 3, False).rotate(x=35).around(5)
    )
    canal = (
        paving.lawn("#5cb84c")
        + paving.patch(-3, 3, 0, 0.5, "#48c8dc", 0.023)
        + block(6, 0.05, 0.045, MARBLE).move(y=0.52)
    )
    side = Open(
        canal,
        (
            (lotus.move(z=0.012), 4, 0.98, 1.25),
            (plants.cypress("#208850"), 6, 1.52, 1.52),
            (houses.pavilion(SANDSTONE, MARBLE, 0.36, 0.45), 1, 2, 2.2),
            (plants.tree("#40a848").scale(1.8), 3, 2.3, 2.6),
        ),
    )
    garden = District(
        road=paving.stones(("#dcccd0", "#d4c0c8", "#e0d4d4"), "#b8847c", 5, 6, 0.26, stagger=0),
        pavement=paving.pavement("#dc7c60", (MARBLE,)),
        houses=bazaar.houses[::2],
        lamp=parasol,
        furniture=(jumbo, plants.potted(plants.bush(GREEN, SAFFRON, 0.07), MARBLE), plants.cypress("#208850", 0.55)),
        spans=(garland, Mesh()),
        gate=gate,
        emblem=rangoli,
        left=side,
        right=side,
    )
    roof = houses.cornice(MARBLE, 0.03, 0.09) + (
        turned(onion(0.27, 0.5), MARBLE, 10).move(y=0.25)
        + houses.pavilion(ROSE, MARBLE, 0.11, 0.14).move(0.46, 0.05).mirror()
    ).scale(x=0.77)
    return City(
        Atmosphere("#f86c48", "#ffe0a0", sun="#5e4e38", sky="#d8d0dc"),
        bazaar,
        garden,
        Workshop(ROSE, MARBLE, roof, jumbo.scale(0.9), ogee),
        (mausoleum(),) * 2,
        skyline.clouds("#fff0d0", "#ffb8a0") + kites(),
        "#a8c060",
    )
