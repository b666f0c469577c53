"""All of the horse that is not groomed: its mane, tail, ears, face and hooves."""

from mathutils import Vector

from lib import palette, shapes
from lib.mesh import Mesh
from lib.space import smoothstep
from lib.surface import Surface

from . import anatomy, hoof, skeleton
from .coat import WHITE

CREST = (1.04, 0.95, 0.86, 0.78, 0.70, 0.62, 0.53, 0.44, 0.33)
# The blaze's height and half width, from the forehead down.
BLAZE = ((1.98, 0.004), (1.92, 0.042), (1.85, 0.03), (1.77, 0.024), (1.68, 0.028), (1.6, 0.012))


def build(body, coat):
    skin = Surface(body)
    mesh = Mesh(_mane(skin, coat), _tail(coat), _face(skin, coat))
    for name, side in anatomy.SIDES.items():
        mesh.add(_ear(coat).scale((side, 1, 1)).weigh(f"ear_{name}"))
    for leg in anatomy.LEGS:
        mesh.add(hoof.build(coat.hoof).place(leg.sole).weigh(leg.bones[-1]))
    return mesh


def _lock(rows, colour, sides=4, **options):
    return shapes.loft(rows, colour, sides, caps=(False, False), **options)


def _mane(skin, coat):
    """A ridge along the crest, with locks that fall to the right and shorter ones to the left."""
    crest = [skin.towards((0, 1, z), (0, 1, 0)) for z in CREST]
    fullness = [0.7, *[1] * (len(crest) - 2), 0.2]
    mane = _lock([(*at, 0.04 * k, 0.05 * k) for at, k in zip(crest, fullness)], coat.hair, 5)
    for side, length in ((1, 0.25), (-1, 0.15)):
        for index, root in enumerate(crest[1:-1]):
            fall = Vector((0, -1, 0.12)) * (length + 0.04 * (index % 2))
            middle = skin.towards(root + fall * 0.42, (side, 0, 0), 0.014)
            tip = skin.towards(root + fall, (side, 0, 0), 0.01)
            rows = [(*(root + Vector((0, 0.035, 0))), 0.06, 0.02), (*middle, 0.08, 0.03)]
            colour = palette.mix(coat.hair, coat.hair_shine, 0.8 * (index % 2))
            mane.add(_lock([*rows, (*tip, 0.006, 0.004)], colour, across=(0, 0.3, 1)))
    return mane.weigh(skeleton.spine_weights)


def _tail(coat):
    tail = Mesh()
    for x, end, shine in ((0, 0.45, 0), (0.045, 0.62, 0.8), (-0.045, 0.55, 0.5)):
        rows = [
            (0, 1.43, -0.76, 0.03, 0.03),
            (x * 0.4, 1.43, -0.9, 0.045, 0.05),
            (x * 0.8, 1.31, -1.0, 0.06, 0.07),
            (x, 1.1, -1.04, 0.07, 0.09),
            (x * 1.4, end + 0.24, -1.04, 0.065, 0.095),
            (x * 1.8, end, -1.1, 0.005, 0.005),
        ]
        tail.add(_lock(rows, palette.mix(coat.hair, coat.hair_shine, shine), 5))

    def weights(point):
        top = smoothstep(0.95, 1.3, point.y)
        return {"tail": top, "tail_tip": 1 - top}

    return tail.weigh(weights)


def _ear(coat):
    rows = [
        (0.06, 1.99, 1.07, 0.03, 0.03),
        (0.083, 2.085, 1.08, 0.046, 0.03),
        (0.097, 2.145, 1.095, 0.031, 0.019),
        (0.097, 2.2, 1.11, 0.003, 0.003),
    ]
    ear = _lock(rows, coat.colour, 6)
    for face in ear.faces:
        is_hollow = ear.normal(face).z > 0.85
        colour = palette.linear(coat.muzzle if is_hollow else coat.colour)
        face.colours = (colour,) * len(face.corners)
    return ear


def _face(skin, coat):
    eye = skin.towards((0, 1.89, 1.225), (1, 0, 0), -0.008)
    nostril = skin.front(0.046, 1.555, -0.009)
    half = Mesh(
        shapes.ball(eye, (0.023, 0.029, 0.035), "#140E0C", sides=7, bands=4),
        shapes.ball(eye + Vector((0.017, 0.01, 0.012)), 0.007, "white", sides=4, bands=2),
        shapes.ball(nostril, (0.017, 0.024, 0.018), "#201614", sides=5, bands=3),
    )
    forelock = [
        (0, 2.05, 1.03, 0.025, 0.02),
        (0, 2.06, 1.14, 0.055, 0.032),
        (0.015, 2.005, 1.225, 0.05, 0.024),
        (0.04, 1.93, 1.285, 0.004, 0.004),
    ]
    face = Mesh(half, half.copy().scale((-1, 1, 1)), _lock(forelock, coat.hair, 5))
    return face.add(_blaze(skin, coat)).weigh("head")


def _blaze(skin, coat):
    """Every breed has the strip, so that all share one geometry; on some it has no white."""
    strip = Mesh()
    rows = [
        [strip.add_point((side * width * (coat.blaze or 0.3), y, 0)) for side in (-1, 0, 1)]
        for y, width in BLAZE
    ]
    for upper, lower in zip(rows, rows[1:]):
        for column in range(2):
            strip.add_face((lower[column], lower[column + 1], upper[column + 1], upper[column]))
    return skin.stick(strip, 0.011).paint(WHITE if coat.blaze else coat.at)
