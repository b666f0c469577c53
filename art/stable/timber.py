"""Boarding and posts shared by the barn and its stalls."""

from lib import palette, shapes
from lib.mesh import Mesh

ENDS = ("-y", "+y")


def boards(width, bottom, top, colour, board=0.3, half_width=None):
    """A two-sided wall of lapped boards in the XY plane, each shaded by the one above it.

    `half_width(y)` shapes a gable.
    """
    half_width = half_width or (lambda _: width / 2)
    count = max(1, round((top - bottom) / board))
    side = Mesh()
    for index in range(count):
        low, high = (bottom + (top - bottom) * edge / count for edge in (index, index + 1))
        corners = ((-1, low), (1, low), (1, high), (-1, high))
        plank = shapes.polygon([(x * half_width(y), y, 0.04) for x, y in corners], colour)
        light = 1.12 if index % 2 else 1.0
        side.add(plank.paint(lambda at, mid: palette.shade(colour, light - 0.3 * (at.y > mid.y))))
    return Mesh(side, side.copy().place(turn=180))


def post(x, z, height, width=0.2, colour="cream"):
    size = (width, height, width)
    return shapes.box((x, height / 2, z), size, colour, cuts=(0, [0.4 - height / 2], 0), omit=ENDS)


def half_wall(length, height, colour):
    """Boards under a cream rail, along X."""
    rail = shapes.box((0, height, 0), (length, 0.09, 0.15), "cream", omit=("-x", "+x"))
    return boards(length, 0, height, colour).add(rail)
