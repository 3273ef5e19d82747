"""Colours, held as sRGB (red, green, blue, alpha) from 0 to 1."""


def rgba(colour):
    """Accepts "#rrggbb", "#rrggbbaa", or three or four numbers."""
    if isinstance(colour, str):
        colour = [byte / 255 for byte in bytes.fromhex(colour.lstrip("#"))]
    return (*colour, 1.0)[:4]


def mix(first, second, amount):
    """`first` at 0, `second` at 1; `amount` is clamped."""
    amount = min(1.0, max(0.0, amount))
    return tuple(a + (b - a) * amount for a, b in zip(rgba(first), rgba(second)))


def shade(colour, factor):
    """Darker below 1, brighter above."""
    *channels, alpha = rgba(colour)
    return (*(min(1.0, channel * factor) for channel in channels), alpha)


def with_alpha(colour, alpha):
    return (*rgba(colour)[:3], alpha)


def to_linear(colour):
    """What Blender and glTF store."""
    *channels, alpha = rgba(colour)
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels), alpha)
