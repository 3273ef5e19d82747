"""Halloween: a crooked town under a huge moon, and the path through its graveyard."""

from kit import Mesh, join
from kit.shapes import circle, cone, slab
from props.parts import decal, disc, row

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import (
    GAP,
    arch,
    ball,
    block,
    glowing,
    gored,
    halo,
    laid,
    ogee,
    pool,
    post,
    stroke,
    symmetric,
    text,
    turned,
)

ORANGE, SLIME, PURPLE, INK, BONE, FLAME, STONE = (
    "#ff8420",
    "#8cf040",
    "#9c54e8",
    "#241838",
    "#f4f0e4",
    "#ffe860",
    "#9c9cbc",
)
EERIE = ("#48c838", "#e4ff8c")
BAT = symmetric(
    [
        (0, -0.35),
        (0.2, -0.1),
        (0.42, -0.25),
        (0.6, -0.02),
        (1, -0.1),
        (0.62, 0.42),
        (0.16, 0.16),
        (0.13, 0.42),
        (0, 0.26),
    ]
)


def pumpkin(radius):
    profile = [(0.5, 0), (0.95, 0.35), (1, 0.85), (0.65, 1.35), (0, 1.3)]
    eye = decal([(0.15, 0.82), (0.55, 0.82), (0.38, 1.12)], FLAME)
    grin = decal(symmetric([(0, 0.3), (0.35, 0.36), (0.6, 0.68), (0.3, 0.56), (0.17, 0.66), (0, 0.54)]), FLAME)
    near = gored(profile, (ORANGE, "#ec6a14"), 10) + post(0.13, 0.4, "#4c8c34").move(z=1.25)
    return (
        fine(near) + coarse(ball((1, 1, 0.75), ORANGE, 5, 3).move(z=0.7)) + glowing(eye.mirror(), grin).move(y=-0.98)
    ).scale(radius)


def ghost():
    sheet = turned([(0.075, 0), (0.058, 0.08), (0.055, 0.15), (0.035, 0.19), (0, 0.2)], BONE, 7).gradient(
        "#a8c8f0", "#ffffff"
    )
    face = row(disc(0.011, INK, 5).scale(z=1.5), 2, 0.04).move(z=0.145) + disc(0.013, INK, 6).move(z=0.1)
    arms = decal([(0.04, 0.07), (0.11, 0.14), (0.04, 0.13)], "#e8f0ff").mirror()
    return glowing(sheet, arms, face.move(y=-0.06)).move(z=0.17) + fine(halo(0.18, "#c8e4ff", 0.4).move(y=0.08, z=0.28))


def cobweb(radius):
    """A quarter, hanging from its corner."""
    spokes = join(stroke([(0, 0), (radius, 0)], 0.007, BONE).rotate(y=30 * i) for i in range(4))
    threads = join(
        stroke([(radius * share, 0), (radius * share * 0.866, -radius * share / 2)], 0.006, BONE).rotate(y=30 * i)
        for i in range(3)
        for share in (0.4, 0.65, 0.9)
    )
    return fine(glowing(spokes, threads).two_sided())


def crooked_house(wall, floors, glass, lean, turret):
    window = houses.window(INK, glass, ogee, 0.15, 0.21)
    roof = houses.gabled(wall, "#443068", INK, houses.pane(circle(0.07, 8), glass).move(y=-GAP, z=0.14), 0.6)
    spire = (
        post(0.14, 0.45, wall, 6)
        + houses.pane(ogee(0.08, 0.16), glass).move(y=-0.125, z=0.2).around(6)
        + cone(0.2, 0.5, "#c8501c", 6).move(z=0.45)
    )
    extra = (
        spire.move(0.36, 0, 0.3 + 0.3 * floors) if turret else houses.hanging_sign(decal(BAT, INK).scale(0.075), ORANGE)
    )
    upright = houses.house(
        wall, INK, floors, window, houses.doorway(ORANGE, INK, window, ogee), roof, extra=extra, bays=2
    )
    return upright.deform(lambda p: (p.x + lean * p.z * 0.5, p.y - abs(lean) * p.z, p.z))


def crypt(wall):
    roof = houses.gabled(wall, "#585480", STONE, decal(BAT, INK).scale(0.14).move(y=-GAP, z=0.06), 0.3)
    return houses.house(wall, STONE, 0, Mesh(), houses.arcade(STONE, EERIE, ogee), roof)


def castle():
    def tower(x, radius, height):
        lit = glowing(decal(ogee(0.11, 0.24), FLAME).move(y=-radius - 0.02, z=height - 0.4 - 0.5 * i) for i in range(2))
        return (
            (post(radius, height, INK, 6) + cone(radius * 1.45, radius * 3.4, INK, 6).move(z=height) + lit)
            .rotate(y=x * 3)
            .move(x)
        )

    keep = (
        tower(0, 0.27, 2.9)
        + tower(-0.6, 0.2, 2.3)
        + tower(0.62, 0.18, 2.5)
        + tower(1.1, 0.16, 1.8)
        + tower(-1.1, 0.15, 1.7)
        + block(2.2, 0.2, 1.6, INK)
    )
    return keep + skyline.mountain(3, 1.4, "#382458", crater=0.35).move(y=0.3)


def describe():
    lantern = pumpkin(0.095) + pool(0.55, ORANGE, 0.55)
    stack = lantern + pumpkin(0.066).rotate(y=8).move(z=0.125)
    lamp = furniture.street_lamp(INK, 0.56, "#c8ff70") + furniture.lamplight(SLIME, 0.6)
    spook, tree = ghost(), plants.bare_tree("#382848")
    cauldron = (
        turned([(0.04, 0), (0.085, 0.06), (0.065, 0.13), (0.08, 0.14)], INK)
        + glowing(turned([(0.075, 0.135), (0, 0.165)], SLIME))
        + furniture.lamplight(SLIME, 0.19, 0.12)
    )
    bats = spans.strung(
        [
            glowing(decal(BAT, INK).scale(0.1).move(z=-0.04)).two_sided(),
            glowing(decal(spans.PENNANT, ORANGE)).two_sided(),
        ],
        9,
    )
    webs = spans.fairy_lights((ORANGE, PURPLE, SLIME)) + cobweb(0.36).move(-spans.REACH, z=spans.HEIGHT - 0.05).mirror()

    def gate(words):
        pier = block(0.17, 0.17, 1.1, "#6c6490").shaded(0.7) + pumpkin(0.14).move(z=1.1)
        return spans.gateway(pier, spans.name_board(words, SLIME, INK, 0.8)) + cobweb(0.2).move(-0.49, z=1.13).mirror()

    leaves = paving.flecks((ORANGE, "#c8501c", "#e8b030"), 14, 0.014, sides=4)
    town = District(
        road=paving.stones(("#645488", "#6c5c94", "#5a4c80"), "#382c58", 6, 6, 0.3, gap=0.008),
        markings=leaves,
        pavement=paving.pavement("#8878a8", ("#a898c4", "#74649c")),
        houses=[
            crooked_house("#9c6cd4", 1, houses.LAMPLIGHT, 0.1, False),
            crooked_house("#58a8a0", 1, houses.LAMPLIGHT, -0.12, True),
            crooked_house("#d07c50", 1, EERIE, 0.14, False),
            crooked_house("#7c7cd0", 2, EERIE, -0.07, True),
        ],
        lamp=lamp,
        furniture=(stack, spook, lantern, cauldron),
        spans=(bats, webs),
        gate=gate("TRICK OR TREAT"),
        emblem=fine(laid(glowing(decal(BAT, ORANGE)).scale(0.28, z=2.2))),
    )
    headstone = (
        slab(arch(0.15, 0.22), 0.04, STONE).shaded(0.7, 1.1) + fine(text("RIP", 0.045, INK).move(y=-0.02 - GAP, z=0.13))
    ).rotate(y=6)
    cross = (block(0.04, 0.035, 0.3, STONE) + block(0.16, 0.034, 0.04, STONE, "").move(z=0.19)).rotate(y=-8)
    yard = Open(
        paving.lawn("#3c6c64", "#384868") + paving.railing(INK, 0.17, 30, 0.008),
        (
            (headstone.scale(1.3), 3, 1.05, 1.6),
            (cross.scale(1.3), 3, 1.05, 1.9),
            (tree.scale(1.9), 3, 1.4, 2.5),
            (crypt("#74709c").scale(0.9), 1, 2, 2.4),
        ),
    )
    graveyard = District(
        road=paving.stones(("#6c7c98", "#7884a0", "#687090"), "#34504c", 4, 4, 0.32, gap=0.018),
        markings=leaves,
        pavement=paving.pavement("#48786c", ("#7c7c9c",)),
        houses=[crypt("#74709c"), crypt("#647c90"), town.houses[1]],
        lamp=lantern,
        furniture=(headstone, spook, tree, lamp),
        spans=(bats, Mesh(), Mesh()),
        gate=gate("BEWARE"),
        left=yard,
        right=yard,
    )
    craters = glowing(
        disc(size, "#f8d078", 8).move(x, -0.03, z)
        for size, x, z in ((0.25, -0.8, 0.6), (0.16, 0.9, 0.4), (0.12, 0.45, 1.05))
    )
    flock = glowing(
        decal(BAT, INK).scale(size).rotate(y=x * 14).move(x, -0.2, z)
        for size, x, z in ((0.3, -1, 0.9), (0.22, 1.1, 0.8), (0.2, 1.9, 1.2), (0.17, -2, 0.3))
    )
    moon = skyline.in_sky(skyline.orb(1.55, "#ffb850", "#fff6c0") + craters + flock, 0, 10)
    return City(
        Atmosphere("#180c40", "#7c44a8", sun="#484038", sky="#c4bce0", ground="#b09cb0"),
        town,
        graveyard,
        Workshop(
            "#8458b8",
            INK,
            houses.gabled("#6868b0", "#443068", INK, decal(BAT, INK).scale(0.17).move(y=-GAP, z=0.2), 0.55),
            stack.scale(1.3),
            ogee,
        ),
        (castle(), plants.bare_tree(INK).scale(4.6, x=1.6, y=0.3) + skyline.mountain(3, 1.4, "#382458", crater=0.2)),
        skyline.stars() + moon,
        "#384868",
    )
