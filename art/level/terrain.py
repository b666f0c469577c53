"""The shape of the land: level round the lot, then hills that rise to close every view."""

from math import cos, hypot, sin

from lib.space import smoothstep

from . import layout

WORLD_RADIUS = 290


def height(x, z):
    away = layout.LEVEL_GROUND.distance(x, z)
    rolling = sin(x * 0.041 + 0.8) * cos(z * 0.047 - 0.5) + 0.5 * sin(x * 0.023 - z * 0.061)
    peaks = sin(x * 0.027 + 2.0) * sin(z * 0.024 + 0.7) + 0.4 * sin((x + z) * 0.043)
    near_hills = smoothstep(0, 65, away) * (9 + 4.5 * rolling)
    far_ridge = smoothstep(150, 260, hypot(x, z)) * (22 + 12 * peaks)
    return near_hills + far_ridge


def on_ground(x, z, sunk=0.0):
    return x, height(x, z) - sunk, z


def lane_middle(x):
    """The z of the road's middle; out of town it bends away between the hills."""
    beyond = max(0, abs(x) - layout.ROAD.east)
    bend = 42 * smoothstep(0, 130, beyond)
    return layout.ROAD.centre()[2] + (bend if x > 0 else -bend)
