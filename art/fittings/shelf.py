"""The wooden cupboard that goods are sold from, with two spaces on each of four boards."""

from lib import palette, shapes
from lib.mesh import Mesh

from . import points

WIDTH, DEPTH, HEIGHT = 1.6, 0.5, 1.9
BOARD_HEIGHTS = (0.16, 0.58, 1.0, 1.42)
BOARD_THICKNESS = 0.045
INNER_HALF_WIDTH = 0.72
BACK = -0.21
FRONT = 0.215
TOP = HEIGHT - 0.07
PLANK_SHADES = (1.0, 0.86, 0.96, 0.82, 0.98, 0.88, 0.95)
# Halfway up each compartment, and at each board: where the baked shadow needs vertices.
SHADOW_HEIGHTS = (0.37, 0.555, 0.79, 0.975, 1.21, 1.395, 1.62)
ALL_BUT_FRONT = ("-x", "+x", "-y", "+y", "-z")


def back_wall():
    wall = Mesh()
    width = 2 * INNER_HALF_WIDTH / len(PLANK_SHADES)
    bottom = BOARD_HEIGHTS[0]
    middle = (bottom + TOP) / 2
    cuts = (0, [height - middle for height in SHADOW_HEIGHTS], 0)
    for index, brightness in enumerate(PLANK_SHADES):
        x = -INNER_HALF_WIDTH + width * (index + 0.5)
        inside = palette.shade("wood_pale", brightness)
        size = (width, TOP - bottom, 0)
        wall.add(shapes.box((x, middle, BACK), size, inside, cuts=cuts, omit=ALL_BUT_FRONT))
        outside = palette.shade("wood_light", brightness)
        wall.add(shapes.panel((x, TOP / 2, BACK - 0.004), (width, TOP), outside, turn=180))
    return wall


def upright():
    cuts = (0, [height - TOP / 2 for height in BOARD_HEIGHTS], 0)
    low, high = (INNER_HALF_WIDTH, 0, BACK - 0.02), (INNER_HALF_WIDTH + 0.06, TOP, FRONT + 0.015)
    return shapes.box_between(low, high, "wood", bevel=0.012, cuts=cuts, omit=("-y", "+y"))


def board(height):
    low, high = (-INNER_HALF_WIDTH, height - BOARD_THICKNESS, BACK), (
        INNER_HALF_WIDTH,
        height,
        FRONT,
    )
    cuts = ([-0.5, 0.5], 0, 1)
    return shapes.box_between(
        low, high, "wood_light", bevel=0.01, cuts=cuts, omit=("-x", "+x", "-z")
    )


def build(space):
    columns = (INNER_HALF_WIDTH / 2, -INNER_HALF_WIDTH / 2)
    points.add_spaces(space, columns, BOARD_HEIGHTS, FRONT)
    points.add_shell((WIDTH, HEIGHT, DEPTH), INNER_HALF_WIDTH, BOARD_HEIGHTS[0], TOP, BACK)
    return Mesh(
        back_wall(),
        upright(),
        upright().scale((-1, 1, 1)),
        *(board(height) for height in BOARD_HEIGHTS),
        shapes.box((0, (TOP + HEIGHT) / 2, 0), (WIDTH, HEIGHT - TOP, DEPTH), "trim_green", 0.018),
        shapes.panel((0, 0.06, FRONT - 0.02), (2 * INNER_HALF_WIDTH, 0.12), "trim_green"),
    )
