"""Lays a district's parts out as the street pieces that the game asks for."""

from itertools import cycle
from random import Random

import kit
from kit import GLASS

from . import hazards, workshop
from .forms import KERB, prelit, spread
from .paving import CELL, HALF_ROAD, PAVEMENT, STRETCH
from .template import Template

FRONT = 0.75  # from the centre line to the house fronts
CLEAR_WIDTH, CLEAR_HEIGHT = 0.43, 0.95  # nothing but hazards may stand inside this
LEAN_RANGE, HERO_HALF_WIDTH = 0.27, 0.04
WORKSHOP_Y = -0.6
# Far enough back that the menu stands over the street and its landmark, near enough for the workshop's full detail.
CAMERA_MOUNT = (0, 5.1, 0.3)

# Headings, anticlockwise from north. Each arm of a crossing is laid out as if it ran north.
NORTH, WEST, SOUTH, EAST = 0, 90, 180, 270
_HALF_CELL = CELL / 2
_KERB_END = HALF_ROAD + PAVEMENT
_SETBACKS = (0, 0.07, 0.02, 0.11, 0.04)


class StreetBuilder:
    def __init__(self, prefix, district, library):
        self._prefix, self._district, self._library = prefix, district, library
        self._random = Random(prefix)
        self._houses = self._dealt(district.houses)
        self._furniture = self._dealt(district.furniture)
        self._spans, self._setbacks = cycle(district.spans), cycle(_SETBACKS)
        self._marked_road = district.road + district.markings

    def add_pieces(self, add_feature):
        """`add_feature` finishes the third straight."""
        self._straight("Straight1").place(self._district.emblem, y=1.2)
        self._straight("Straight2")
        add_feature(self._straight("Straight3"))
        self._straight("Transition", has_span=False).place(prelit(self._district.gate), y=-2.8)
        self._ledge("LedgeLeft", -1)
        self._ledge("LedgeRight", 1)
        self._crossing("Crossroad", (SOUTH, NORTH, WEST, EAST))
        self._crossing("CornerLeft", (SOUTH, WEST)).place(hazards.turn_wall([-1]))
        self._crossing("CornerRight", (SOUTH, EAST)).place(hazards.turn_wall([1]))
        self._crossing("Junction", (SOUTH, WEST, EAST)).place(hazards.turn_wall([-1, 1]))

    def add_start_tile(self, style):
        tile = Template("StartTile", self._library)
        self._road(tile, WORKSHOP_Y, _HALF_CELL)
        for side in (-1, 1):
            self._pavement(tile, side, WORKSHOP_Y, _HALF_CELL)
            self._terrace(tile, side, WORKSHOP_Y, _HALF_CELL)
            self._stand(tile, self._district.lamp, side, 0.7, turn=180)
            self._stand(tile, next(self._furniture), side, 1.5, turn=180)
        tile.place(self._district.emblem, y=0.3, turn=180)
        tile.place(prelit(workshop.building(style)), y=WORKSHOP_Y, turn=180)
        tile.place(self._district.spans[0], y=WORKSHOP_Y + 0.08, z=-0.24, turn=180)
        door = prelit(workshop.door())
        for name, side in (("LeftDoor", -1), ("RightDoor", 1)):
            kit.add_object(
                name, door.scale(x=-side, y=-1), tile.root, (side * workshop.DOOR_WIDTH, WORKSHOP_Y, 0), keep=1
            )
        kit.add_empty("CameraMount", tile.root, at=CAMERA_MOUNT, keep=1)

    # Pieces

    def _straight(self, name, has_span=True):
        piece = self._roadside(name)
        self._road(piece, -_HALF_CELL, _HALF_CELL)
        if has_span:
            piece.place(next(self._spans), y=0.9)  # behind the sign of any obstacle
        return piece

    def _ledge(self, name, safe_side):
        start, end = hazards.HOLE_START, hazards.HOLE_END
        piece = self._roadside(name, bare=(start - 0.6, end + 0.6))
        self._road(piece, -_HALF_CELL, start)
        self._road(piece, end, _HALF_CELL)
        strip = self._district.road.without(lambda centre: centre.x > hazards.HOLE_EDGE)
        strip = strip.deform(lambda p: (min(p.x, hazards.HOLE_EDGE), p.y, p.z))
        self._stretches(piece, strip, 0, start, end, turn=0 if safe_side < 0 else 180)
        piece.place(hazards.hole(safe_side))

    def _roadside(self, name, bare=(0, 0)):
        """Everything of a straight piece but its road. No furniture casts light or shade on the `bare` span."""
        piece = Template(self._prefix + name, self._library)
        for side, plan in ((-1, self._district.left), (1, self._district.right)):
            self._pavement(piece, side, -_HALF_CELL, _HALF_CELL)
            if plan:
                self._open_side(piece, side, plan)
            else:
                self._terrace(piece, side, -_HALF_CELL, _HALF_CELL)
            for i, y in enumerate(spread(6, CELL)):
                if not bare[0] < y < bare[1]:
                    is_lamp = i % 3 == (0 if side < 0 else 1)
                    self._stand(piece, self._district.lamp if is_lamp else next(self._furniture), side, y + 0.22 * side)
        return piece

    def _crossing(self, name, arms):
        piece = Template(self._prefix + name, self._library)
        self._stretches(piece, self._district.road, 0, -HALF_ROAD, HALF_ROAD)
        corner_houses = {heading: next(self._houses) for heading in (NORTH, WEST, SOUTH, EAST)}
        for heading in corner_houses:
            if heading in arms:
                is_run_along = len(arms) < 4 or heading in (NORTH, SOUTH)
                self._arm(
                    piece, heading, {1: corner_houses[heading], -1: corner_houses[(heading + 90) % 360]}, is_run_along
                )
            else:
                self._pavement(piece, 1, -_KERB_END, _KERB_END, heading + 90, sink=2)
                self._terrace(piece, 1, -FRONT - 0.1, FRONT + 0.1, heading + 90)
        return piece

    def _arm(self, piece, heading, corner_houses, is_run_along):
        """The two arms at a corner each put the same house on it, which gives that house two fronts."""
        end = _HALF_CELL if is_run_along else (FRONT + _HALF_CELL) / 2
        self._road(piece, HALF_ROAD, end, heading)
        piece.place(self._district.crossing, y=0.75, heading=heading)
        start, lot = FRONT + 0.02, (_HALF_CELL - FRONT - 0.02) / 2
        for side in (-1, 1):
            self._pavement(piece, side, HALF_ROAD + 0.001, end, heading)
            piece.place(
                corner_houses[side], side * FRONT, start + lot / 2, turn=-90 * side, scale=(lot, 1, 1), heading=heading
            )
            if is_run_along:
                self._terrace(piece, side, start + lot, _HALF_CELL, heading)
                towards_hero = 180 if heading == SOUTH else 0
                self._stand(piece, self._district.lamp, side, 1.3, heading, towards_hero)
                self._stand(piece, next(self._furniture), side, 2.3, heading, towards_hero)

    # Runs of parts, from `start` to `end` along the street

    def _road(self, piece, start, end, heading=0):
        self._stretches(piece, self._marked_road, 0, start, end, heading=heading)

    def _pavement(self, piece, side, start, end, heading=0, sink=0):
        """Pavements overlap at corners, so those that run across lie a hair lower, and `sink` more hairs still."""
        z = -0.0006 * (sink + (heading % 180 != 0))
        turn = 0 if side > 0 else 180
        self._stretches(piece, self._district.pavement, side * HALF_ROAD, start, end, z=z, turn=turn, heading=heading)

    @staticmethod
    def _stretches(piece, part, x, start, end, **placement):
        for y, length in _shares(start, end, STRETCH):
            piece.place(part, x, y, scale=(1, length / STRETCH, 1), **placement)

    def _terrace(self, piece, side, start, end, heading=0):
        for y, width in _shares(start, end, 1):
            scale = (width, 1, self._random.uniform(0.96, 1.08))
            piece.place(
                next(self._houses),
                side * (FRONT + next(self._setbacks)),
                y,
                turn=-90 * side,
                scale=scale,
                heading=heading,
            )

    def _open_side(self, piece, side, plan):
        piece.place(plan.land, side * (_KERB_END - 0.01), turn=-90 * side)
        for thing, count, nearest, furthest in plan.things:
            for y in spread(count, CELL):
                y += self._random.uniform(-0.3, 0.3) * CELL / count
                piece.place(
                    thing,
                    side * self._random.uniform(nearest, furthest),
                    y,
                    0.015,
                    scale=self._random.uniform(0.88, 1.15),
                )

    def _stand(self, piece, part, side, y, heading=0, turn=0):
        """On the pavement, as close to the road as its width allows."""
        piece.place(part, side * max(0.5, CLEAR_WIDTH + _half_width(part)), y, KERB, turn, heading=heading)

    def _dealt(self, parts):
        """Endlessly, in a new order each round, and never the same twice running."""
        parts = list(parts)
        while True:
            yield from parts
            last = parts.pop()
            self._random.shuffle(parts)
            parts.insert(self._random.randint(1, len(parts)), last)


def _shares(start, end, size):
    """(centre, length) of equal shares, each as near to `size` as may be."""
    count = max(1, round((end - start) / size))
    return [((start + end) / 2 + y, (end - start) / count) for y in spread(count, end - start)]


def _half_width(part):
    solid = (
        part.vertices[i].position for face in part.faces if not face.material.startswith(GLASS) for i in face.corners
    )
    return max(abs(point.x) for point in solid if point.z < CLEAR_HEIGHT)


def add_billboard(piece):
    hoarding, screen = hazards.billboard()
    board = kit.add_object("Billboard", hoarding, piece.root, (0.58, 2, 1.14), keep=1)
    kit.add_object("VideoPlayer", screen, board)


def add_crates(piece):
    piece.place(hazards.crates())
    reach = hazards.CRATES["depth"] / 2 / CELL
    kit.add_empty(
        "CollisionArea",
        piece.root,
        keep=1,
        lengthStart=0.5 - reach,
        lengthEnd=0.5 + reach,
        leanStart=hazards.CRATES["left"] - HERO_HALF_WIDTH,
        leanEnd=LEAN_RANGE + 0.01,
        jumpable=1,
        duckable=0,
    )
