"""Turns meshes into Blender objects."""

import bpy

from .colour import to_linear
from .mesh import GLASS, Mesh, euler, triple

COLOUR_LAYER = "Colour"


def reset():
    """Empties the scene, ready for the next file."""
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.armatures, *bpy.data.actions,
                           *bpy.data.materials, *bpy.data.cameras, *bpy.data.lights])


def mesh_data(name, mesh):
    """Blender's form of a mesh. Pass it to `add_object` many times for instances that share it in the file."""
    data = bpy.data.meshes.new(name)
    data.from_pydata([vertex.position for vertex in mesh.vertices], [], [face.corners for face in mesh.faces])
    materials = sorted({face.material for face in mesh.faces})
    for material in materials:
        data.materials.append(_material(material))
    data.polygons.foreach_set("material_index", [materials.index(face.material) for face in mesh.faces])
    data.polygons.foreach_set("use_smooth", [face.smooth for face in mesh.faces])
    if any(vertex.uv for vertex in mesh.vertices):
        uvs = [value for face in mesh.faces for i in face.corners for value in mesh.vertices[i].uv or (0, 0)]
        data.uv_layers.new().data.foreach_set("uv", uvs)
    # Colours on the CORNER domain export scrambled in Blender 3.4.
    colours = data.color_attributes.new(COLOUR_LAYER, "FLOAT_COLOR", "POINT")
    colours.data.foreach_set("color", [value for vertex in mesh.vertices for value in to_linear(vertex.colour)])
    data.color_attributes.render_color_index = data.color_attributes.active_color_index = 0
    data.update()
    return data


def add_object(name, mesh, parent=None, at=(0, 0, 0), rotation=(0, 0, 0), scale=1, **properties):
    """Places a `Mesh` or shared `mesh_data`, relative to its parent. Further keywords become custom properties."""
    placed = bpy.data.objects.new(name, mesh_data(name, mesh) if isinstance(mesh, Mesh) else mesh)
    bpy.context.scene.collection.objects.link(placed)
    placed.parent = parent
    placed.location, placed.rotation_euler, placed.scale = at, euler(rotation), triple(scale)
    for key, value in properties.items():
        placed[key] = value
    return placed


def add_empty(name, parent=None, **placement):
    """An object without a mesh; takes the keywords of `add_object`."""
    return add_object(name, None, parent, **placement)


def _material(name):
    if name not in bpy.data.materials:
        material = bpy.data.materials.new(name)
        material.diffuse_color = (1, 1, 1, 1)
        material.use_backface_culling = not name.startswith(GLASS)
        material.blend_method = "BLEND" if name.startswith(GLASS) else "OPAQUE"
    return bpy.data.materials[name]
