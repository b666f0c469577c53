"""A shop picture of the model being made: a three-quarter view that fills a clear square."""

from math import atan
from pathlib import Path

import bpy
from mathutils import Vector

from . import preview, scene, space

TEXTURES_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "textures"
SAMPLES = 8
# The share of the frame that the model spans, and the camera's distance in model diagonals.
FILL = 0.94
DISTANCE = 3
# From over the camera's shoulder, so that the front is bright and the side is in half shade.
SUN = (-0.3, 0.65, 0.7)


def render(name, yaw=28, pitch=18, side=192):
    """Writes assets/textures/NAME.png, seen from `yaw` degrees off the front and `pitch` above."""
    bpy.context.view_layer.update()
    points = [
        node.matrix_world @ vertex.co
        for node in scene.mesh_nodes()
        for vertex in node.data.vertices
    ]
    low, high = _bounds(points)
    centre = space.to_game((low + high) / 2)
    offset = space.rotation((-pitch, yaw, 0)) @ Vector((0, 0, DISTANCE * (high - low).length))
    camera = preview.make_camera(centre + offset, centre, fov=30)
    _frame(camera, points)

    settings = bpy.context.scene.render
    # Noise would spoil the compression, and a stamp would make every run's bytes differ.
    settings.dither_intensity = 0
    for stamp in ("date", "time", "render_time", "filename"):
        setattr(settings, f"use_stamp_{stamp}", False)
    settings.image_settings.compression = 100
    bpy.context.scene.cycles.filter_width = 1.1
    path = TEXTURES_FOLDER / f"{name}.png"
    preview.shoot(path, camera, (side, side), SAMPLES, SUN, clear_ground=True)


def _frame(camera, points):
    """Zooms and shifts the lens until the points fill the picture."""
    to_camera = camera.matrix_basis.inverted()
    seen = [to_camera @ point for point in points]
    low, high = _bounds([point.xy / -point.z for point in seen])
    span = max(high - low) / FILL
    camera.data.angle_y = 2 * atan(span / 2)
    camera.data.shift_x, camera.data.shift_y = (low + high) / 2 / span


def _bounds(points):
    axes = list(zip(*points))
    return Vector([min(axis) for axis in axes]), Vector([max(axis) for axis in axes])
