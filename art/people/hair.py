"""The hair styles that a `Look` can name."""

from math import cos, pi, sin

from mathutils import Vector

from lib import shapes
from lib.mesh import Mesh

from .skull import CENTRE, RADII, fuller_cheeks

# How far round from the crown the hair reaches, in degrees, from the forehead to the nape.
CROPPED = (52, 61, 66, 98, 84, 116, 128, 132)
PARTED = (44, 58, 74, 102, 112, 124, 130, 132)
FRINGED = (60, 61, 68, 116, 126, 130, 132, 132)
# Rows of a cap: their share of the reach, and their size against the skull's.
CLOSE = ((1, 0.95), (0.96, 1.09), (0.76, 1.1), (0.54, 1.1), (0.28, 1.09))
FULL = ((1, 0.95), (0.95, 1.22), (0.76, 1.38), (0.54, 1.42), (0.28, 1.42))
# The tips of a bald head's ring of hair, in degrees round from the face.
TEMPLE = 80


def _cap(look, hairline, rows=CLOSE):
    """Covers the skull. Its lowest row tucks in to give the hairline an edge."""
    reaches = hairline + hairline[-2:0:-1]
    mesh = Mesh()
    rings = []
    for share, swell in rows:
        ring = []
        for index, reach in enumerate(reaches):
            around = 2 * pi * index / len(reaches)
            down = pi * reach / 180 * share
            direction = Vector((sin(down) * sin(around), cos(down), sin(down) * cos(around)))
            ring.append(mesh.add_point(CENTRE + direction * RADII * swell))
        rings.append(ring)
    rings.append([mesh.add_point(CENTRE + Vector((0, RADII.y * rows[-1][1], 0)))] * len(reaches))
    for lower, upper in zip(rings, rings[1:]):
        shapes.bridge(mesh, lower, upper, smooth=True)
    return mesh.warp(fuller_cheeks).paint(look.hair)


def short(look):
    return _cap(look, CROPPED)


def curly(look):
    return _cap(look, CROPPED, FULL)


def bun(look):
    return _cap(look, PARTED).add(shapes.ball((0, 1.675, -0.06), 0.08, look.hair, 8, 5))


def long(look):
    rows = [
        (0, 1.19, -0.135, 0.1, 0.025),
        (0, 1.26, -0.105, 0.17, 0.065),
        (0, 1.38, -0.06, 0.192, 0.115),
        (0, 1.53, -0.03, 0.16, 0.125),
    ]
    return _cap(look, FRINGED).add(shapes.loft(rows, look.hair, sides=10, caps=(True, False)))


def ponytail(look):
    rows = [
        (0, 1.29, -0.22, 0.012, 0.012),
        (0, 1.42, -0.25, 0.055, 0.05),
        (0, 1.56, -0.23, 0.06, 0.055),
        (0, 1.58, -0.12, 0.03, 0.03),
    ]
    return _cap(look, PARTED).add(shapes.loft(rows, look.hair, sides=6))


def pigtails(look):
    rows = [
        (0.215, 1.29, 0.01, 0.01, 0.01),
        (0.235, 1.39, -0.01, 0.048, 0.048),
        (0.205, 1.49, -0.03, 0.04, 0.04),
        (0.13, 1.53, -0.04, 0.025, 0.025),
    ]
    tail = shapes.loft(rows, look.hair, sides=6, across=(0, 0, 1))
    return _cap(look, FRINGED).add(tail, tail.copy().scale((-1, 1, 1)))


def bald(look):
    thicknesses = (0.3, 1, 1, 1, 1, 1, 1, 1, 0.3)
    rows = []
    for index, thickness in enumerate(thicknesses):
        around = pi / 180 * (TEMPLE + (360 - 2 * TEMPLE) * index / (len(thicknesses) - 1))
        x, z = RADII.x * 0.95 * sin(around), CENTRE.z + RADII.z * 0.95 * cos(around)
        rows.append((x, 1.5 + 0.04 * cos(around), z, 0.065 * thickness, 0.034 * thickness))
    return shapes.loft(rows, look.hair, sides=6, across=(0, 1, 0))


STYLES = {style.__name__: style for style in (short, curly, bun, long, ponytail, pigtails, bald)}


def build(look):
    return STYLES[look.hair_style](look)
