"""Builds the cast: `blender -b --factory-startup -P art/cast/build.py -- [clips] [Costume...]`, or all without names."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import kit
from cast.clips import add_clips
from cast.costumes import COSTUMES
from cast.finish import add_figure
from cast.portraits import save_portraits
from cast.skeleton import add_skeleton

MODELS = kit.ASSETS / "models/cast"


def build_clips():
    kit.reset()
    add_clips(add_skeleton("Clips"))
    kit.export_glb(MODELS / "clips.glb")


def build_costume(costume):
    kit.reset()
    parts = costume.parts()
    add_figure(costume.name, parts, costume.scale)
    kit.export_glb(MODELS / f"{costume.name}.glb", animations=False)
    save_portraits(costume, parts)


names = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for name in names or ["clips", *COSTUMES]:
    if name == "clips":
        build_clips()
    else:
        build_costume(COSTUMES[name])
