"""The three small vehicles, in metres with their noses to +Z. Each is `build(product, sheet)`."""

from math import cos, radians, sin

from lib import shapes
from lib.mesh import Mesh
from lib.shapes import box

from .sheet import LARGE, facing, from_front

RUBBER = "#303236"
LAMP = "#FFF3C4"
ALONG_Z = (90, 0, 0)


def _pair(*parts):
    """The parts, and their mirror image across the vehicle."""
    half = Mesh(*parts)
    return half.add(half.copy().scale((-1, 1, 1)))


def _tube(path, radius, colour, across=(1, 0, 0)):
    rows = [(*point, radius, radius) for point in path]
    return shapes.loft(rows, colour, sides=5, across=across)


def _wheel(x, z, radius, width, rim, lugs=0, sides=12):
    """Stands on the ground. A wheel off the centre line is dressed on its outer side only."""
    half = width / 2
    tyre = radius * (0.95 if lugs else 1)
    profile = [(-half, tyre * 0.78), (-half * 0.55, tyre), (half * 0.55, tyre), (half, tyre * 0.78)]
    wheel = shapes.lathe((0, 0, 0), profile, RUBBER, sides)
    hub = [(half, radius * 0.56), (half + 0.012, radius * 0.3), (half + 0.04, 0)]
    cap = shapes.lathe((0, 0, 0), hub, rim, smooth=False, caps=(False, False))
    cap.paint(lambda _point, centre: rim if centre.y < half + 0.01 else "steel")
    wheel.add(cap.place((0, 0.002, 0)))
    if x == 0:
        wheel.add(cap.copy().scale((1, -1, 1)))
    for step in range(lugs):
        centre = (0, half * 0.25 * (-1) ** step, radius * 0.83)
        lug = box(centre, (radius * 0.26, width * 0.6, radius * 0.28), "charcoal", omit=("-z",))
        wheel.add(lug.place(turn=360 * step / lugs))
    wheel.place(turn=(0, 0, -90))
    return wheel.place((x, -min(point.y for point in wheel.points), z))


def _mudguard(centre, radius, width, arc, colour, steps=4):
    """A curved band over a wheel, between two angles from upright; positive is forwards."""
    start, end = arc
    angles = [radians(start + (end - start) * step / steps) for step in range(steps + 1)]
    outer = [(radius * sin(angle), radius * cos(angle)) for angle in angles]
    inner = [(z * 0.86, y * 0.86) for z, y in outer[::-1]]
    return shapes.prism(centre, outer + inner, width, colour, turn=(0, -90, 0))


def _headlamp(at, radius):
    shell = shapes.lathe(at, [(-radius, radius * 0.5), (0, radius)], "steel", 8, turn=ALONG_Z)
    lens = [(0.001, radius * 0.82), (radius * 0.3, 0)]
    return shell.add(shapes.lathe(at, lens, LAMP, 8, turn=ALONG_Z, caps=(False, False)))


def _handlebar(y, z, reach):
    bar = _tube([(0, y, z), (reach * 0.62, y + 0.03, z - 0.03)], 0.02, "steel", (0, 0, 1))
    grip_path = [(reach * 0.6, y + 0.03, z - 0.03), (reach, y + 0.03, z - 0.07)]
    return _pair(bar, _tube(grip_path, 0.03, "ink", (0, 0, 1)))


def _badges(sheet, radius, *placements):
    """The product's picture on a disc at each (position, turn)."""

    def design(canvas, product):
        canvas.fill("cream")
        canvas.emoji(*canvas.centre, canvas.shorter * 0.68, product.emoji)

    disc = shapes.disc((0, 0, 0), radius, "cream", sides=12)
    sheet.project(disc, LARGE, from_front, facing("z"), design)
    return Mesh(*(disc.copy().place(at, turn) for at, turn in placements))


def _flanks(x, y, z):
    return ((x, y, z), 90), ((-x, y, z), -90)


def scooter(product, sheet):
    paint, trim = product.main_colour, product.accent_colour
    tail = [
        (0, 0.42, -0.8, 0.07, 0.06),
        (0, 0.45, -0.68, 0.2, 0.16),
        (0, 0.46, -0.45, 0.26, 0.21),
        (0, 0.46, -0.2, 0.2, 0.21),
        (0, 0.45, -0.06, 0.13, 0.19),
    ]
    shield = [
        (0, 0.2, 0.26, 0.22, 0.04),
        (0, 0.36, 0.38, 0.26, 0.055),
        (0, 0.66, 0.39, 0.24, 0.06),
        (0, 0.86, 0.34, 0.13, 0.05),
    ]
    nose = [
        (0, 0.4, 0.36, 0.07, 0.04),
        (0, 0.45, 0.52, 0.13, 0.085),
        (0, 0.42, 0.7, 0.115, 0.075),
        (0, 0.34, 0.81, 0.05, 0.025),
    ]
    return Mesh(
        _wheel(0, 0.6, 0.22, 0.13, trim, sides=14),
        _wheel(0, -0.52, 0.22, 0.14, trim, sides=14),
        shapes.loft(tail, paint, sides=10, steps=2),
        shapes.loft(shield, paint, sides=10, steps=2),
        shapes.loft(nose, trim, sides=8, steps=2),
        box((0, 0.21, 0.05), (0.44, 0.08, 0.56), paint, bevel=0.03),
        box((0, 0.255, 0.1), (0.34, 0.015, 0.32), "charcoal", omit=("-y",)),
        box((0, 0.675, -0.36), (0.3, 0.04, 0.62), trim, bevel=0.015),
        box((0, 0.735, -0.36), (0.31, 0.11, 0.62), "wood", bevel=0.045),
        _tube([(0, 0.8, 0.35), (0, 0.95, 0.32)], 0.045, trim),
        box((0, 0.96, 0.32), (0.24, 0.11, 0.14), paint, bevel=0.04),
        _headlamp((0, 0.96, 0.44), 0.085),
        _handlebar(0.95, 0.31, 0.335),
        box((0, 0.53, -0.775), (0.13, 0.07, 0.07), "red", bevel=0.02),
        _tube([(0.16, 0.2, -0.35), (0.17, 0.22, -0.76)], 0.04, "steel"),
        _pair(
            _tube([(0.15, 0.97, 0.3), (0.22, 1.08, 0.31)], 0.01, "steel", (0, 0, 1)),
            shapes.ball((0.23, 1.1, 0.31), (0.055, 0.045, 0.018), "steel", sides=6, bands=4),
            _tube([(0.085, 0.22, 0.6), (0.085, 0.42, 0.52)], 0.02, "steel"),
            _tube([(0.08, 0.2, -0.12), (0.18, 0.015, -0.08)], 0.014, "iron", (0, 0, 1)),
            shapes.ball((0.16, 0.55, 0.44), (0.035, 0.025, 0.025), "orange", sides=6, bands=3),
        ),
        _badges(sheet, 0.085, ((0, 0.67, 0.458), (-7, 0, 0)), *_flanks(0.255, 0.46, -0.45)),
    )


def quad(product, sheet):
    paint, trim = product.main_colour, product.accent_colour
    mesh = Mesh(
        box((0, 0.36, 0), (0.42, 0.3, 1.2), "iron", bevel=0.04),
        box((0, 0.62, 0.53), (0.6, 0.22, 0.56), paint, bevel=0.07, turn=(10, 0, 0)),
        box((0, 0.61, -0.48), (0.6, 0.18, 0.68), paint, bevel=0.05),
        box((0, 0.7, 0.16), (0.36, 0.36, 0.42), paint, bevel=0.1, turn=(-10, 0, 0)),
        box((0, 0.75, -0.3), (0.36, 0.16, 0.68), trim, bevel=0.06),
        box((0, 0.25, 0), (1.0, 0.04, 0.4), trim),
        box((0, 0.56, 0.805), (0.18, 0.1, 0.02), trim),
        _tube([(0, 0.8, 0.33), (0, 1.03, 0.27)], 0.03, trim),
        _handlebar(1.03, 0.27, 0.38),
        box((0, 0.95, 0.35), (0.26, 0.22, 0.03), trim, turn=(-14, 0, 0)),
        _tube([(-0.3, 0.4, 0.86), (0.3, 0.4, 0.86)], 0.032, "steel", (0, 0, 1)),
        _pair(
            _headlamp((0.18, 0.59, 0.84), 0.07),
            _tube([(0.12, 0.26, 0.58), (0.12, 0.4, 0.86)], 0.025, "steel"),
            _tube([(0.22, 0.68, -0.45), (0.22, 0.8, -0.56), (0.22, 0.8, -0.86)], 0.02, "steel"),
            box((0.2, 0.62, -0.825), (0.12, 0.06, 0.02), "orange"),
        ),
        _tube([(-0.23, 0.8, -0.85), (0.23, 0.8, -0.85)], 0.02, "steel", (0, 0, 1)),
        _badges(sheet, 0.1, ((0, 0.954, 0.368), (-14, 0, 0))),
    )
    for z in (-0.52, 0.52):
        wheel = _wheel(0.41, z, 0.29, 0.24, "gold", lugs=10, sides=10)
        mesh.add(_pair(wheel, _mudguard((0.4, 0.29, z), 0.41, 0.3, (-65, 55), paint, steps=3)))
    return mesh


def tractor(product, sheet):
    paint, trim = product.main_colour, product.accent_colour
    rim = [(0, 0.15), (0, 0.19), (0.035, 0.17), (0, 0.15)]
    steering = shapes.lathe((0, 0, 0), rim, "ink", caps=(False, False))
    steering.add(box((0, 0.012, 0), (0.32, 0.02, 0.05), "ink"))
    return Mesh(
        box((0, 0.37, 0.05), (0.44, 0.2, 1.75), "charcoal"),
        box((0, 0.7, 0.53), (0.56, 0.46, 0.86), paint, bevel=0.09),
        box((0, 0.68, 0.95), (0.38, 0.34, 0.05), trim, bevel=0.02),
        box((0, 0.78, 0.53), (0.57, 0.05, 0.66), trim),
        box((0, 0.38, 0.98), (0.62, 0.11, 0.1), "steel", bevel=0.03),
        box((0, 0.58, -0.55), (0.56, 0.3, 0.66), paint, bevel=0.04),
        box((0, 0.78, -0.5), (0.46, 0.11, 0.44), "gold", bevel=0.045),
        box((0, 0.98, -0.74), (0.46, 0.36, 0.1), "gold", bevel=0.045, turn=(-10, 0, 0)),
        box((0, 0.34, 0.1), (0.92, 0.04, 0.4), "iron"),
        _tube([(0, 0.85, 0.17), (0, 1.08, -0.02)], 0.025, "charcoal"),
        steering.place((0, 1.07, -0.02), (-40, 0, 0)),
        _tube([(0.16, 0.9, 0.66), (0.16, 1.14, 0.66)], 0.05, "steel"),
        _tube([(0.16, 1.14, 0.66), (0.16, 1.26, 0.66), (0.16, 1.32, 0.6)], 0.028, "charcoal"),
        _pair(
            _wheel(0.43, -0.56, 0.42, 0.25, trim, lugs=12),
            _wheel(0.38, 0.66, 0.24, 0.17, trim),
            _mudguard((0.42, 0.42, -0.56), 0.52, 0.3, (-65, 65), paint),
            *(shapes.panel((x, 0.68, 0.978), (0.035, 0.26), "charcoal") for x in (0.04, 0.12)),
            _headlamp((0.31, 0.8, 0.95), 0.075),
            box((0.15, 0.24, 0.66), (0.3, 0.07, 0.07), "charcoal"),
        ),
        _badges(sheet, 0.125, *_flanks(0.288, 0.7, 0.4)),
    )
