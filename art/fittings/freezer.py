"""A blue freezer on a tall motor housing, with snowflakes and icicles on its header."""

from lib import shapes
from lib.mesh import Mesh

from .cooler import FACE, Cooler

CABINET = Cooler((0.5, 0.92, 1.34), casing="#9CCBEE", trim="#2F68B0", lining="#D4ECFF")
ICICLE_LENGTHS = (0.09, 0.05, 0.07, 0.04)


def snowflake(radius):
    arm = Mesh(
        shapes.panel((0, 0, 0), (0.16, 2), "white"),
        *(shapes.panel((0, y, 0), (0.3, 0.3), "white", turn=(0, 0, 45)) for y in (-0.7, 0.7)),
    )
    return Mesh(*(arm.copy().place(turn=(0, 0, roll)) for roll in (0, 60, 120))).scale(radius)


def icicles(top):
    mesh = Mesh()
    width = 0.055
    for index, length in enumerate(ICICLE_LENGTHS):
        x = 0.72 - width * index
        corners = ((x, top), (x - width, top), (x - width / 2, top - length - 0.02))
        mesh.add(shapes.polygon([(*corner, FACE - 0.03) for corner in corners], "white"))
    return Mesh(mesh, mesh.copy().scale((-1, 1, 1)))


def build(space):
    badge = Mesh(snowflake(0.088), *(snowflake(0.055).place((x, 0, 0)) for x in (-0.4, 0.4)))
    return CABINET.build(space).add(
        badge.place(CABINET.badge_centre(space)), icicles(CABINET.ceiling(space) + 0.01)
    )
