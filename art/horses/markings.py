"""White markings, each a function of a point that is negative inside the marking.

The body is cut along their outlines, so that vertex colours can give them crisp edges.
"""

from math import sin

from mathutils import Vector

# Centre and radii of the pinto's patches. Those off the middle make the two flanks differ.
PATCHES = [
    ((0.1, 1.3, 0.36), (0.6, 0.52, 0.22)),
    ((0.0, 0.98, 0.1), (0.6, 0.2, 0.36)),
    ((-0.08, 1.48, -0.45), (0.55, 0.36, 0.2)),
]


def socks(point):
    return point.y - 0.33 - 0.25 * (point.z - (0.5 if point.z > 0 else -0.76))


def patches(point):
    nearest = min(
        Vector([(at - middle) / radius for at, middle, radius in zip(point, centre, radii)]).length
        for centre, radii in PATCHES
    )
    return nearest - 1 + 0.16 * sin(point.y * 17) + 0.1 * sin(point.z * 19 + point.x * 9)


OUTLINED = (socks, patches)
