"""The game's named colours. Any colour argument takes a name, "#RRGGBB" or linear RGB."""

from functools import lru_cache

from mathutils import Vector

COLOURS = {
    # Paint and paper
    "white": "#FAF7F0",
    "cream": "#FFF6E5",
    "label": "#F6ECD4",
    "ink": "#3A2A1E",
    "black": "#1E1A18",
    "barn_red": "#C8452F",
    "red": "#D9503C",
    "wine": "#8A3048",
    "orange": "#E89A30",
    "gold": "#F2B632",
    "yellow": "#F2D06B",
    "green": "#2F7D4F",
    "trim_green": "#4F7A58",
    "blue": "#4880B8",
    "denim": "#41699A",
    # Timber and fibre
    "wood_pale": "#ECC890",
    "wood_light": "#C8955A",
    "wood": "#A8703C",
    "wood_dark": "#6E4526",
    "leather": "#5A3A26",
    "cardboard": "#C89A58",
    "burlap": "#D8BC88",
    "straw": "#E3C078",
    # Metal and stone
    "steel": "#C8CCD0",
    "iron": "#6C7278",
    "charcoal": "#3C4046",
    "brass": "#D8B048",
    "stone": "#B4AC9E",
    "concrete": "#CFC7B8",
    "asphalt": "#6A686C",
    "brick": "#B05C42",
    # Outdoors
    "grass": "#86BC5E",
    "leaf": "#58A846",
    "leaf_dark": "#3E8A3C",
    "soil": "#8A6644",
    "sky": "#BCD8F5",
    # Light
    "glass": "#CFE8F2",
    "bulb": "#FFE2A8",
    "screen": "#8FD8E8",
}


@lru_cache(maxsize=None)
def _decode(name):
    code = name if name.startswith("#") else COLOURS[name]
    channels = [int(code[start : start + 2], 16) / 255 for start in (1, 3, 5)]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]


def linear(colour):
    """Any colour as a linear RGB vector."""
    return Vector(_decode(colour) if isinstance(colour, str) else colour)


def shade(colour, brightness):
    return linear(colour) * brightness


def mix(first, second, share):
    return linear(first).lerp(linear(second), share)
