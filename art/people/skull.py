"""The bare head, which the face, the hair and the hats are fitted to."""

from mathutils import Vector

from lib import shapes

CENTRE = Vector((0, 1.475, 0.008))
RADII = Vector((0.158, 0.162, 0.15))


def fuller_cheeks(point):
    swell = 1 + 0.7 * max(0, CENTRE.y - point.y)
    return point.x * swell, point.y, point.z * swell


def build(look):
    return shapes.ball(CENTRE, RADII, look.skin, sides=14, bands=9).warp(fuller_cheeks)
