"""Tyres and wheels, standing with their axle along Z. Each is `build(product, sheet)`."""

from lib import shapes

from . import labels
from .canvas import ring_of
from .sheet import SQUARE, STICKER, TILE, facing, from_front

TYRE_SIDES = 16
WHEEL_SIDES = 14
GROOVE = "#141416"
TREAD = "#4A4C54"


def _spun(profile, colour, sides, **options):
    return shapes.lathe((0, 0, 0), profile, colour, sides, turn=(90, 0, 0), **options)


def _stand(mesh, product):
    """Scales a shape that is round about the origin to the product's size, on the ground."""
    reach = max(max(abs(point.x), abs(point.y)) for point in mesh.points)
    mesh.scale((0.5 / reach, 0.5 / reach, 1)).scale(product.size)
    return mesh.place((0, -min(point.y for point in mesh.points), 0))


def _ribs(canvas, _product):
    canvas.fill(TREAD)
    for left in (0.2, 0.47, 0.74):
        canvas.stripe(left, left + 0.06, GROOVE)


def _blocks(canvas, _product):
    canvas.fill(TREAD)
    for top in (0.15, 0.65):
        zigzag = [(step / 4, top + 0.2 * (step % 2)) for step in range(5)]
        canvas.line([(x * canvas.width, y * canvas.height) for x, y in zigzag], 11, GROOVE)


def _lugs(canvas, _product):
    canvas.fill(GROOVE)
    chevron = [(0, 0.25), (0.5, 0.75), (1, 0.25)]
    canvas.line([(x * canvas.width, y * canvas.height) for x, y in chevron], 42, TREAD)


def _sidewall(canvas, product):
    size = canvas.shorter
    canvas.fill(TREAD)
    outer, inner = (ring_of(*canvas.centre, size * radius, 32) for radius in (0.52, 0.46))
    for notch in zip(outer, inner):
        canvas.line(notch, size * 0.025, GROOVE)
    rubber, stripe = product.main_colour, product.accent_colour
    for radius, colour in ((0.43, rubber), (0.375, stripe), (0.335, rubber)):
        canvas.disc(*canvas.centre, size * radius, colour)
    canvas.disc(*canvas.centre, size * 0.27, "cream")
    canvas.emoji(*canvas.centre, size * 0.38, product.emoji)


def _sticker(canvas, product):
    canvas.fill(product.accent_colour)
    labels.badge(canvas, product, *canvas.centre, canvas.shorter * 1.08)


def _tyre(product, sheet, tread):
    """A paper disc sunk into the hole carries the picture, and so do stickers on the tread."""
    profile = [(-0.5, 0.31), (-0.42, 0.5), (0.42, 0.5), (0.5, 0.31)]
    body = _spun(profile, product.main_colour, TYRE_SIDES, caps=(False, False))
    # The bead and the disc behind it are one shallow cone, to stay within the budget.
    for side in (-1, 1):
        cone = [(0.5 * side, 0.31), (0.25 * side, 0)]
        body.add(_spun(cone[::side], product.main_colour, TYRE_SIDES, caps=(False, False)))
    _stand(body, product)

    def is_tread(centre, _normal):
        return abs(centre.z) < 0.001

    def is_stickered(centre, normal):
        return is_tread(centre, normal) and abs(normal.x) > 0.97

    sheet.project(body, SQUARE, from_front, lambda *face: not is_tread(*face), _sidewall)
    sheet.repeat(body, TILE, is_tread, tread)
    sheet.repeat(body, STICKER, is_stickered, _sticker, upright=True)
    return body


def tyre(product, sheet):
    return _tyre(product, sheet, _ribs)


def winter_tyre(product, sheet):
    return _tyre(product, sheet, _blocks)


def tractor_tyre(product, sheet):
    return _tyre(product, sheet, _lugs)


def _pressed_face(canvas, product):
    size = canvas.shorter
    canvas.disc(*canvas.centre, size * 0.45, "ink", 0.35)
    canvas.disc(*canvas.centre, size * 0.41, product.main_colour)
    for hole in ring_of(*canvas.centre, size * 0.325, 8):
        canvas.disc(*hole, size * 0.052, GROOVE)
    labels.badge(canvas, product, *canvas.centre, size * 0.46)


def _spoked_face(canvas, product):
    size = canvas.shorter
    canvas.disc(*canvas.centre, size * 0.43, "#22252C")
    for phase in (-0.12, 0.12):
        for tip in ring_of(*canvas.centre, size * 0.44, 5, phase):
            canvas.line([canvas.centre, tip], size * 0.06, "#EEF2F6")
    canvas.disc(*canvas.centre, size * 0.2, product.main_colour)
    canvas.disc(*canvas.centre, size * 0.175, product.accent_colour)
    canvas.emoji(*canvas.centre, size * 0.28, product.emoji)


def _wheel(product, sheet, face):
    barrel = [(-0.5, 0.5), (-0.3, 0.43), (0.3, 0.43), (0.5, 0.5)]
    body = _spun(barrel, product.main_colour, WHEEL_SIDES, caps=(False, False))
    dish = _spun([(0.5, 0.5), (0.36, 0)], product.main_colour, WHEEL_SIDES, caps=(False, False))
    _stand(body.add(dish, dish.copy().place(turn=180)), product)
    sheet.project(body, SQUARE, from_front, facing("z", 0.95), face)
    return body


def wheel(product, sheet):
    return _wheel(product, sheet, _pressed_face)


def alloy_wheel(product, sheet):
    return _wheel(product, sheet, _spoked_face)
