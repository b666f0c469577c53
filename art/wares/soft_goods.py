"""Bags, and the goods that come in no package. Each is `build(product, sheet)`."""

from math import cos, tau

from lib import shapes
from lib.mesh import Mesh

from . import labels
from .canvas import ring_of
from .forms import pillow, stacked, turned
from .sheet import LARGE, MEDIUM, SMALL, facing, from_above, from_front, walls


def _sealed(design, product, seams):
    """Adds a crimped or sewn seam between each pair of shares of the height."""

    def sealed(canvas, _product):
        design(canvas, product)
        for top, bottom in seams:
            canvas.band(top, bottom, product.accent_colour)
            y = (max(top, 0) + min(bottom, 1)) / 2 * canvas.height
            for step in range(1, 18, 2):
                stitch = [(canvas.width * (step + end) / 19, y) for end in (0, 1)]
                canvas.line(stitch, 3, product.main_colour)

    return sealed


def sack(product, sheet):
    rows = [(0, 0.88, 0.76), (0.18, 1, 1), (0.74, 0.94, 0.94), (1, 1, 0.04)]
    body = pillow(product, rows, product.main_colour)
    design = _sealed(labels.upright(0.2, 0.94, 0.76), product, [(-1, 0.07)])
    sheet.project(body, LARGE, from_front, walls(), design)
    return body


def tied_sack(product, sheet):
    rows = [(0, 0.84), (0.2, 1), (0.64, 0.94), (0.85, 0.26), (1, 0.56)]
    body = turned(product, rows, product.main_colour, sides=6)

    def tied(canvas, _product):
        labels.hills(canvas, product)
        canvas.band(0.12, 0.18, product.accent_colour)
        labels.badge(canvas, product, canvas.width / 2, canvas.height * 0.6, canvas.width * 0.72)

    sheet.project(body, LARGE, from_front, walls(), tied)
    return body


def paper_bag(product, sheet):
    """Flat-bottomed, with its top folded over."""
    rows = [(0, 0.96, 0.94), (0.72, 1, 1), (0.9, 0.96, 0.14)]
    body = stacked(product, rows, product.main_colour, lid=False)
    sheet.project(body, LARGE, from_front, walls(product.size[1] * 0.72), labels.upright())
    sheet.project(body, MEDIUM, from_front, facing("y", 0.3), labels.emblem)
    return body.add(stacked(product, [(0.89, 1, 0.2), (1, 1, 0.1)], product.accent_colour))


def pouch(product, sheet):
    rows = [(0, 1, 0.3), (0.22, 0.94, 1), (0.68, 0.92, 0.96), (1, 1, 0.03)]
    body = pillow(product, rows, product.main_colour)
    design = _sealed(labels.upright(0.12, 0.9, 0.82), product, [(-1, 0.06), (0.95, 2)])
    sheet.project(body, LARGE, from_front, walls(), design)
    return body


def loaf(product, sheet):
    def crust(canvas, _product):
        for share in (0.1, 0.22, 0.78, 0.9):
            y = canvas.height * share
            cut = [(canvas.width * 0.28, y + 9), (canvas.width * 0.72, y - 9)]
            canvas.line(cut, 13, "wood_pale")
        canvas.band(0.33, 0.67, product.accent_colour)
        labels.badge(canvas, product, *canvas.centre, canvas.width * 0.66)

    def heel(canvas, _product):
        canvas.fill("#E0AE6C")
        labels.emblem(canvas, product)

    half = [(0.42, 0), (0.43, 0.5), (0.5, 0.68), (0.3, 1)]
    outline = half + [(-x, y) for x, y in half[::-1]]
    body = Mesh()
    rings = [
        [body.add_point((x * girth, y * girth, z)) for x, y in outline]
        for z, girth in ((-0.5, 0.86), (-0.38, 1), (0.38, 1), (0.5, 0.86))
    ]
    for back, front in zip(rings, rings[1:]):
        shapes.bridge(body, back, front, smooth=True)
    body.add_face(rings[0][::-1])
    body.add_face(rings[-1])
    body.paint(product.main_colour).scale(product.size)
    body.drop_faces(lambda _centre, normal: normal.y < -0.9)
    sheet.project(body, LARGE, from_above, lambda _centre, normal: abs(normal.z) < 0.9, crust)
    sheet.project(body, MEDIUM, from_front, facing("z", 0.9), heel)
    return body


def cheese(product, sheet):
    """A waxed wheel with a wedge of another on top."""

    def holes(canvas, _product):
        canvas.fill("#FFDC62")
        for x, y, size in ((0.2, 0.4, 7), (0.45, 0.68, 9), (0.62, 0.25, 6), (0.82, 0.6, 8)):
            canvas.disc(canvas.width * x, canvas.height * y, size, "#DC9E22")

    def rind(canvas, _product):
        canvas.band(0.36, 0.64, product.accent_colour)
        labels.badge(canvas, product, *canvas.centre, canvas.height)

    width, height, _ = product.size
    wheel = turned(product, [(0, 1), (0.62, 1), (0.68, 0.88)], product.main_colour)
    sheet.project(wheel, LARGE, from_front, walls(height * 0.62), rind)
    outline = [(x * width, y * width) for x, y in ((-0.4, 0.1), (0.3, -0.28), (0.36, 0.2))]
    wedge = shapes.prism((0, height * 0.84, 0), outline, height * 0.32, "yellow", (90, 0, 0))
    sheet.project(wedge, MEDIUM, from_front, walls(), holes)
    sheet.project(wedge, SMALL, from_above, facing("y"), holes)
    return Mesh(wheel, wedge)


def coil(product, sheet):
    def twist(canvas, _product):
        for radius in (0.46, 0.385, 0.31):
            size = canvas.shorter * radius
            canvas.disc(*canvas.centre, size + 8, "#1D5234")
            canvas.disc(*canvas.centre, size + 6, product.main_colour)
            outer = ring_of(*canvas.centre, size + 4, 16)
            inner = ring_of(*canvas.centre, size - 4, 16, phase=0.4)
            for strand in zip(outer, inner):
                canvas.line(strand, 5, product.accent_colour)

    def card(canvas, _product):
        canvas.fill("cream")
        canvas.emoji(*canvas.centre, canvas.shorter * 0.78, product.emoji)

    profile = [(-0.36, 0.26), (-0.5, 0.38), (0, 0.5), (0.5, 0.38), (0.36, 0.26)]
    rope = shapes.lathe((0, 0, 0), profile, product.main_colour, sides=8, turn=(90, 0, 0))
    to_flats = 1 / cos(tau / 16)
    rope.scale((to_flats, to_flats, 1)).place((0, 0.5, 0)).scale(product.size)
    sheet.project(rope, LARGE, from_front, lambda _centre, normal: abs(normal.z) < 0.99, twist)
    sheet.project(rope, MEDIUM, from_front, facing("z", 0.99), card)
    return rope
