"""Every sound effect: its level in decibels, and its layers."""

from studio import mix, phrase, synth, trimmed

QUIET, NORMAL, LOUD = -23, -19, -15
# The mystery box starts its clip this many seconds in, at the reveal.
SPARKLE_START = 5


def thump(seconds=0.25, pitch="150/40"):
    return synth(f"{seconds} sine {pitch} fade q 0.002 {seconds} {seconds * 0.9}")


def whoosh(seconds, centre, rise=0.3):
    return synth(f"{seconds} pinknoise bandpass {centre} 0.9q fade h {seconds * rise} {seconds} {seconds * (0.98 - rise)}")


def bloop(seconds, pitch, wave="sine"):
    return synth(f"{seconds} {wave} {pitch} lowpass 4000 fade h 0.006 {seconds} {seconds * 0.7}")


def jump(pitch):
    return mix((bloop(0.2, pitch, "triangle"), 1), (whoosh(0.22, 1500), 0.35))


def robot_death(clank, pitch):
    dying = synth(f"0.42 square {pitch} vol 0.5 tremolo 28 85 lowpass 2600 fade 0.005 0.42 0.25")
    return trimmed(mix((phrase(clank), 1), (thump(0.14), 0.6), (dying, 0.3, 0.05)), 0.8)


def roar():
    # The overdrive pushes the wave to one side; the high-pass centres it again, so the roar starts without a click.
    growl = "1.3 sawtooth {} vol 0.4 tremolo 31 70 overdrive 12 highpass 40 lowpass 1100 fade h 0.12 1.3 0.8"
    return mix((synth(growl.format("125/62")), 1), (synth(growl.format("190/88")), 0.6), (whoosh(1.3, 620, 0.15), 0.9))


def squelch():
    return synth("0.3 pinknoise bandpass 900 1.2q tremolo 42 90 fade q 0.002 0.3 0.28")


EFFECTS = {
    # Short, because it is heard ten times in a row.
    "MoneyChing": (QUIET, lambda: trimmed(phrase("Coin"), 0.32)),
    "Powerup": (NORMAL, lambda: trimmed(mix((phrase("PowerChime"), 1), (phrase("PowerSynth"), 0.25)), 1.1)),
    "DoorsSmashOpen": (LOUD, lambda: trimmed(mix((phrase("Planks"), 1), (phrase("Crash"), 0.5), (thump(), 0.8)), 1.4)),
    "Splat": (LOUD, lambda: mix((thump(), 1), (squelch(), 0.9), (phrase("SadHorn"), 0.4))),
    "DinoRoar": (LOUD, roar),
    "DinoThud": (LOUD, lambda: trimmed(mix((thump(0.45, "110/32"), 1), (phrase("Boom"), 0.8)), 0.6)),
    "TibbaJump1": (QUIET, lambda: jump("260/700")),
    "TibbaJump2": (QUIET, lambda: jump("294/830")),
    "TibbaJump3": (QUIET, lambda: jump("330/940")),
    "TibbaSlide": (QUIET, lambda: mix((whoosh(0.5, 2400, 0.1), 1), (bloop(0.25, "520/200", "triangle"), 0.35))),
    "TibbaCackle": (NORMAL, lambda: mix((phrase("Giggle"), 1, 0.25), (phrase("GiggleFlute"), 0.6, 0.25))),
    "TibbaTripSplat": (NORMAL, lambda: trimmed(
        mix((thump(0.16), 1), (thump(0.14, "190/60"), 0.7, 0.13), (squelch(), 0.4), (phrase("Stars"), 0.3)), 1.1)),
    "RobotDeath1": (NORMAL, lambda: robot_death("Clank1", "900/110")),
    "RobotDeath2": (NORMAL, lambda: robot_death("Clank2", "1300/200")),
    "RobotDeath3": (NORMAL, lambda: robot_death("Clank3", "620/70")),
    "MechanicalSmash": (LOUD, lambda: trimmed(
        mix((phrase("Cans"), 1), (thump(), 0.7), (bloop(0.5, "400/60", "sawtooth"), 0.3)), 1)),
    "MetalSmash": (LOUD, lambda: trimmed(mix((phrase("Crash"), 1), (phrase("Clank1"), 0.8)), 1.2)),
    "BlimpSmash": (NORMAL, lambda: mix(
        (thump(0.08, "500/90"), 1), (whoosh(0.7, 3200, 0.03), 0.5), (bloop(0.7, "900/250", "sawtooth"), 0.2, 0.05))),
    "ClothesLineSmash": (NORMAL, lambda: mix((synth("0.7 pluck 98 tremolo 13 60 fade 0 0.7 0.5"), 1), (whoosh(0.3, 1000), 0.6))),
    "PopupOpen": (QUIET, lambda: trimmed(mix((bloop(0.11, "320/900"), 1), (phrase("Ding"), 0.5)), 0.45)),
    "PopupClose": (QUIET, lambda: bloop(0.13, "760/260")),
    "MenuForward": (QUIET, lambda: trimmed(phrase("StepUp"), 0.4)),
    "MenuBack": (QUIET, lambda: trimmed(phrase("StepDown"), 0.4)),
    "MenuBongoTry": (NORMAL, lambda: trimmed(phrase("Bongos"), 0.6)),
    "MenuAchievement": (NORMAL, lambda: trimmed(mix((phrase("Fanfare"), 1), (phrase("FanfareBells"), 0.4)), 1.8)),
    "MenuMultiplierPower": (NORMAL, lambda: trimmed(phrase("MultiplierClimb"), 1.1)),
    "ShopUpgrade": (NORMAL, lambda: trimmed(mix((phrase("Upgrade"), 0.7), (phrase("UpgradeBody"), 1)), 1)),
    "CharacterSelectSwipe": (QUIET, lambda: whoosh(0.2, 1300, 0.45)),
    "MysterySparkle": (NORMAL, lambda: trimmed(
        mix((phrase("Suspense"), 0.5), (phrase("Sparkle"), 0.7, SPARKLE_START), (phrase("SparkleHarp"), 1, SPARKLE_START)),
        SPARKLE_START + 2.5)),
}
