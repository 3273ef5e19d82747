"""Looping clips from a formula."""

from math import tau

from kit import FPS, add_clip


def add_cycle(armature, name, pose_at, seconds):
    """Keys `pose_at(phase)` on every frame, the phase going once around in radians."""
    frames = round(seconds * FPS)
    add_clip(armature, name, {frame / FPS: pose_at(tau * frame / frames) for frame in range(frames + 1)}, "LINEAR")
