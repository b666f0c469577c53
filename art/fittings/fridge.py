"""A cream and mint chiller, with a milk bottle on its header."""

from lib import shapes
from lib.mesh import Mesh

from .cooler import Cooler

CABINET = Cooler((0.26, 0.67, 1.08, 1.49), casing="cream", trim="#3FA896", lining="#DDF3EC")


def badge():
    half = [(0.042, -0.075), (0.042, 0.01), (0.02, 0.045), (0.02, 0.065)]
    outline = half + [(-x, y) for x, y in half[::-1]]
    mesh = Mesh(
        shapes.polygon([(x, y, 0) for x, y in outline], "white"),
        shapes.panel((0, 0.07, 0.002), (0.05, 0.018), "barn_red"),
        shapes.panel((0, -0.03, 0.002), (0.084, 0.036), "blue"),
    )
    for x in (-0.41, 0.41):
        for y, length in ((0.045, 0.46), (0, 0.6), (-0.045, 0.46)):
            mesh.add(shapes.panel((x, y, 0), (length, 0.018), "cream"))
    return mesh


def build(space):
    return CABINET.build(space).add(badge().place(CABINET.badge_centre(space)))
