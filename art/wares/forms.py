"""Bodies for packages. Measures are shares of the product's size, and none has an underside."""

from math import cos, pi

from lib import shapes
from lib.mesh import Mesh


def turned(product, profile, colour, sides=8, x=0.0):
    """A round body from rows of (height, width)."""
    # With a flat facing each way, the flats can reach the full size.
    reach = 0.5 / cos(pi / sides) if sides % 4 == 0 else 0.5
    rows = [(height, width * reach) for height, width in profile]
    return shapes.lathe((x, 0, 0), rows, colour, sides, caps=(False, True)).scale(product.size)


def stacked(product, rows, colour, chamfer=0.0, smooth=False, x=0.0, z=0.0, lid=True):
    """A square body from rows of (height, width, depth), with its upright edges cut back."""
    corners = [(1, 1), (1, -1), (-1, -1), (-1, 1)]
    if chamfer:
        cut = 1 - chamfer
        half = [(cut, 1), (1, cut), (1, -cut), (cut, -1)]
        corners = half + [(-across, -along) for across, along in half]
    return _skin(product, corners, rows, smooth, lid, x, z).paint(colour)


def pillow(product, rows, colour):
    """A soft bag from rows of (height, width, depth), with a seam down each side."""
    corners = [(0.58, 1), (1, 0), (0.58, -1), (-0.58, -1), (-1, 0), (-0.58, 1)]
    return _skin(product, corners, rows, smooth=True, lid=True).paint(colour)


def handle(product, path, thickness, colour):
    """A three-sided bar through (x, height) points, `thickness` metres across."""
    width, height, _ = product.size
    rows = [(x * width, y * height, 0, thickness * 0.7, thickness / 2) for x, y in path]
    return shapes.loft(rows, colour, sides=3, across=(0, 0, 1), caps=(False, False))


def _skin(product, corners, rows, smooth, lid, x=0.0, z=0.0):
    mesh = Mesh()
    rings = [
        [mesh.add_point((x + a * width / 2, height, z + b * depth / 2)) for a, b in corners]
        for height, width, depth in rows
    ]
    for lower, upper in zip(rings, rings[1:]):
        shapes.bridge(mesh, lower, upper, smooth)
    if lid:
        mesh.add_face(rings[-1])
    return mesh.scale(product.size)
