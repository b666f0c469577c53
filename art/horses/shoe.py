"""Horseshoes and their nails, round the centre of the sole that they fit."""

from lib import markers, palette, shapes
from lib.mesh import Mesh

from . import anatomy, hoof

FACE = -anatomy.SHOE_THICKNESS
OUTER, INNER = 1.03, 0.7
MIDDLE = (OUTER + INNER) / 2
HEEL_ANGLE = 146
NAIL_ANGLES = (44, 73, 102)
NAIL_DRIVEN = -0.0073
# Turns +Z, a nail's shank, to point into the hoof.
INTO_HOOF = (-90, 0, 0)
# The bar's cross-section as (share of the rim, y). The side against the hoof is never seen.
SECTION = ((INNER, 0.003), (INNER + 0.04, FACE), (OUTER - 0.04, FACE), (OUTER, 0))


def good():
    return Mesh(_bar(-HEEL_ANGLE, HEEL_ANGLE, 16, SECTION, _polished), _holes())


def broken():
    """Rusty, cracked beside the toe and short of one heel."""
    halves = _bar(-HEEL_ANGLE, 13, 7, SECTION, _rusty), _bar(18, 124, 5, SECTION, _rusty)
    return Mesh(*halves, _holes())


def glow():
    section = ((INNER - 0.06, -0.001), (MIDDLE, -0.004), (OUTER + 0.1, -0.001))
    return _bar(-HEEL_ANGLE - 3, HEEL_ANGLE + 3, 16, section, "#58E070")


def nail():
    profile = [(-0.005, 0.0048), (-0.002, 0.0072), (0, 0.0072), (0.002, 0.003), (0.036, 0)]
    return shapes.lathe((0, 0, 0), profile, "#F0D890", sides=4, smooth=False, turn=(90, 0, 0))


def add_nail_points():
    for name, side in anatomy.SIDES.items():
        for index, angle in enumerate(NAIL_ANGLES):
            at = hoof.rim(angle * side, MIDDLE, NAIL_DRIVEN)
            markers.point(f"nail_{name}_{index}", at, INTO_HOOF)


def _bar(start, end, pieces, section, colour):
    mesh = Mesh()
    angles = [start + (end - start) * piece / pieces for piece in range(pieces + 1)]
    rings = [[mesh.add_point(hoof.rim(angle, *at)) for at in section] for angle in angles]
    for before, after in zip(rings, rings[1:]):
        for corner in range(len(section) - 1):
            mesh.add_face((before[corner], after[corner], after[corner + 1], before[corner + 1]))
    mesh.add_face(rings[0])
    mesh.add_face(rings[-1][::-1])
    return mesh.paint(colour)


def _holes():
    spots = [hoof.rim(at * side, MIDDLE, FACE - 0.0004) for at in NAIL_ANGLES for side in (-1, 1)]
    return Mesh(*(shapes.disc(at, 0.0042, "black", sides=4, turn=(90, 0, 0)) for at in spots))


def _polished(point, face_centre):
    if face_centre.y > FACE + 0.001:
        return "#7C8694"
    return palette.mix("#A8B6C8", "#EEF4FA", abs(point.x + point.z) * 9)


def _rusty(point, face_centre):
    colour = palette.mix("#C06430", "#74706E", (point.x * 37 + point.z * 59) % 1)
    return palette.shade(colour, 0.6 if face_centre.y > FACE + 0.001 else 1)
