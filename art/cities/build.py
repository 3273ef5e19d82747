"""Builds the cities: `blender -b --factory-startup -P art/cities/build.py [-- Paris Xmas ...]`."""

import sys
from importlib import import_module
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import kit
from cities import skyline
from cities.street import StreetBuilder, add_billboard, add_crates
from cities.template import Library

CITIES = (
    "Russia",
    "Paris",
    "Mexico",
    "London",
    "Brazil",
    "Miami",
    "Turkey",
    "Australia",
    "Tokyo",
    "Halloween",
    "India",
    "Xmas",
)


def add_atmosphere(air):
    colours = {
        "skyTop": air.top,
        "skyHorizon": air.horizon,
        "sunColour": air.sun,
        "ambientSky": air.sky,
        "ambientGround": air.ground,
    }
    kit.add_empty(
        "Atmosphere", sunDirection=air.towards_sun, **{key: kit.rgba(colour)[:3] for key, colour in colours.items()}
    )


def add_skyline(city):
    views, land = skyline.backdrop(city)
    root = kit.add_object("Skyline", land, merge=1)
    shared = [kit.mesh_data("View", view) for view in views]
    for quarter in range(4):
        kit.add_object("View", shared[quarter % 2], root, rotation=(0, 0, 90 * quarter))


def add_city(name):
    kit.reset()
    city, library = import_module(f"cities.themes.{name.lower()}").describe(), Library()
    add_atmosphere(city.atmosphere)
    add_skyline(city)
    avenue = StreetBuilder("A_", city.avenue, library)
    avenue.add_pieces(add_billboard)
    avenue.add_start_tile(city.workshop)
    StreetBuilder("B_", city.outskirts, library).add_pieces(add_crates)
    return city


if __name__ == "__main__":
    for city_name in sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else CITIES:
        add_city(city_name)
        kit.export_glb(kit.ASSETS / "models" / "cities" / f"{city_name}.glb", normals=False, animations=False)
