"""Brazil: carnival on a hillside of stacked, painted houses, and the wave-patterned beach promenade."""

from math import sin, tau

from kit import join
from kit.shapes import slab
from props.parts import decal, disc

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine, simplified
from ..forms import ball, block, glowing, gored, layered, panel, rect, ribbon, rosette, stroke, symmetric, turned

GREEN, YELLOW, BLUE, PINK, ORANGE, PURPLE, WHITE = (
    "#12a850",
    "#ffdc22",
    "#1f6fe0",
    "#ff4f9a",
    "#ff8a2a",
    "#9a4fe0",
    "#fffaf0",
)
CARNIVAL = (PINK, YELLOW, "#22ccd4", ORANGE, PURPLE, "#7fe03c")
SAND = "#fbe2a4"


def flag(width):
    diamond = decal([(0, -0.28), (0.43, 0), (0, 0.28), (-0.43, 0)], YELLOW)
    return layered(*(mesh.scale(width) for mesh in (panel(1, 0.68, GREEN).move(z=-0.34), diamond, disc(0.16, BLUE, 8))))


def plumes(radius, count, sweep):
    """A fan of carnival feathers."""
    outline = symmetric([(0, 0), (0.13, 0.62), (0.09, 0.88), (0, 1)])
    feathers = (
        decal(outline, CARNIVAL[i % 6])
        .shaded(0.8, 1.1)
        .scale(radius)
        .rotate(y=sweep * (i / (count - 1) - 0.5))
        .move(y=0.002 * i)
        for i in range(count)
    )
    return glowing(feathers, disc(radius * 0.2, YELLOW, 8).move(y=-0.006)).two_sided()


def football():
    patches = join(
        disc(0.02, "#26283a", 5).move(y=-0.056).rotate(x=tilt, z=turn)
        for tilt, turn in ((-10, 0), (-20, 65), (-20, -65), (-70, 0))
    )
    return fine(ball(0.058, WHITE, 8, 4), patches).move(z=0.056)


def stacked_house(colours, front):
    """Each storey is a box of its own, set back and aside from the one below."""
    window = houses.window(WHITE, height=0.16, shutters=colours[-1])
    slab_roof = houses.cornice(WHITE, 0.025, 0.05)
    ground = houses.house(colours[0], WHITE, 1, window, front, slab_roof, bays=2, base=colours[1])
    room = (
        block(0.62, 0.6, 0.3, colours[2])
        + simplified(window).move(y=-0.3, z=0.07).around(4)
        + block(0.72, 0.72, 0.025, "#d4552e", "").move(z=0.3)
    )
    tank = turned([(0.07, 0), (0.085, 0.11), (0, 0.135)], BLUE, 6)
    return ground + room.move(0.15, 0.42, 0.76) + tank.move(-0.34, 0.15, 0.76)


def waves():
    """Bands of dark stone that snake along a pale promenade."""

    def band(x, steps):
        sway = [(0.05 * sin(2 * tau * i / steps), paving.STRETCH * (i / steps - 0.5)) for i in range(steps + 1)]
        return ribbon(
            [[(x + dx + edge, y, paving.PAINT - 0.0005) for edge in (-0.045, 0.045)] for dx, y in sway], "#7c84a0"
        )

    return paving.plain("#d4d0cc", 0.92) + join(fine(band(x, 28)) + coarse(band(x, 8)) for x in (-0.3, -0.1, 0.1, 0.3))


def peak(radius, height):
    profile = [
        (radius, 0),
        (radius * 0.66, height * 0.42),
        (radius * 0.44, height * 0.78),
        (radius * 0.24, height * 0.95),
        (0, height),
    ]
    return turned(profile, GREEN, 10).gradient("#149858", "#6cc070").scale(y=0.7 / radius)


def statue_on_its_mountain():
    robe = symmetric([(0.17, 0), (0.12, 0.72), (0.42, 0.8), (0.62, 0.88), (0.62, 0.95), (0.06, 1), (0, 1)])
    figure = (
        slab(robe, 0.1, WHITE)
        + disc(0.095, WHITE).move(y=-0.06, z=1.07)
        + block(0.42, 0.3, 0.14, "#d8d4cc").move(z=-0.12)
    )
    return (
        peak(1.7, 2.5)
        + glowing(figure.gradient("#c8d4e0", WHITE, "x")).scale(1.3).move(y=-0.2, z=2.5)
        + peak(1.6, 1.9).move(-2, 0.5)
        + peak(1.3, 2.2).move(2.3, 0.5)
    )


def sugar_loaf():
    cable = stroke([(-1.7, 2), (-0.4, 2.45), (0.9, 3.3)], 0.025, "#3a4058") + panel(0.34, 0.24, "#e4262e").move(
        -0.4, z=2.12
    )
    return (
        peak(1.6, 3.4).gradient("#149858", "#a8987c").move(1) + peak(1.6, 2.1).move(-1.7) + glowing(cable).move(y=-0.8)
    )


def describe():
    palm = plants.palm()
    lamp = furniture.globe_lamp(GREEN, 0.5) + plumes(0.13, 5, 130).move(y=0.02, z=0.56)
    drum = gored([(0.045, 0), (0.065, 0.17)], (GREEN, YELLOW)) + turned(
        [(0.068, 0.16), (0.068, 0.18), (0, 0.18)], WHITE
    )
    fruit = furniture.cart(YELLOW, (GREEN, YELLOW), (ORANGE, "#7fe03c", PINK))
    flags = spans.bunting([flag(0.17).move(z=-0.058)], 7)
    home = houses.doorway(BLUE, WHITE, houses.window(WHITE), rect)

    def bar(colour, sign):
        return houses.shop(colour) + houses.awning((colour, WHITE)) + sign

    gate = spans.gateway(
        gored([(0.06, 0.2 * i) for i in range(7)], (GREEN, YELLOW), 6, 40), spans.name_board("CARNAVAL", YELLOW, PURPLE)
    ) + plumes(0.62, 11, 160).move(y=0.04, z=1.14)
    hillside = District(
        road=paving.stones(("#8c8ca4", "#9896ac", "#8484a0"), "#6c6c88", 6, 6, 0.2),
        markings=paving.flecks(CARNIVAL, 30, 0.009, sides=4),
        pavement=paving.pavement("#f4e4c4", (GREEN, YELLOW)),
        lamp=lamp,
        furniture=(palm, drum + football().move(y=-0.16), fruit, plants.potted(plants.bush(GREEN, PINK), BLUE)),
        crossing=paving.zebra(),
        houses=[
            stacked_house((YELLOW, GREEN, PINK), bar(GREEN, houses.name_sign("SAMBA", YELLOW, PINK))),
            stacked_house(("#22ccd4", ORANGE, YELLOW), home),
            stacked_house((PINK, BLUE, "#7fe03c"), bar(ORANGE, houses.hanging_sign(flag(0.14), GREEN))),
            stacked_house((ORANGE, PURPLE, "#22ccd4"), home),
        ],
        spans=(flags, spans.pennants(CARNIVAL)),
        gate=gate,
        emblem=rosette((GREEN, YELLOW, BLUE, WHITE)),
    )
    shades = [furniture.parasol(colours, 0.3, 0.2) for colours in ((PINK, WHITE), (YELLOW, GREEN))]
    beach = Open(
        paving.water("#3fe0d4", "#149ce0", SAND),
        ((shades[0], 2, 1.05, 1.3), (shades[1], 3, 1.05, 1.3), (furniture.boat(WHITE, YELLOW), 1, 2.2, 2.6)),
    )
    thatch = turned([(0.62, -0.02), (0.25, 0.2), (0, 0.4)], "#e0b060").shaded(0.8, 1.1).move(y=0.3)
    jungle = plants.bush("#1fa050", None, 0.5).move(y=1)
    promenade = District(
        road=waves(),
        pavement=paving.pavement(SAND, (WHITE,)),
        lamp=palm,
        furniture=(fruit, football(), furniture.cafe_table((GREEN, YELLOW))),
        houses=[houses.stall("#c98a4b", (colour, WHITE), CARNIVAL, roof=thatch) + jungle for colour in (GREEN, PINK)]
        + [hillside.houses[1]],
        spans=(flags,),
        gate=gate,
        right=beach,
    )
    return City(
        Atmosphere("#128ce8", "#c8f4f0"),
        hillside,
        promenade,
        Workshop(
            YELLOW, GREEN, houses.cornice(GREEN) + plumes(0.52, 11, 160).scale(x=0.8).move(y=0.05), drum.scale(1.3)
        ),
        (statue_on_its_mountain(), sugar_loaf()),
        skyline.clouds(),
        "#149ce0",
    )
