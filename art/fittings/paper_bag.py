"""The store's paper bag, standing on its base."""

from lib import palette, shapes
from lib.mesh import Mesh

HANDLE_HEIGHT = 0.37


def build():
    def taper(point):
        swell = 1 + 0.35 * point.y
        return point.x * swell, point.y, point.z * swell

    shell = shapes.box((0, 0.15, 0), (0.26, 0.3, 0.18), "cardboard", omit=("+y",)).warp(taper)
    lining = (
        shell.copy().scale(0.99).place((0, 0.003, 0)).flip().paint(palette.shade("cardboard", 0.6))
    )
    arch = [(-0.06, 0.28), (-0.045, HANDLE_HEIGHT), (0.045, HANDLE_HEIGHT), (0.06, 0.28)]
    rows = [(x, y, 0.102, 0.007, 0.007) for x, y in arch]
    side = Mesh(
        shapes.loft(rows, "wood_dark", sides=3, across=(0, 0, 1), caps=(False, False)),
        shapes.disc((0, 0.15, 0.092), 0.06, "green").warp(taper),
    )
    return Mesh(shell, lining, side, side.copy().place(turn=180))
