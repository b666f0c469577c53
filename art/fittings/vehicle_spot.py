"""A low pad that one vehicle is shown on, with a stand for its price at a front corner."""

from math import cos, pi, sin

from lib import markers, shapes
from lib.mesh import Mesh

from . import points

HEIGHT = 0.06
BORDER = 0.16
PAINT = HEIGHT + 0.004
STAND_HEIGHT = 0.95
BOARD = (0.3, 0.17, 0.03)


def star(radius):
    corners = []
    for index in range(10):
        reach = radius * (0.45 if index % 2 else 1)
        corners.append((-reach * sin(index * pi / 5), 0, -reach * cos(index * pi / 5)))
    return shapes.polygon(corners, "gold")


def kerb_stripes(length, stripes):
    """Along X, to lie on the pad's border."""
    step = length / (2 * stripes - 1)
    centres = [(step * (2 * index + 0.5) - length / 2, PAINT, 0) for index in range(stripes)]
    return Mesh(*(shapes.grid(centre, (step, BORDER * 0.7), "barn_red") for centre in centres))


def price_stand():
    return Mesh(
        shapes.cylinder((0, HEIGHT, 0), 0.06, 0.04, "charcoal", 0.04, sides=8),
        shapes.cylinder((0, HEIGHT, 0), 0.016, STAND_HEIGHT - HEIGHT - 0.05, "steel", sides=6),
        shapes.box((0, STAND_HEIGHT, 0), BOARD, "green", 0.012),
    )


def build(space):
    size = (space.x + 2 * BORDER, HEIGHT, space.z + 2 * BORDER)
    edge_x, edge_z = (space.x + BORDER) / 2 - 0.01, (space.z + BORDER) / 2 - 0.01
    tag = (edge_x, STAND_HEIGHT - HEIGHT, edge_z + BOARD[2] / 2 + points.TAG_CLEARANCE)
    points.add_space(0, (0, HEIGHT, 0), tag)
    points.add_client_position(size[2] / 2)
    markers.collider("solid_0", (0, HEIGHT / 2, 0), size)
    pad = Mesh(
        shapes.box((0, HEIGHT / 2, 0), size, "cream", 0.02, cuts=(2, 0, 2), omit=("-y",)),
        shapes.grid((0, PAINT, 0), (space.x, space.z), "denim"),
        star(0.5).place((0, PAINT + 0.004, 0)),
        price_stand().place((edge_x, 0, edge_z)),
    )
    for turn in (0, 180):
        pad.add(kerb_stripes(space.x, 4).place((0, 0, edge_z)).place(turn=turn))
        pad.add(kerb_stripes(space.z, 6).place((0, 0, edge_x)).place(turn=turn + 90))
    return pad
