"""A product's one small texture, and the mapping of its faces onto it."""

import cairo

from lib import palette

from .canvas import Canvas

SIDE = 128
OVERSAMPLING = 4
MILLIMETRES = 1000
# Each print runs on this many texels past its faces, so that filtering finds no neighbour.
BLEED = 2
# Areas as (left, top, width, height) in texels. What they leave over stays white.
LARGE = (0, 0, 84, 128)
MEDIUM = (84, 0, 44, 60)
SMALL = (84, 60, 44, 56)
WIDE = (0, 0, 128, 72)
STRIP = (0, 72, 96, 56)
STUB = (96, 72, 32, 44)
SQUARE = (0, 0, 96, 128)
TILE = (96, 0, 32, 56)
STICKER = (96, 56, 32, 60)
WHITE_PATCH = (120, 123)
UNTINTED = "#FFFFFF"


def from_front(point, normal):
    """Faces that run straight back take the print's edge, which carries its bands round."""
    return (point.x if normal.z < -0.01 else -point.x), -point.y


def from_above(point, _normal):
    return -point.x, point.z


def from_side(point, normal):
    return (point.z if normal.x > 0 else -point.z), -point.y


def facing(axis, least=0.7):
    """Picks the faces that look along "x" or "z", either way, or up for "y"."""
    if axis == "y":
        return lambda _centre, normal: normal.y > least
    return lambda _centre, normal: abs(getattr(normal, axis)) > least


def walls(below=float("inf")):
    """Picks all but the level faces, up to a height."""
    return lambda centre, normal: abs(normal.y) < 0.95 and centre.y < below


class Sheet:
    def __init__(self, product):
        self._product = product
        self._surface = cairo.ImageSurface(cairo.FORMAT_RGB24, *[SIDE * OVERSAMPLING] * 2)
        Canvas(cairo.Context(self._surface), SIDE, SIDE).fill(UNTINTED)

    def project(self, mesh, area, view, pick, design):
        """Prints `design(canvas, product)` over the picked faces, undistorted as seen in `view`."""
        faces = _picked(mesh, pick)
        seen = [[view(mesh.points[at], mesh.normal(face)) for at in face.corners] for face in faces]
        across, down = zip(*(point for points in seen for point in points))
        left, top = min(across), min(down)
        width, height = max(across) - left, max(down) - top
        self._paint(area, width, height, design)
        for face, points in zip(faces, seen):
            _map(face, area, [((x - left) / width, (y - top) / height) for x, y in points])

    def repeat(self, mesh, area, pick, design, upright=False):
        """Prints the whole design on each picked quad of a lathed ring."""
        faces = _picked(mesh, pick)
        first, second, third = (mesh.points[at] for at in faces[0].corners[:3])
        self._paint(area, (third - second).length, (second - first).length, design)
        for face in faces:
            corners = [(0, 0), (0, 1), (1, 1), (1, 0)]
            if upright and mesh.points[face.corners[0]].y < mesh.points[face.corners[1]].y:
                corners = corners[2:] + corners[:2]
            _map(face, area, corners)

    def finish(self, mesh, path):
        """Sends the unprinted faces to the white patch, and writes the texture."""
        for face in mesh.faces:
            face.uvs = face.uvs or (_uv(*WHITE_PATCH),) * len(face.corners)
        small = cairo.ImageSurface(cairo.FORMAT_RGB24, SIDE, SIDE)
        context = cairo.Context(small)
        context.scale(1 / OVERSAMPLING, 1 / OVERSAMPLING)
        context.set_source_surface(self._surface)
        context.paint()
        small.write_to_png(str(path))

    def _paint(self, area, width, height, design):
        left, top, columns, rows = area
        width, height = width * MILLIMETRES, height * MILLIMETRES
        context = cairo.Context(self._surface)
        context.scale(OVERSAMPLING, OVERSAMPLING)
        context.rectangle(*area)
        context.clip()
        context.translate(left + BLEED, top + BLEED)
        context.scale((columns - 2 * BLEED) / width, (rows - 2 * BLEED) / height)
        canvas = Canvas(context, width, height)
        canvas.fill(self._product.main_colour)
        design(canvas, self._product)


def _picked(mesh, pick):
    return [face for face in mesh.faces if pick(mesh.centre(face), mesh.normal(face))]


def _map(face, area, shares):
    left, top, columns, rows = area
    face.uvs = tuple(
        _uv(left + BLEED + x * (columns - 2 * BLEED), top + BLEED + y * (rows - 2 * BLEED))
        for x, y in shares
    )
    face.colours = (palette.linear(UNTINTED),) * len(shares)


def _uv(x, y):
    return x / SIDE, 1 - y / SIDE
