"""Renders the scene much as the game draws it: sky, ground and sun light without shadows, and no back faces.

Every surface simply emits its final colour, so Cycles needs no display and only enough samples to smooth the edges.
"""

from collections import namedtuple
from math import radians
from pathlib import Path

import bpy
from mathutils import Vector

from .colour import rgba, to_linear
from .mesh import GLASS, GLOW, SCREEN
from .scene import COLOUR_LAYER, add_object

# Colours as elsewhere; `direction` points towards the sun, in Blender's axes.
Light = namedtuple("Light", "sun sky ground direction",
                   defaults=((0.45, 0.42, 0.36), (0.74, 0.76, 0.82), (0.52, 0.49, 0.48), (-0.4, -0.6, 0.7)))

_GAMMA = 2.2
_THREADS = 3
# Blender and Cycles write the date and the time taken into a PNG's text chunks, which would make every build differ.
_TEXT_CHUNKS = (b"tEXt", b"zTXt", b"iTXt")
_PNG_SIGNATURE = 8  # bytes before the first chunk
_CHUNK_FRAME = 12  # bytes of length, type and checksum around a chunk's data


def render(path, eye, target, size=(540, 960), fov=60, background="#9fd4f5", light=Light(), only=None,
           ortho_height=None, samples=4):
    """Saves a PNG seen from `eye`, with a vertical `fov` or, given `ortho_height`, no perspective.

    A `background` of None is transparent. `only` lists the objects to draw, with their children.
    """
    scene = bpy.context.scene
    shown = scene.objects if only is None else [each for root in only for each in (root, *root.children_recursive)]
    for each in set(scene.objects).difference(shown):
        each.hide_render = True
    for material in bpy.data.materials:
        _imitate_game(material, light)
    scene.camera = _add_camera(eye, target, fov, ortho_height)
    _configure(scene, size, background, samples)
    output = Path(path).resolve()
    scene.render.filepath = str(output)
    bpy.ops.render.render(write_still=True)
    _drop_text(output)

    bpy.data.objects.remove(scene.camera)
    for material in bpy.data.materials:
        material.use_nodes = False
    for each in scene.objects:
        each.hide_render = False


def _drop_text(png):
    """Keeps every chunk but the text ones, so that the same picture is always the same bytes."""
    data = png.read_bytes()
    kept, start = [data[:_PNG_SIGNATURE]], _PNG_SIGNATURE
    while start < len(data):
        end = start + _CHUNK_FRAME + int.from_bytes(data[start:start + 4], "big")
        if data[start + 4:start + 8] not in _TEXT_CHUNKS:
            kept.append(data[start:end])
        start = end
    png.write_bytes(b"".join(kept))


def _add_camera(eye, target, fov, ortho_height):
    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit, lens.clip_start = "VERTICAL", 0.02
    lens.angle_y = radians(fov)
    if ortho_height:
        lens.type, lens.ortho_scale = "ORTHO", ortho_height
    camera = add_object("Camera", lens, at=eye)
    camera.rotation_euler = (Vector(target) - Vector(eye)).to_track_quat("-Z", "Y").to_euler()
    return camera


def _configure(scene, size, background, samples):
    output, cycles = scene.render, scene.cycles
    output.engine, output.threads_mode, output.threads = "CYCLES", "FIXED", _THREADS
    output.resolution_x, output.resolution_y = size
    output.film_transparent, output.dither_intensity = background is None, 0
    output.image_settings.compression = 90
    cycles.samples, cycles.use_denoising, cycles.filter_width = samples, False, 1.1
    cycles.max_bounces, cycles.transparent_max_bounces = 0, 64
    scene.view_settings.view_transform = "Standard"
    scene.world.use_nodes = False
    scene.world.color = to_linear(background or "#000000")[:3]


def _imitate_game(material, light):
    material.use_nodes = True
    material.cycles.use_transparent_shadow = material.cycles.sample_as_light = False
    tree = material.node_tree
    tree.nodes.clear()
    paint = _node(tree, "VertexColor", layer_name=COLOUR_LAYER)
    surface = _node(tree, "NewGeometry")
    colour = paint["Color"]
    if not material.name.startswith((GLOW, GLASS, SCREEN)):
        colour = _node(tree, "VectorMath", colour, _lighting(tree, surface["Normal"], light), operation="MULTIPLY")[0]
    if material.name.startswith(GLASS):
        opacity = paint["Alpha"]
    else:
        opacity = _node(tree, "Math", 1, surface["Backfacing"], operation="SUBTRACT")[0]
    shader = _node(tree, "MixShader", opacity, _node(tree, "BsdfTransparent")[0], _node(tree, "Emission", colour)[0])
    _node(tree, "OutputMaterial", shader[0])


def _lighting(tree, normal, light):
    def facing(direction, scale, offset):
        cosine = _node(tree, "VectorMath", normal, Vector(direction).normalized(), operation="DOT_PRODUCT")["Value"]
        return _node(tree, "Math", cosine, scale, offset, operation="MULTIPLY_ADD", use_clamp=True)[0]

    ambient = _node(tree, "MixRGB", facing((0, 0, 1), 0.5, 0.5), rgba(light.ground), rgba(light.sky))[0]
    total = _node(tree, "MixRGB", facing(light.direction, 1, 0), ambient, rgba(light.sun), blend_type="ADD")[0]
    return _node(tree, "Gamma", total, _GAMMA)[0]


def _node(tree, kind, *inputs, **settings):
    """Adds a shader node fed by sockets or constants, and returns its outputs."""
    node = tree.nodes.new("ShaderNode" + kind)
    for name, value in settings.items():
        setattr(node, name, value)
    for socket, value in zip(node.inputs, inputs):
        if isinstance(value, bpy.types.NodeSocket):
            tree.links.new(value, socket)
        else:
            socket.default_value = value
    return node.outputs
