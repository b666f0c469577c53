"""Cans, jars, bottles, jugs, tubs and buckets. Each is `build(product, sheet)`."""

from lib.mesh import Mesh

from . import labels
from .forms import handle, stacked, turned
from .sheet import LARGE, MEDIUM, facing, from_above, from_front, walls


def _label(body, product, sheet, up_to, design):
    sheet.project(body, LARGE, from_front, walls(product.size[1] * up_to), design)
    return body


def can(product, sheet):
    def wrapper(canvas, _product):
        labels.upright(0.07, 0.95, 0.86)(canvas, product)
        canvas.band(-1, 0.05, "steel")
        canvas.band(0.955, 2, "steel")

    body = turned(product, [(0, 1), (1, 1)], "steel", sides=12)
    sheet.project(body, MEDIUM, from_above, facing("y"), labels.lid("steel"))
    return _label(body, product, sheet, 1, wrapper)


def jar(product, sheet):
    def gingham(canvas, _product):
        canvas.fill("white")
        for step in range(0, 7, 2):
            canvas.stripe(step / 7, (step + 1) / 7, product.main_colour, 0.55)
            canvas.band(step / 7, (step + 1) / 7, product.main_colour, 0.55)

    def contents(canvas, _product):
        labels.badge(canvas, product, *canvas.centre, canvas.shorter * 0.9)

    body = turned(product, [(0, 0.96), (0.68, 1), (0.82, 0.74)], product.main_colour)
    body.drop_faces(facing("y", 0.99))
    cloth = turned(product, [(0.78, 0.94), (1, 0.76)], "white")
    sheet.project(cloth, MEDIUM, from_above, facing("y", 0.05), gingham)
    return Mesh(_label(body, product, sheet, 0.68, contents), cloth)


def _bottle(product, sheet, profile):
    """The first band of the profile carries the label, and the last is the cap."""

    def colour(_point, centre):
        return product.main_colour if centre.y < profile[-2][0] else product.accent_colour

    body = turned(product, profile, colour, sides=6)
    return _label(body, product, sheet, profile[1][0], labels.upright(0.08, 0.95, 0.94))


def bottle(product, sheet):
    return _bottle(product, sheet, [(0, 1), (0.56, 1), (0.74, 0.42), (0.91, 0.36), (1, 0.42)])


def flask(product, sheet):
    return _bottle(product, sheet, [(0, 1), (0.66, 1), (0.78, 0.4), (1, 0.42)])


def squeeze_bottle(product, sheet):
    return _bottle(product, sheet, [(0, 0.9), (0.66, 1), (0.84, 0.62), (1, 0.56)])


def jug(product, sheet):
    rows = [(0, 1, 1), (0.6, 1, 1), (0.9, 0.32, 0.36)]
    body = stacked(product, rows, product.main_colour, chamfer=0.25, smooth=True, lid=False)
    cap = turned(product, [(0.89, 0.46), (1, 0.44)], product.accent_colour, sides=6)
    grip = handle(product, [(0.1, 0.85), (0.43, 0.82), (0.42, 0.58)], 0.02, product.main_colour)
    return Mesh(_label(body, product, sheet, 0.6, labels.upright(0, 1, 0.86)), cap, grip)


def canister(product, sheet):
    """A flat jug with its spout at one shoulder and a grip across the top."""
    width, height, _ = product.size
    rows = [(0, 1, 1), (0.68, 1, 1), (0.86, 0.34, 0.42)]
    body = stacked(product, rows, product.main_colour)
    body.warp(lambda at: (at.x - width * 0.28 * (at.y > height * 0.8), at.y, at.z))
    cap = turned(product, [(0.86, 0.36), (1, 0.34)], product.accent_colour, sides=6, x=-0.28)
    grip = handle(product, [(-0.2, 0.82), (0.36, 0.88), (0.42, 0.66)], 0.022, product.main_colour)
    return Mesh(_label(body, product, sheet, 0.68, labels.upright()), cap, grip)


def _pail(product, sheet, height, foot):
    body = turned(product, [(0, foot), (height - 0.12, 0.94)], product.main_colour)
    body.drop_faces(facing("y"))
    lid = turned(product, [(height - 0.13, 1), (height, 1)], product.accent_colour)
    sheet.project(lid, MEDIUM, from_above, facing("y"), labels.lid(product.accent_colour))
    return Mesh(_label(body, product, sheet, 1, labels.upright(0, 1, 0.78)), lid)


def tub(product, sheet):
    return _pail(product, sheet, height=1, foot=0.74)


def bucket(product, sheet):
    path = [(-0.46, 0.76), (-0.27, 0.965), (0.27, 0.965), (0.46, 0.76)]
    return _pail(product, sheet, height=0.8, foot=0.76).add(handle(product, path, 0.011, "steel"))


def kit_bucket(product, sheet):
    """With a sponge and a brush standing in it."""
    return _pail(product, sheet, height=0.76, foot=0.76).add(
        stacked(product, [(0.76, 0.36, 0.3), (0.92, 0.38, 0.32)], "yellow", x=0.2, z=0.1),
        stacked(product, [(0.76, 0.1, 0.24), (1, 0.1, 0.28)], "wood", x=-0.3),
        stacked(product, [(0.8, 0.16, 0.2), (0.98, 0.16, 0.24)], "ink", x=-0.17),
    )
