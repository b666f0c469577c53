"""A hoof round the centre of its sole, +Y into the hoof and +Z to the toe, and its outline."""

from math import cos, radians, sin

from mathutils import Vector

from lib import palette, shapes
from lib.mesh import Mesh

HALF_WIDTH = 0.074
HALF_LENGTH = 0.082
HEEL = -0.068
SIDES = 14
FROG = "#927660"


def rim(angle, share=1.0, y=0.0):
    """The point `angle` degrees to the right of the toe and `share` of the way out to the wall."""
    x, z = HALF_WIDTH * sin(radians(angle)), max(HALF_LENGTH * cos(radians(angle)), HEEL)
    return Vector((x * share, y, z * share))


def build(horn):
    # A sole that is all but flat, cupped only a little, out over the pale line inside the wall, then up to the coronet.
    sole = _rings([(0, 0.004, 0), (0.72, 0.002, 0), (0.84, 0, 0), (1, 0, 0)])
    sole.paint(lambda point, centre: _sole_colour(point, centre, horn))
    wall = _rings([(1, 0, 0), (0.79, 0.092, -0.019), (0, 0.1, -0.019)])
    wall.paint(lambda point, _: palette.shade(horn, 1.25 - 5 * point.y))
    return Mesh(sole, wall, _frog())


def _rings(rows):
    """A surface through rows of (share of the rim, y, shift towards the toe)."""
    mesh = Mesh()
    rings = []
    for share, y, shift in rows:
        angles = [360 * side / SIDES for side in range(SIDES if share else 1)]
        ring = [mesh.add_point(rim(angle, share, y) + Vector((0, 0, shift))) for angle in angles]
        rings.append(ring if share else ring * SIDES)
    for lower, upper in zip(rings, rings[1:]):
        shapes.bridge(mesh, lower, upper, smooth=True)
    return mesh


def _sole_colour(point, face_centre, horn):
    if face_centre.y < 0.0001:
        return palette.shade(horn, 1.3)
    if face_centre.y < 0.003:
        return "#EFE0C0"
    # Hardly darker towards the middle, so that the sole reads as a floor and not as a hollow.
    return palette.mix("#D4BA92", "#BFA27C", point.y / 0.004)


def _frog():
    """The V-shaped cushion: two ridges that meet in front of a cleft."""
    tip, crown, cleft = (0, 0.011, 0.036), (0, -0.001, 0.002), (0, 0.001, -0.04)
    edge, ridge = (0.033, 0.004, -0.058), (0.016, -0.005, -0.055)
    bulb, notch = (0.022, 0.003, -0.071), (0, -0.001, -0.069)
    facets = [
        ((tip, crown, ridge, edge), 1.0),
        ((crown, cleft, ridge), 0.7),
        ((cleft, notch, ridge), 0.5),
        ((ridge, notch, bulb), 0.9),
        ((ridge, bulb, edge), 1.15),
    ]
    half = Mesh(*(shapes.polygon(points, palette.shade(FROG, light)) for points, light in facets))
    return Mesh(half, half.copy().scale((-1, 1, 1)))
