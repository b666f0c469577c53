"""Square packages: cartons, flat packs and trays. Each is `build(product, sheet)`."""

from lib import shapes
from lib.mesh import Mesh

from . import labels
from .forms import stacked, turned
from .sheet import LARGE, MEDIUM, SMALL, STRIP, STUB, WIDE
from .sheet import facing, from_above, from_front, from_side, walls


def _print_upright(body, sheet, top=True):
    sheet.project(body, LARGE, from_front, facing("z", 0.3), labels.upright())
    sheet.project(body, MEDIUM, from_side, facing("x", 0.9), labels.trimmed_emblem)
    if top:
        sheet.project(body, SMALL, from_above, facing("y"), labels.emblem)
    return body


def _print_flat(body, sheet):
    sheet.project(body, STRIP, from_front, facing("z", 0.5), labels.in_a_row)
    sheet.project(body, STUB, from_side, facing("x"), labels.emblem)
    sheet.project(body, WIDE, from_above, facing("y", 0.9), labels.banner)
    return body


def carton(product, sheet):
    body = stacked(product, [(0, 1, 1), (1, 1, 1)], product.main_colour, chamfer=0.06)
    return _print_upright(body, sheet)


def hanging_carton(product, sheet):
    """With a tab to hang it on a peg."""
    width, height, depth = product.size
    body = stacked(product, [(0, 1, 1), (0.82, 1, 1)], product.main_colour)
    outline = [(-0.5, 0.82), (0.5, 0.82), (0.36, 1), (-0.36, 1)]
    outline = [(x * width, y * height) for x, y in outline]
    tab = shapes.prism((0, 0, -depth * 0.3), outline, 0.006, product.accent_colour)
    hole = shapes.disc((0, height * 0.92, 0.004 - depth * 0.3), (0.014, 0.006), "ink", sides=6)
    return Mesh(_print_upright(body, sheet), tab, hole)


def lidded_carton(product, sheet):
    body = stacked(product, [(0, 0.94, 0.92), (0.86, 0.94, 0.92)], product.main_colour, lid=False)
    lid = stacked(product, [(0.84, 1, 1), (0.98, 1, 1), (1, 0.96, 0.95)], product.main_colour)
    sheet.project(lid, SMALL, from_above, facing("y", 0.95), labels.emblem)
    return Mesh(_print_upright(body, sheet, top=False), lid)


def block(product, sheet):
    rows = [(0, 1, 1), (0.9, 0.88, 0.88), (1, 0.72, 0.72)]
    body = stacked(product, rows, product.main_colour, chamfer=0.16)
    sheet.project(body, LARGE, from_front, walls(product.size[1] * 0.9), labels.upright(0, 1, 0.8))
    sheet.project(body, SMALL, from_above, facing("y", 0.95), labels.emblem)
    return body


def gable(product, sheet):
    body = stacked(product, [(0, 1, 1), (0.76, 1, 1)], product.main_colour, lid=False)
    roof = stacked(product, [(0.76, 1, 1), (0.93, 1, 0.06), (1, 1, 0.05)], "white")
    sheet.project(roof, SMALL, from_front, facing("y", 0.3), labels.emblem)
    return Mesh(_print_upright(body, sheet, top=False), roof)


def battery(product, sheet):
    body = stacked(product, [(0, 0.95, 0.93), (0.72, 0.95, 0.93)], product.main_colour, lid=False)
    cover = stacked(product, [(0.7, 1, 1), (0.84, 1, 1)], product.accent_colour)
    sheet.project(cover, SMALL, from_above, facing("y"), labels.emblem)
    mesh = Mesh(_print_upright(body, sheet, top=False), cover)
    for x, colour in ((-0.36, "red"), (0.36, "blue")):
        mesh.add(turned(product, [(0.84, 0.2), (0.97, 0.16)], colour, sides=5, x=x))
    return mesh


def pack(product, sheet):
    rows = [(0, 1, 1), (0.9, 1, 1), (1, 0.96, 0.93)]
    return _print_flat(stacked(product, rows, product.main_colour), sheet)


def wrapped_pack(product, sheet):
    """A flow wrap, pinched into a fin at each end."""
    rows = [(0, 0.8, 0.86), (0.5, 0.88, 1), (1, 0.8, 0.86)]
    mesh = _print_flat(stacked(product, rows, product.main_colour), sheet)
    width, height, depth = product.size
    outline = [(0.41, 0.25), (0.5, 0.47), (0.5, 0.53), (0.41, 0.75)]
    outline = [(x * width, y * height) for x, y in outline]
    fin = shapes.prism((0, 0, 0), outline, depth * 0.92, product.accent_colour)
    return mesh.add(fin, fin.copy().place(turn=180))


def egg_box(product, sheet):
    cover = stacked(product, [(0.32, 1, 1), (1, 0.92, 0.8)], product.main_colour)
    mesh = _print_flat(cover, sheet)
    for x in (-0.375, -0.125, 0.125, 0.375):
        rows = [(0, 0.13, 0.78), (0.33, 0.245, 0.98)]
        mesh.add(stacked(product, rows, product.main_colour, x=x, lid=False))
    return mesh


def blanket(product, sheet):
    """Folded twice, in a paper band."""

    def weave(canvas, _product):
        for left in (0.05, 0.8):
            canvas.stripe(left, left + 0.15, "cream")
            canvas.stripe(left + 0.025, left + 0.125, product.accent_colour)
            canvas.stripe(left + 0.065, left + 0.085, "gold")

    def banded(canvas, _product):
        weave(canvas, product)
        canvas.stripe(0.3, 0.7, "burlap")
        labels.badge(canvas, product, *canvas.centre, min(canvas.height, canvas.width * 0.4))

    rows = [(0, 0.97, 0.88), (0.25, 1, 1), (0.5, 0.97, 0.91), (0.75, 1, 1), (1, 0.97, 0.88)]
    body = stacked(product, rows, product.main_colour)
    sheet.project(body, STRIP, from_front, facing("z", 0.5), banded)
    sheet.project(body, WIDE, from_above, facing("y", 0.9), banded)
    return body


def tray(product, sheet):
    def under_film(canvas, _product):
        width, height = canvas.width, canvas.height
        canvas.card(*canvas.centre, width * 0.94, height * 0.9, height * 0.1, "white")
        for share in (0.27, 0.73):
            canvas.emoji(width * share, height * 0.42, height * 0.68, product.emoji)
        canvas.band(0.78, 2, product.accent_colour)
        name_box = (width / 2, height * 0.89, width, height * 0.16)
        labels.brand_name(canvas, product, *name_box, product.accent_colour)

    body = stacked(product, [(0, 0.9, 0.88), (0.89, 0.98, 0.97)], product.main_colour, lid=False)
    sheet.project(body, STRIP, from_front, facing("z"), labels.in_a_row)
    rim = stacked(product, [(0.88, 1, 1), (1, 1, 1)], product.accent_colour, chamfer=0.06)
    sheet.project(rim, WIDE, from_above, facing("y"), under_film)
    return Mesh(body, rim)
