"""Turns ABC tunes and sox recipes into samples, and samples into the game's Ogg files."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy

RATE = 44100
HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "audio"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RAW = ["-t", "f32", "-r", str(RATE)]
HIGHEST_PEAK = 0.8


def run(*command, data=None):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def perform(abc, reverb):
    """Stereo samples of one ABC tune."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (f"{folder}/tune.{kind}" for kind in ("abc", "mid", "raw"))
        Path(score).write_text(abc)
        complaints = run("abc2midi", score, "-o", midi, "-silent").decode()
        if "Error" in complaints:
            raise ValueError(complaints)
        run("fluidsynth", "-niq", "-r", str(RATE), "-R", str(int(reverb)), "-C", "0", "-T", "raw", "-O", "float",
            "-F", raw, SOUNDFONT, midi)
        return numpy.fromfile(raw, numpy.float32).reshape(-1, 2)


def phrase(title):
    """One tune of phrases.abc, in mono and at full level."""
    tunes = (HERE / "phrases.abc").read_text().split("\n\n")
    tune = next(each for each in tunes if re.search(f"^T:{title}$", each, re.MULTILINE))
    return at_full_level(perform(tune + "\n", reverb=False).mean(axis=1))


def synth(recipe):
    """What sox makes of "synth <recipe>", at full level."""
    raw = run("sox", "-R", "-V1", "-r", str(RATE), "-n", *RAW, "-c", "1", "-", "synth", *recipe.split())
    return at_full_level(numpy.frombuffer(raw, numpy.float32))


def at_full_level(samples):
    return samples / numpy.abs(samples).max()


def mix(*layers):
    """A layer is (samples, gain) or (samples, gain, start in seconds)."""
    placed = [numpy.pad(samples * gain, (int(sum(start) * RATE), 0)) for samples, gain, *start in layers]
    length = max(map(len, placed))
    return sum(numpy.pad(each, (0, length - len(each))) for each in placed)


def trimmed(samples, longest=None):
    """Without the silent tail, and faded out."""
    end = numpy.flatnonzero(numpy.abs(samples) > 0.004 * numpy.abs(samples).max())[-1]
    kept = samples[:min(end, int(longest * RATE)) if longest else end].copy()
    fade = min(len(kept) // 3, RATE // 5)
    kept[-fade:] *= numpy.linspace(1, 0, fade)
    return kept


def looped(samples, start, length):
    """A stretch whose end runs into its beginning, by fading over to what came just before it."""
    overlap = RATE // 20
    loop = samples[start:start + length].copy()
    ramp = numpy.linspace(0, 1, overlap).reshape(-1, *[1] * (samples.ndim - 1))
    loop[-overlap:] += (samples[start - overlap:start] - loop[-overlap:]) * ramp
    return loop


def loudness(samples):
    """The level of the loudest tenth of a second."""
    power = numpy.cumsum(numpy.square(samples, dtype=float).reshape(len(samples), -1).mean(axis=1))
    window = min(RATE // 10, len(samples) - 1)
    return numpy.sqrt((power[window:] - power[:-window]).max() / window)


def save(name, samples, decibels):
    gain = min(10 ** (decibels / 20) / loudness(samples), HIGHEST_PEAK / numpy.abs(samples).max())
    OUTPUT.mkdir(parents=True, exist_ok=True)
    run("sox", "-R", *RAW, "-c", str(samples.ndim), "-", "-C", "4", "--comment", "", str(OUTPUT / f"{name}.ogg"),
        data=(samples * gain).astype(numpy.float32).tobytes())
