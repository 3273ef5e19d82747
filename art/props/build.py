"""Builds the props: `blender -b --factory-startup -P art/props/build.py [-- props robots ...]`."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import kit
from props import cars, collectables, dinosaur, jumps, markers, pickups, robots, slides, wings

FILES = {
    "props": (jumps, slides, cars, pickups, markers),
    "robots": (robots,),
    "dinosaur": (dinosaur,),
    "wings": (wings,),
    "collectables": (collectables,),
}


def build(name):
    kit.reset()
    for module in FILES[name]:
        module.add_templates()
    kit.export_glb(kit.ASSETS / "models" / f"{name}.glb")
    if name == "collectables":
        collectables.render_pictures(kit.ASSETS / "portraits" / "collectables")


if __name__ == "__main__":
    for file_name in sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else FILES:
        build(file_name)
