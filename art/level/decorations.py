"""Things to hang on a wall. Each is centred on the origin, with its back at z = 0."""

from math import cos, radians, sin

from lib import shapes
from lib.mesh import Mesh

from . import props

# Flat layers of a picture lie this far apart, so that they cannot flicker.
LAYER = 0.01
BACKING = 0.04


def _framed(width, height, frame, ground):
    backing = (width + 0.12, height + 0.12, BACKING)
    mesh = shapes.box((0, 0, BACKING / 2), backing, frame, omit=("-z",))
    return mesh.add(shapes.panel((0, 0, BACKING + LAYER), (width, height), ground))


def _shape(outline, colour, layer):
    points = [(x, y, BACKING + LAYER * layer) for x, y in outline]
    mesh = shapes.polygon(points, colour)
    return mesh.flip() if mesh.normal(mesh.faces[0]).z < 0 else mesh


def _spot(x, y, radius, colour, layer):
    return shapes.disc((x, y, BACKING + LAYER * layer), radius, colour, sides=10)


def quilt(size):
    """A barn quilt: an eight-pointed star on a square board."""
    mesh = _framed(size, size, "cream", "denim")
    for ray in range(8):
        diamond = [(0, 0), (0.1, 0.241), (0, 0.482), (-0.1, 0.241)]
        outline = [(x * size, y * size) for x, y in diamond]
        point = _shape(outline, "gold" if ray % 2 else "cream", 2)
        mesh.add(point.place(turn=(0, 0, 22.5 + ray * 45)))
    return mesh


def landscape():
    mesh = _framed(1.1, 0.56, "wood_dark", "#A8D4F0")
    hill = [(-0.55, -0.28), (0.55, -0.28), (0.55, -0.02), (0.2, 0.06), (-0.2, -0.06), (-0.55, 0.04)]
    field = [(-0.55, -0.28), (0.55, -0.28), (0.55, -0.2), (-0.1, -0.1), (-0.55, -0.14)]
    barn = [(0.1, -0.16), (0.34, -0.16), (0.34, 0), (0.22, 0.1), (0.1, 0)]
    mesh.add(_spot(-0.3, 0.14, 0.08, "gold", 2), _shape(hill, "leaf", 2))
    return mesh.add(_shape(field, "yellow", 3), _shape(barn, "barn_red", 4))


def apple_poster():
    mesh = _framed(0.56, 0.56, "green", "label")
    for x, layer in ((-0.06, 2), (0.06, 3)):
        mesh.add(_spot(x, -0.04, (0.14, 0.17), "red", layer))
    return mesh.add(_shape([(0, 0.11), (0.11, 0.14), (0.15, 0.23), (0.04, 0.2)], "leaf", 4))


def carrot_poster():
    mesh = _framed(0.56, 0.56, "barn_red", "label")
    mesh.add(_shape([(-0.2, -0.22), (0.13, 0), (0.1, 0.08), (0.01, 0.12)], "#EE8A24", 3))
    for tip in ((0.24, 0.1), (0.21, 0.21), (0.1, 0.25)):
        mesh.add(_shape([(0.06, 0.06), tip, (tip[0] - 0.05, tip[1] + 0.01)], "leaf", 2))
    return mesh


def horseshoe():
    angles = [radians(angle) for angle in range(-220, 41, 26)]
    outer = [(0.2 * cos(angle), 0.23 * sin(angle)) for angle in angles]
    inner = [(0.12 * cos(angle), 0.15 * sin(angle)) for angle in angles]
    return _framed(0.5, 0.5, "wood_dark", "green").add(_shape(outer + inner[::-1], "gold", 2))


def wagon_wheel():
    return props.wheel(0.36).place((0, 0, 0.05))


def dumbbell_poster():
    mesh = _framed(1.2, 0.5, "cream", "gold")
    mesh.add(shapes.panel((0, 0, BACKING + 2 * LAYER), (0.95, 0.05), "iron"))
    plates = Mesh()
    for x, height in ((0.27, 0.36), (0.37, 0.26)):
        plates.add(shapes.panel((x, 0, BACKING + 3 * LAYER), (0.08, height), "charcoal"))
    return mesh.add(plates, plates.copy().scale((-1, 1, 1)))
