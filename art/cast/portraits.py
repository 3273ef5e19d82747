"""The two pictures of each costume: rendered large, then outlined, shrunk and squeezed by ImageMagick."""

import subprocess
import tempfile

import kit

from .finish import add_figure
from .palette import INK
from .posing import arms, bones_at, legs
from .skeleton import HEAD_BONES

_STUDIO = kit.Light(sun=(0.36, 0.34, 0.3), sky=(0.84, 0.84, 0.88), ground=(0.66, 0.62, 0.66), direction=(0.4, 0.7, 0.6))
_OVERSAMPLING = 2
_OUTLINE = 2.2  # pixels

POSES = {
    "dash": {"leg_r": (-34, 4, 84, 30), "leg_l": (62, 4, 56, 0), "arm_r": (40, 40, 70, -30), "arm_l": (-50, 44, 66),
             "body": (9, 0, 0), "chest": (0, 0, 8), "head": (-12, 5, 0), "feel": (0, 0, 1)},
    "cheer": {"leg_r": (4, 8, 6, 10), "leg_l": (46, 16, 84, 24), "arm_r": (20, 84, 40, -70),
              "arm_l": (20, 90, 40, -70), "body": (0, 4, 0), "head": (-5, -7, 6), "feel": (0, 0, 0.6)},
    "wave": {**legs(0, 9), "arm_r": (16, 70, 58, -66), "arm_l": (-14, 42, 84, 70), "chest": (-3, -4, 0),
             "head": (-4, -5, 8), "feel": (0, 0, 0.4)},
    "ready": {"leg_r": (6, 16, 22, -10), "leg_l": (30, 16, 34, -4), **arms(16, 46, 74, -34), "chest": (3, 3, 4),
              "head": (-7, 5, 4), "feel": (0, 0, 0.7)},
}


def _photograph(path, size):
    large = size * _OVERSAMPLING
    inner = round(large - 2 * (_OUTLINE + 1) * _OVERSAMPLING)
    with tempfile.NamedTemporaryFile(suffix=".png") as raw:
        kit.render(raw.name, eye=(-0.3, 0.8, 0.27), target=(0, 0, 0.135), size=(640, 640), fov=23, background=None,
                   light=_STUDIO, samples=6)
        subprocess.run([
            "convert", raw.name, "-trim", "+repage", "-resize", f"{inner}x{inner}", "-background", "none",
            "-gravity", "center", "-extent", f"{large}x{large}",
            "(", "+clone", "-alpha", "extract", "-morphology", "Dilate", f"Disk:{_OUTLINE * _OVERSAMPLING}",
            "-background", INK, "-alpha", "shape", ")", "+swap", "-composite",
            "-resize", f"{size}x{size}", "-strip", "-depth", "8", str(path)], check=True)
    subprocess.run(["pngquant", "--force", "--strip", "--nofs", "--output", str(path), str(path)], check=True)


def _head_of(parts, bones):
    def belongs(face):
        return all(bones.intersection(parts.vertices[i].weights) for i in face.corners)
    return kit.Mesh(parts.vertices, filter(belongs, parts.faces))


def save_portraits(costume, parts):
    folder = kit.ASSETS / "portraits"
    folder.mkdir(parents=True, exist_ok=True)

    kit.reset()
    figure = add_figure(costume.name, parts)
    kit.add_clip(figure, "Portrait", {0: bones_at(lambda _: POSES[costume.pose], 0)})
    kit.show_pose(figure, "Portrait")
    _photograph(folder / f"{costume.name}.png", 256)

    kit.reset()
    add_figure(costume.name, _head_of(parts, HEAD_BONES | ({"Chest", "Hips"} if costume.all_head else set())))
    _photograph(folder / f"{costume.name}Head.png", 128)
