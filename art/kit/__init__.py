"""The parts every model is made from. Run scripts with `blender -b --factory-startup -P script.py`.

    sys.path.insert(0, str(Path(__file__).resolve().parents[1]))  # the art folder
    import kit
    from kit.shapes import box, ellipsoid

    kit.reset()
    lamp = box((0.02, 0.02, 0.3), "#334455").move(z=0.15) + ellipsoid(0.03, "#ffee99").move(z=0.3).using(kit.GLOW)
    kit.add_object("Lamp", lamp, merge=1)
    kit.export_glb(kit.ASSETS / "models/lamp.glb", normals=False)
    kit.render("/tmp/lamp.png", eye=(0, -1, 0.4), target=(0, 0, 0.15))

Angles are in degrees. Colours are sRGB: "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
"""

from .colour import mix, rgba, shade, with_alpha
from .export import ASSETS, export_glb
from .mesh import GLASS, GLOW, LIT, SCREEN, Mesh, join
from .preview import Light, render
from .rig import FPS, add_armature, add_clip, add_skin, attach_to_bone, show_pose
from .scene import add_empty, add_object, mesh_data, reset
