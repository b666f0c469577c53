"""The hats that a `Look` can name."""

from lib import shapes
from lib.mesh import Mesh

# Every hat covers the head above this height.
CROWN = 1.63


def brimmed(look):
    """Pushed back so that the face shows."""
    band = (0.016, 0.066)
    profile = [
        (0, 0.165),
        (0.004, 0.275),
        (0.018, 0.275),
        (band[0], 0.166),
        (band[1], 0.158),
        (0.135, 0.14),
        (0.16, 0.1),
        (0.166, 0),
    ]

    def colour(_, centre):
        return look.hat_band if band[0] + 0.01 < centre.y < band[1] else look.hat

    def curl_brim(point):
        return point.x, point.y + 2.4 * max(0, abs(point.x) - 0.16) ** 2, point.z

    mesh = shapes.lathe((0, 0, 0), profile, colour, sides=14)
    return mesh.warp(curl_brim).place((0, 1.574, -0.006), (-8, 0, 3))


def cap(look):
    dome = [(0, 0.178), (0.06, 0.17), (0.115, 0.12), (0.142, 0)]
    peak = [(-0.14, 0.08), (-0.125, 0.22), (-0.06, 0.28), (0.06, 0.28), (0.125, 0.22), (0.14, 0.08)]
    return Mesh(
        shapes.lathe((0, 0, 0), dome, look.hat, sides=12, caps=(False, False)),
        shapes.prism((0, 0.012, 0), peak, 0.016, look.hat_band, turn=(90, 0, 0)),
        shapes.disc((0, 0.052, 0.171), (0.036, 0.026), "cream", turn=(-8, 0, 0)),
    ).place((0, 1.548, -0.004), (-11, 0, 0))


def woolly(look):
    cuff = 0.058
    profile = [(0, 0.18), (cuff, 0.178), (0.11, 0.14), (0.16, 0.08), (0.175, 0)]

    def colour(_, centre):
        return look.hat_band if centre.y < cuff else look.hat

    return Mesh(
        shapes.lathe((0, 0, 0), profile, colour, sides=12),
        shapes.ball((0, 0.205, 0), 0.048, look.hat_band, sides=6, bands=4),
    ).place((0, 1.535, -0.004), (-15, 0, 0))


STYLES = {"brimmed": brimmed, "cap": cap, "woolly": woolly}


def build(look):
    return STYLES[look.hat_style](look)
