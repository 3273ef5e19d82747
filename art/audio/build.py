"""Makes assets/audio: `python3 art/audio/build.py`, or with the names of only some sounds."""

import re
import sys

from effects import EFFECTS
from studio import HERE, RATE, looped, mix, perform, phrase, save, synth, trimmed

THEME_BEATS = 40 * 4
THEME_TEMPO = 152
AMBIENCE_SECONDS = 20


def main_music():
    """Played twice and cut from the second time, so that it starts with its own ending still ringing."""
    score = (HERE / "main_theme.abc").read_text()
    twice = re.sub(r"^P:(\w\w+)$", r"P:\1\1", score, flags=re.MULTILINE)
    length = round(THEME_BEATS * 60 / THEME_TEMPO * RATE)
    return looped(perform(twice, reverb=True), length, length)


def ambient_noise():
    """A breeze, far traffic, birds, and now and then a bicycle bell."""
    seconds = AMBIENCE_SECONDS + 2
    bird = trimmed(phrase("Chirp"), 1.6)
    bell = synth("0.7 sine 2350 tremolo 22 80 fade q 0.003 0.7 0.65")
    street = mix((synth(f"{seconds} brownnoise highpass 70 lowpass 420 tremolo 0.15 45"), 0.8),
                 (synth(f"{seconds} pinknoise bandpass 900 0.5q tremolo 0.1 70"), 0.25),
                 *((bird, gain, start) for gain, start in ((0.5, 2), (0.25, 5.3), (0.4, 11), (0.2, 12.1), (0.45, 17.5))),
                 (bell, 0.16, 8.2), (bell, 0.12, 8.6))
    return looped(street, RATE, AMBIENCE_SECONDS * RATE)


SOUNDS = {"MainMusic": (-20, main_music), "AmbientNoise": (-22, ambient_noise)}
SOUNDS |= {name: (level, lambda make=make: trimmed(make())) for name, (level, make) in EFFECTS.items()}

for name in sys.argv[1:] or SOUNDS:
    decibels, make = SOUNDS[name]
    save(name, make(), decibels)
