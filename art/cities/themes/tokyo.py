"""Tokyo: a canyon of neon signs at dusk, and a shrine path under gates and cherry blossom."""

from kit import Mesh, join
from kit.shapes import cone, slab
from props.parts import disc

from .. import furniture, houses, paving, plants, skyline, spans
from ..city import Atmosphere, City, District, Open, Workshop
from ..detail import coarse, fine
from ..forms import GAP, block, glowing, layered, panel, pool, post, rect, stroke, symmetric, tapered, turned

RED, PINK, CYAN, YELLOW, WHITE, INK, SLATE = "#f03c30", "#ff4fa8", "#2ce0f4", "#ffe23c", "#fff8f0", "#262244", "#4c5888"
BLOSSOM, WOOD, PAPER = "#ffb4d4", "#74442f", ("#ffd89c", "#fff6dc")

# The pen strokes of each character, on a grid from 0 to 8.
_STROKES = {
    "ラ": ("2767", "1575 756230"),
    "ー": ("4840",),
    "メ": ("685310", "2571"),
    "ン": ("1736", "114276"),
    "カ": ("1676 767150", "483310"),
    "オ": ("0686", "5850 5030", "5611"),
    "ケ": ("3814", "2686", "665230"),
    "ス": ("1777 775310", "5380"),
    "シ": ("1837", "0524", "105286"),
    "ホ": ("0686", "4840", "2401", "6481"),
    "テ": ("2767", "0585", "454220"),
    "ル": ("272300", "5750 5083"),
    "東": ("0787", "2565 6563 6323 2325", "2464", "4840", "4300", "4380"),
    "京": ("4847", "0787", "2565 6563 6323 2325", "4340", "2210", "6270"),
}


def characters(word):
    """Meshes one unit high."""

    def line(digits):
        return stroke(
            [(int(x) / 8 - 0.5, int(z) / 8 - 0.5) for x, z in zip(digits[::2], digits[1::2])],
            0.11 if word == "東京" else 0.15,
            WHITE,
        )

    return [join(line(digits) for pen in _STROKES[character] for digits in pen.split()) for character in word]


def paper_lantern(colour):
    shell = turned([(0.02, -0.11), (0.045, -0.085), (0.045, -0.035), (0.02, -0.01)], colour, 6).gradient(
        "#ffd080", colour
    )
    return fine(glowing(shell), post(0.021, 0.012, INK).move(z=-0.012)) + coarse(
        glowing(disc(0.05, colour, 6)).move(z=-0.06)
    )


def vending_machine(colour):
    cans = join(
        panel(0.018, 0.035, (RED, CYAN, YELLOW, "#4cd060")[(i + j) % 4]).move(0.028 * i - 0.042, z=0.15 + 0.055 * j)
        for i in range(4)
        for j in range(2)
    )
    face = layered(panel(0.125, 0.125, "#e8faff").move(z=0.135) + panel(0.09, 0.03, INK).move(z=0.04), fine(cans))
    return block(0.15, 0.12, 0.29, colour) + glowing(face).move(y=-0.06) + pool(0.5, CYAN, 0.4)


def torii():
    beam = slab(symmetric([(0.7, 0), (0.8, 0.07), (0.4, 0.05), (0, 0.045)]), 0.08, RED)
    cap = slab(
        symmetric([(0.001, 0.045), (0.4, 0.05), (0.82, 0.07), (0.86, 0.125), (0.4, 0.09), (0, 0.085)]), 0.12, INK
    )
    pillar = post(0.042, 1.2, RED, 6) + post(0.052, 0.13, INK, 6)
    return (
        pillar.move(0.52).mirror()
        + (beam + cap).move(z=1.19)
        + block(1.36, 0.04, 0.055, RED, "").move(z=1.02)
        + block(0.08, 0.05, 0.13, YELLOW).move(z=1.07)
    )


def pagoda(storeys):
    def storey(half):
        glow = houses.pane(rect(half * 0.9, 0.11), PAPER).move(y=-half - GAP, z=0.04).around(4)
        return (
            block(2 * half, 2 * half, 0.26, RED, "-z +z")
            + glow
            + houses.swept_roof(half * 1.9, 0.17, SLATE, "#a83428").move(z=0.19)
        )

    return join(storey(0.19 - 0.022 * i).move(z=0.27 * i) for i in range(storeys)) + cone(0.02, 0.32, YELLOW, 4).move(
        z=0.27 * storeys
    )


def neon_block(wall, floors, word, ink, board, glass):
    window = houses.window(INK, glass, width=0.34, height=0.15)
    signs = houses.blade_sign(characters(word), ink, board, 0.5)
    light_box = houses.hanging_sign(disc(0.04, board, 8), ink, [(x, z - 0.06) for x, z in rect(0.13, 0.12)], 0.56, -0.2)
    band = glowing(block(1.02, 0.92, 0.018, board, "-z +z")).move(y=0.45, z=0.265)
    front = houses.shop(INK, PAPER, board) + houses.awning((board, WHITE), reach=0.12, stripes=5)
    plant = houses.cornice(INK, 0.03, 0.02) + block(0.3, 0.3, 0.14, "#9ca0c8").move(0.1, 0.3)
    return houses.house(wall, INK, floors, window, front, plant, band, signs + light_box, bays=2)


def tea_house(wall):
    screen = houses.window(WOOD, PAPER, width=0.2, height=0.2)
    roof = houses.swept_roof(0.66, 0.4, SLATE, WOOD).move(y=0.42, z=-0.02)
    return houses.house(
        wall,
        WOOD,
        0,
        screen,
        houses.doorway(RED, WOOD, screen, rect),
        roof,
        extra=paper_lantern(RED).move(0.42, -0.13, 0.42).mirror(),
    )


def lattice_tower():
    profile = [(0.7, 0), (0.42, 0.9), (0.26, 1.6), (0.17, 2.2), (0.12, 2.7), (0.07, 3.2), (0.04, 3.6), (0, 4.3)]
    bands = join(tapered(pair, ("#ff5a30", WHITE)[i % 2]) for i, pair in enumerate(zip(profile, profile[1:])))
    return (bands + block(0.62, 0.62, 0.2, WHITE).move(z=2) + block(0.28, 0.28, 0.13, WHITE).move(z=3.15)).rotate(z=30)


def describe():
    cherry = plants.tree(BLOSSOM, "#5c3c40")
    lanterns = spans.strung([paper_lantern(RED), paper_lantern(WHITE)], 9)
    name = join(mark.scale(0.17).move(x) for mark, x in zip(characters("東京"), (-0.24, 0.24))) + disc(0.085, RED, 12)
    board = block(0.84, 0.04, 0.27, PINK, "").move(z=-0.135) + layered(panel(0.79, 0.22, INK).move(z=-0.11), name).move(
        y=-0.02
    )
    lamp = furniture.globe_lamp("#8c94b8", 0.55) + pool(0.62, PINK, 0.5)
    cool, warm = ("#48a8f0", "#c4f8ff"), ("#f078b8", "#ffe8c0")
    downtown = District(
        road=paving.plain("#4c4c7c") + paving.flecks(("#464674", "#545488", BLOSSOM), 24, 0.012),
        pavement=paving.pavement("#a8a4cc", ("#d8d4ec",)),
        markings=paving.dashes(WHITE) + paving.line(0.34, 0.016, WHITE).mirror(),
        lamp=lamp,
        crossing=paving.zebra(),
        houses=[
            neon_block("#7c78c0", 3, "ラーメン", WHITE, RED, warm),
            neon_block("#d8d0e8", 2, "カラオケ", INK, CYAN, cool),
            neon_block("#5870b0", 1, "スシ", INK, YELLOW, warm),
            neon_block("#b080b8", 2, "ホテル", WHITE, PINK, cool),
            neon_block("#68a0b8", 2, "東京", WHITE, "#8c4cf0", warm),
        ],
        furniture=(vending_machine(RED), cherry, vending_machine("#3c78f0")),
        spans=(lanterns, Mesh()),
        gate=spans.gateway(glowing(post(0.025, 1.3, CYAN, 5)), glowing(board)),
        emblem=paving.zebra().scale(y=2),
    )
    stone = "#b4b4c8"
    stone_lantern = (
        tapered([(0.05, 0), (0.022, 0.04), (0.022, 0.15), (0.05, 0.17)], stone)
        + glowing(block(0.06, 0.06, 0.06, "#ffe4a0")).move(z=0.17)
        + tapered([(0, 0.23), (0.075, 0.23), (0.015, 0.28), (0, 0.32)], stone)
        + furniture.lamplight(furniture.WARM, 0.2, 0.1)
    )
    moss, fence = paving.lawn("#58a870"), paving.railing(RED, 0.12, 12, 0.014)
    shrine = District(
        road=paving.stones(("#a8a4c0", "#b4b0c8", "#9c9cbc"), "#74749c", 3, 4, 0.1),
        markings=paving.flecks((BLOSSOM, "#ffe0ee"), 30, 0.011),
        pavement=paving.pavement("#d4cce0", ("#8c8cac",)),
        houses=[tea_house(WHITE), tea_house("#e8cca0"), tea_house("#f0dcdc")],
        lamp=stone_lantern,
        furniture=(cherry, plants.bush("#48a060", PINK, 0.08)),
        spans=(torii(),),
        gate=torii().scale(1.2, x=0.9),
        left=Open(moss + fence, ((pagoda(4), 1, 1.3, 1.5), (cherry.scale(1.8), 5, 1.8, 2.6))),
        right=Open(moss + fence, ((cherry.scale(1.8), 4, 1.25, 1.7), (cherry.scale(1.8), 3, 2.2, 2.6))),
    )
    fuji = skyline.mountain(4.6, 3.5, "#5c64c4", "#fff4fa", 0.07).move(y=1.3)
    sun = glowing(disc(1.05, RED, 24).gradient("#ff7860", "#ff4058")).move(-0.9, 2.35, 3.7)
    return City(
        Atmosphere("#34309c", "#f8a8c8", sun="#4c4038", sky="#ccc8e8", ground="#b8a4c4"),
        downtown,
        shrine,
        Workshop(
            "#f0e4d4", RED, houses.swept_roof(0.6, 0.42, SLATE, RED).move(y=0.42, z=0.02), cherry.scale(0.7), rect
        ),
        (fuji + sun + lattice_tower().scale(0.85).move(1.4, -0.5), fuji + sun + pagoda(5).scale(2).move(-1.4, -0.5)),
        skyline.stars(30),
        "#7c9c98",
    )
