"""What describes a city. Each file of `themes` makes one `City`."""

from dataclasses import dataclass
from typing import Callable, Optional, Sequence

from kit import Mesh

from .forms import arch


@dataclass
class Atmosphere:
    top: str
    horizon: str
    sun: str = "#5c5442"
    sky: str = "#d2d4e0"
    ground: str = "#c4b6b8"
    towards_sun: tuple = (-0.55, 0.65, -0.5)  # east, up, north


@dataclass
class Open:
    """A side of the street that opens on a park or on water."""

    land: Mesh  # a cell long, laid out like a house: the street is at y < 0
    things: Sequence[tuple]  # (mesh, how many a cell, least and greatest distance from the centre line)


@dataclass
class District:
    """One art set."""

    road: Mesh  # from `paving`
    pavement: Mesh
    houses: Sequence[Mesh]
    lamp: Mesh
    furniture: Sequence[Mesh]
    spans: Sequence[Mesh]  # hung across the street
    gate: Mesh
    markings: Mesh = Mesh()  # left out where roads meet
    crossing: Mesh = Mesh()  # painted where roads meet
    emblem: Mesh = Mesh()  # painted on the road now and then
    left: Optional[Open] = None  # a side that is not open is lined with houses
    right: Optional[Open] = None


@dataclass
class Workshop:
    wall: str
    trim: str
    roof: Mesh  # as for a house
    ornament: Mesh  # stands on either side of the doors
    window: Callable = arch  # makes an outline from a width and a height


@dataclass
class City:
    atmosphere: Atmosphere
    avenue: District
    outskirts: District
    workshop: Workshop
    landmarks: Sequence[Mesh]  # one for north and south, one for east and west
    heavens: Mesh  # clouds, moon or stars, laid out around the landmarks
    land: str  # the colour of the ground beyond the cells
