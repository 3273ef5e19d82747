"""Skeletons, skins and clips.

Every bone rests with its axes along the model's, so a pose reads the same on any bone: a positive turn about X swings
a hanging leg towards +Y.
"""

import bpy
from mathutils import Matrix, Vector

from .mesh import euler, triple
from .scene import add_empty, add_object

FPS = 30
_BONE_LENGTH = 0.02
_REST = {"rotate": (0, 0, 0), "move": (0, 0, 0), "scale": 1}


def add_armature(name, bones, parent=None, **placement):
    """`bones` is {name: (parent's name or None, joint position in the model)}, parents first."""
    armature = add_object(name, bpy.data.armatures.new(name), parent, **placement)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, (parent_name, joint) in bones.items():
        bone = armature.data.edit_bones.new(bone_name)
        bone.head, bone.tail = joint, Vector(joint) + Vector((0, _BONE_LENGTH, 0))
        if parent_name:
            bone.parent = armature.data.edit_bones[parent_name]
    bpy.ops.object.mode_set(mode="OBJECT")
    for bone in armature.pose.bones:
        bone.rotation_mode = "XYZ"
    return armature


def add_skin(name, mesh, armature):
    """A mesh that follows the armature by the weights of `Mesh.bone`; unbound vertices follow the first bone."""
    skin = add_object(name, mesh, armature)
    groups = {bone.name: skin.vertex_groups.new(name=bone.name) for bone in armature.data.bones}
    for index, vertex in enumerate(mesh.vertices):
        for bone, weight in (vertex.weights or {armature.data.bones[0].name: 1}).items():
            groups[bone].add([index], weight, "REPLACE")
    skin.modifiers.new("Skin", "ARMATURE").object = armature
    return skin


def attach_to_bone(name, armature, bone, at):
    """An empty that rides on a bone, resting at `at` in the model."""
    empty = add_empty(name, armature, at=at)
    empty.parent_type, empty.parent_bone = "BONE", bone
    empty.matrix_parent_inverse = Matrix.Translation(-armature.data.bones[bone].tail_local)
    return empty


def add_clip(armature, name, keys, interpolation="BEZIER"):
    """Adds a clip from {seconds: pose}, with times rounded to frames. A loop ends on its first pose.

    A pose is {bone: (x, y, z) degrees} or {bone: {"rotate": ..., "move": ..., "scale": ...}}, relative to the rest
    pose; whatever it leaves out is at rest. Clips of one name on several armatures are exported as one.
    """
    action = bpy.data.actions.new(name)
    frames = [round(seconds * FPS) for seconds in keys]
    for bone in armature.pose.bones:
        states = [_channels(pose.get(bone.name, {})) for pose in keys.values()]
        for channel in states[0]:
            for axis in range(3):
                curve = action.fcurves.new(bone.path_from_id(channel), index=axis, action_group=bone.name)
                for frame, state in zip(frames, states):
                    curve.keyframe_points.insert(frame, state[channel][axis]).interpolation = interpolation
                curve.update()
    track = (armature.animation_data or armature.animation_data_create()).nla_tracks.new()
    track.name, track.mute = name, True
    track.strips.new(name, 0, action)
    return action


def show_pose(armature, clip=None, seconds=0):
    """Holds the armature at a moment of a clip for `render`, or at rest without one."""
    for bone in armature.pose.bones:
        bone.matrix_basis = Matrix()
    if clip:
        for curve in armature.animation_data.nla_tracks[clip].strips[0].action.fcurves:
            armature.path_resolve(curve.data_path)[curve.array_index] = curve.evaluate(seconds * FPS)
    armature.update_tag()


def _channels(bone_pose):
    state = _REST | (bone_pose if isinstance(bone_pose, dict) else {"rotate": bone_pose})
    return {"rotation_euler": euler(state["rotate"]), "location": state["move"], "scale": triple(state["scale"])}
