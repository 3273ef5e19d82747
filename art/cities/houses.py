"""Houses and their parts. A house is `WIDTH` wide, with its front in the plane y = 0 and the street at y < 0.

The camera sees fronts almost edge on, so whatever should be noticed juts out, and the side walls have windows too.
"""

from kit import Mesh, join, mix, shade
from kit.shapes import circle, cone, polygon, slab
from props.parts import decal, row

from .detail import coarse, fine, simplified
from .forms import (
    GAP,
    arch,
    bead,
    block,
    glowing,
    layered,
    ledge,
    onion,
    panel,
    post,
    rect,
    ribbon,
    ridge,
    spread,
    symmetric,
    tapered,
    text,
    turned,
)

WIDTH, DEPTH = 1.0, 0.9
GROUND_FLOOR, STOREY = 0.44, 0.3
DAYLIGHT = ("#2c4a7c", "#86c3ea")
LAMPLIGHT = ("#ff9f38", "#fff0a8")
IRON = "#2d3047"


def house(wall, trim, floors, window, front, roof, storey=Mesh(), extra=Mesh(), bays=3, base=None):
    """`storey` is repeated on every upper floor, `roof` stands on the walls, and `extra` goes where it is."""
    height = GROUND_FLOOR + floors * STOREY
    lower = block(WIDTH, DEPTH, GROUND_FLOOR, base or wall, "-z +z").shaded(0.74, 0.98)
    upper = block(WIDTH, DEPTH, floors * STOREY, wall, "-z +z").shaded(0.92, 1.04).move(z=GROUND_FLOOR)
    walls = (lower + upper if floors else lower).move(y=DEPTH / 2)
    course = fine(ledge(WIDTH + 0.02, 0.025, 0.025, trim).move(z=GROUND_FLOOR))
    floor = row(window, bays, 0.93 / bays)
    floors_above = join(
        floor.move(z=z + 0.06) + storey.move(z=z) for z in (GROUND_FLOOR + STOREY * i for i in range(floors))
    )
    # Neighbours hide all but the top floor of the other walls.
    flanks = (window + fine(simplified(window)).move(0.44)).rotate(z=90).move(WIDTH / 2, 0.22).mirror()
    rear = simplified(window).rotate(z=180).move(y=DEPTH)
    return walls + course + floors_above + (flanks + rear).move(z=height - 0.24) + front + roof.move(z=height) + extra


# Windows


def pane(outline, glass):
    shaped = glowing(decal(outline, glass[0]).gradient(*glass))
    if len(outline) == 4:
        return shaped
    low, high = shaped.bounds()
    squared = panel(high.x - low.x, (high.z - low.z) * 0.9, glass[0]).gradient(*glass).move(z=low.z)
    return fine(shaped) + coarse(glowing(squared))


def window(frame, glass=DAYLIGHT, shape=rect, width=0.15, height=0.19, shutters=None, hood=False, flowers=None):
    surround = decal(shape(width + 0.044, height + 0.036), frame).move(z=-0.016)
    bars = panel(0.014, height, frame) + (panel(width, 0.011, frame).move(z=height * 0.55) if shape is rect else Mesh())
    parts = [
        layered(fine(surround), pane(shape(width, height), glass), fine(bars)),
        fine(_shelf(width + 0.06, 0.03, 0.018, frame).move(z=-0.006)),
    ]
    if hood:
        parts.append(fine(_shelf(width + 0.07, 0.035, 0.014, frame).move(z=height + 0.04)))
    if shutters:
        parts.append(
            fine(
                panel(0.06, height, shutters).two_sided().move(x=0.03).rotate(z=-32).move(x=width / 2 + 0.012).mirror()
            )
        )
    if flowers:
        parts.append(
            fine(
                _shelf(width + 0.02, 0.05, 0.03, "#3f9a47").move(z=0.025),
                row(cone(0.028, 0.035, flowers, 4, caps=False), 2, width * 0.7).move(y=-0.035, z=0.022),
            )
        )
    return join(parts)


def _shelf(width, depth, height, colour):
    """A wedge under z = 0: four triangles do for a sill."""
    half = width / 2
    points = [
        (-half, 0, 0),
        (-half, -depth, 0),
        (-half, 0, -height * 1.6),
        (half, 0, 0),
        (half, -depth, 0),
        (half, 0, -height * 1.6),
    ]
    return Mesh.of(points, [(0, 2, 1), (3, 4, 5), (1, 2, 5, 4)], colour)


# Ground floors


def door(colour, frame, shape=arch, width=0.17, height=0.29):
    leaf = decal(shape(width, height), colour).shaded(0.8, 1.1)
    return layered(fine(decal(shape(width + 0.06, height + 0.03), frame)), leaf) + fine(
        ledge(width + 0.08, 0.07, 0.04, frame).move(z=0.025)
    )


def shop(colour, glass=DAYLIGHT, trim="#fff4dc"):
    """A projecting shop front with a door, a display window and a fascia."""
    display = pane(rect(0.5, 0.21), glass).move(0.14, z=0.1) + pane(rect(0.14, 0.25), glass).move(-0.28, z=0.05)
    bars = row(panel(0.02, 0.21, trim), 2, 0.17).move(0.14, z=0.1)
    front = ledge(0.9, 0.035, 0.4, colour).move(z=0.2).shaded(0.78) + layered(display, fine(bars)).move(y=-0.035)
    return front + fine(ledge(0.94, 0.06, 0.03, trim).move(z=0.385))


def doorway(colour, frame, side_window, shape=arch):
    """A front door between two windows."""
    return door(colour, frame, shape) + row(side_window, 2, 0.62).move(z=0.14)


def arcade(colour, inside, shape=arch, count=3):
    width = 0.68 / count
    opening = layered(fine(decal(shape(width + 0.05, 0.39), colour)), pane(shape(width, 0.36), inside))
    return row(opening, count, 0.94 / count) + fine(
        row(ledge(0.04, 0.04, 0.26, colour).move(z=0.13), count + 1, 0.94 / count)
    )


def awning(colours, width=0.86, reach=0.2, stripes=5):
    """Striped and scalloped, over a shop."""
    top, hem, half = 0.46, 0.34, width / stripes / 2
    cloth = polygon([(-half, -reach, hem), (half, -reach, hem), (half, 0, top), (-half, 0, top)])
    scallop = decal([(-half, 0), (-half * 0.6, -0.04), (half * 0.6, -0.04), (half, 0)], colours[0]).move(
        y=-reach, z=hem
    )
    striped = join(
        (cloth + scallop).paint(colours[i % len(colours)]).move(x) for i, x in enumerate(spread(stripes, width))
    )
    cheek = polygon([(0, 0, hem - 0.025), (0, 0, top), (0, -reach, hem), (0, -reach, hem - 0.025)], colours[0])
    distant = polygon(
        [(-width / 2, -reach, hem), (width / 2, -reach, hem), (width / 2, 0, top), (-width / 2, 0, top)],
        mix(*colours[:2], 0.4),
    )
    return fine(striped) + coarse(distant) + cheek.two_sided().move(width / 2).mirror()


def hanging_sign(face, colour, outline=None, z=0.58, x=0.46):
    """Sticks out over the pavement, so that its `face` can be read from up and down the street."""
    outline = outline or circle(0.085, 8)
    reach = max(across for across, _ in outline) + 0.035
    board = glowing(decal(outline, colour)).move(y=-0.007).around(2) + fine(
        glowing(face).move(y=-0.007 - GAP).around(2)
    )
    bracket = ledge(0.012, 2 * reach, 0.012, IRON).move(z=max(up for _, up in outline) + 0.008)
    return (board.rotate(z=90).move(y=-reach) + fine(bracket)).move(x, z=z)


def name_sign(words, ink, colour, **placement):
    outline = [(x, z - 0.05) for x, z in rect(0.24, 0.1)]
    return hanging_sign(text(words, 0.055, ink, 0.2), colour, outline, **placement)


def blade_sign(glyphs, ink, colour, z=0.5, x=0.42):
    """A tall lit sign with one glyph below the other; each is a letter or a mesh one unit high."""
    pitch = 0.115
    marks = (text(glyph, 1, ink) if isinstance(glyph, str) else glyph.paint(ink) for glyph in glyphs)
    face = join(mark.scale(0.085).move(z=pitch * (len(glyphs) - i - 0.3)) for i, mark in enumerate(marks))
    return hanging_sign(face, colour, rect(0.14, pitch * (len(glyphs) + 0.4)), z, x)


# Upper floors


def balcony(floor, rail, width=0.9, reach=0.09):
    def fence(length, bars):
        return (
            panel(length, 0.013, rail).move(z=0.08) + row(panel(0.009, 0.08, rail), bars, length / bars)
        ).two_sided()

    ends = fence(reach, 2).rotate(z=90).move(width / 2, -reach / 2).mirror()
    return (ledge(width, reach, 0.022, floor) + fine(fence(width, round(width * 5)).move(y=-reach), ends)).move(z=0.03)


def pilasters(colour, count=4):
    return fine(row(block(0.045, 0.05, STOREY, colour, "-z +z +y"), count, 0.93 / (count - 1)))


def timbers(colour):
    frame = row(panel(0.035, STOREY, colour), 3, 0.48).move(y=-GAP / 2)
    flank = (row(panel(0.035, STOREY, colour), 2, 0.42) + panel(0.46, 0.03, colour)).move(y=-WIDTH / 2 - GAP / 2)
    return fine(
        frame, flank.rotate(z=90).move(y=0.225).mirror(), _shelf(WIDTH + 0.03, 0.045, 0.03, colour).move(z=0.03)
    )


def oriel(wall, trim, glass=DAYLIGHT, shape=rect, width=0.42, reach=0.15):
    """A bay window one storey high, glazed on three sides."""

    def light(across):
        return layered(
            fine(decal(shape(across + 0.025, 0.195), trim).move(z=-0.012)), pane(shape(across, 0.17), glass)
        ).move(z=0.08)

    cheeks = light(reach * 0.56).move(y=-width / 2).rotate(z=90).move(y=-reach / 2).mirror()
    body = ledge(width, reach, STOREY, wall).move(z=STOREY / 2) + fine(
        ledge(width + 0.04, reach + 0.02, 0.024, trim).move(z=STOREY)
    )
    return body + cheeks + row(light(width * 0.32), 2, width * 0.46).move(y=-reach)


# Roofs


def cornice(colour, height=0.045, reach=0.045):
    return block(WIDTH + reach, DEPTH + 2 * reach, height, colour, "+z").shaded(0.82).move(y=DEPTH / 2)


def pitched(colour, trim, height=0.28, inset=0.0, eaves=0.06):
    """Its ridge runs along the street."""
    slopes = ridge(WIDTH + eaves, DEPTH + 2 * eaves, height, colour, inset).shaded(0.85, 1.1)
    return cornice(trim, 0.03, eaves) + slopes.move(y=DEPTH / 2, z=0.03)


def gabled(wall, colour, trim, attic=Mesh(), height=0.46, thickness=0.05):
    """Its gable faces the street, which turns a whole slope to the camera."""
    half = WIDTH / 2 + 0.04
    gables = decal([(-WIDTH / 2, 0), (WIDTH / 2, 0), (0, height - 0.02)], wall).move(y=-DEPTH / 2).around(2)

    def sheet(low, high, paint, depth):
        return slab(
            [(-half, low), (0, height + low), (half, low), (half, high), (0, height + high), (-half, high)],
            depth,
            paint,
        )

    covering = fine(sheet(-0.05, -0.02, trim, DEPTH + 0.15)) + sheet(-0.02, thickness - 0.02, colour, DEPTH + 0.18)
    return (gables + covering).move(y=DEPTH / 2) + attic.move(z=0.07)


def mansard(colour, trim, glass=DAYLIGHT):
    slopes = tapered([(0.5, 0.04), (0.42, 0.27), (0, 0.36)], colour).scale(y=DEPTH).shaded(0.85, 1.15).move(y=DEPTH / 2)
    dormer = slab(arch(0.14, 0.17, 3), 0.1, trim) + pane(arch(0.085, 0.12, 3), glass).move(y=-0.05 - GAP, z=0.02)
    return cornice(trim) + slopes + fine(row(dormer, 2, 0.46).move(y=0.05, z=0.05))


def parapet(wall, trim, right_half):
    """A flat roof behind a shaped front wall; `right_half` outlines it from the bottom up."""
    outline = symmetric(right_half)
    coping = slab([(x * 1.03, z + 0.025) for x, z in outline], 0.04, trim)
    return cornice(trim, 0.03, 0.025) + (
        fine(slab(outline, 0.06, wall), coping) + coarse(block(0.5, 0.06, right_half[-1][1] * 0.7, wall))
    ).move(y=0.025)


def chimney(colour, pots="#d9784a", height=0.4):
    stack = block(0.09, 0.24, height, colour).shaded(0.8)
    return (stack + fine(row(post(0.02, 0.06, pots), 3, 0.075).rotate(z=90).move(z=height))).move(0.43, 0.24)


def bulb(radius, height, colour):
    """A small onion dome."""
    profile = onion(radius, height)
    return fine(turned([*profile[:2], *profile[3:]], colour, 6)) + coarse(
        turned([profile[0], profile[2], profile[-1]], colour, 4)
    )


def cupola(drum, cap, radius=0.14, height=0.16, finial="#ffcf3f"):
    """A drum under an onion dome, whose colour or whole mesh is `cap`."""
    dome = cap if isinstance(cap, Mesh) else turned(onion(radius, radius * 2.3), cap).shaded(0.85, 1.15)
    distant = turned(onion(radius, radius * 2.3)[::2] + [(0, radius * 2.3)], dome.vertices[0].colour, 4)
    top = dome.bounds()[1].z + height
    return (
        post(radius * 0.7, height, drum, 5)
        + (fine(dome) + coarse(distant)).move(z=height)
        + fine(bead((radius * 0.12, radius * 0.12, radius * 0.4), finial).move(z=top))
    )


def pavilion(colour, cap, radius=0.15, height=0.2):
    """A dome on four columns."""
    columns = post(radius * 0.13, height, colour, 3).move(radius * 0.62, radius * 0.62).around(4)
    eaves = tapered([(0, 0.01), (radius * 1.15, 0), (radius * 0.6, radius * 0.25)], colour)
    return columns + (eaves + bulb(radius * 0.85, radius * 1.6, cap).move(z=radius * 0.2)).move(z=height)


def swept_roof(half_width, height, colour, under):
    """Square, with wide eaves that turn up at the corners."""

    def ring(size, z, lift):
        return [
            (-size, -size, z + lift),
            (-size * 0.55, -size * 0.94, z),
            (size * 0.55, -size * 0.94, z),
            (size, -size, z + lift),
        ]

    eaves, waist, top = (
        ring(half_width, 0, height * 0.28),
        ring(half_width * 0.55, height * 0.42, 0),
        ring(half_width * 0.08, height, 0),
    )
    slope = join(ribbon(list(zip(upper, lower)), colour) for lower, upper in ((eaves, waist), (waist, top))).shaded(
        0.85, 1.2
    )
    soffit = ribbon(list(zip(eaves, ring(half_width * 0.4, -height * 0.1, 0))), under)
    return (slope + soffit).around(4)


def stall(wood, colours, goods, glass=None, roof=None):
    """A market booth that takes the place of a house; `goods` are the colours heaped on its counter."""
    back = block(0.86, 0.5, 0.48, wood).shaded(0.7).move(y=0.27)
    inside = pane(rect(0.72, 0.24), glass or (shade(wood, 0.3), shade(wood, 0.55))).move(y=0.02 - GAP, z=0.16)
    counter = ledge(0.82, 0.14, 0.15, mix(wood, colours[0], 0.6)).shaded(0.75).move(y=0.02, z=0.075)
    heaps = fine(
        cone(0.07, 0.085, goods[i % len(goods)], 5, caps=False).move(x, -0.06, 0.15)
        for i, x in enumerate(spread(5, 0.78))
    )
    poles = fine(row(post(0.01, 0.38, wood), 2, 0.84).move(y=-0.15))
    top = roof or ridge(0.94, 0.62, 0.2, colours[0], 0.2).shaded(0.85, 1.1).move(y=0.27)
    return back + inside + counter + heaps + poles + awning(colours).move(y=0.02, z=0.03) + top.move(z=0.48)
