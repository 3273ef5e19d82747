"""Writes the scene as binary glTF."""

from pathlib import Path

import bpy
import numpy

from .rig import FPS, show_pose

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Blender 3.4's exporter still uses an alias that NumPy 1.24 removed.
numpy.bool = bool


def export_glb(path, normals=True, animations=True):
    """Exports every object with its custom properties, and texture coordinates for the meshes that have them.

    Without `normals` the game shades everything flat, and the file is about a third of the size.
    """
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    scene = bpy.context.scene
    scene.render.fps = FPS
    for armature in (each for each in scene.objects if each.type == "ARMATURE"):
        show_pose(armature)
    # Optimised clips lose their constant rotations, and such a bone would stay as the clip before had left it.
    bpy.ops.export_scene.gltf(
        filepath=str(path), export_format="GLB", export_normals=normals, export_extras=True, export_morph=False,
        export_animations=animations, export_frame_range=False, export_anim_single_armature=False,
        export_optimize_animation_size=False)
