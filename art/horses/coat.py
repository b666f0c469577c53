"""A breed's colours, and how they lie on the body."""

from typing import NamedTuple

from lib import palette
from lib.space import smoothstep

from . import markings

WHITE = "#FCF8EE"
DAPPLE_GAP = 0.09


class Coat(NamedTuple):
    colour: str
    back: str
    legs: str
    muzzle: str
    hair: str
    hair_shine: str
    hoof: str = "#57493F"
    # The width of the white stripe down the face, as a share of the widest.
    blaze: float = 0
    markings: tuple = ()
    dapples: str = ""

    def at(self, point, face_centre):
        if any(marking(face_centre) < 0 for marking in self.markings):
            return WHITE
        topline = smoothstep(1.2, 1.58, point.y) * smoothstep(0.85, 0.3, point.z)
        colour = palette.mix(self.colour, self.back, topline)
        colour = palette.mix(colour, self.legs, smoothstep(0.8, 0.45, point.y))
        muzzle = smoothstep(1.65, 1.55, point.y) * smoothstep(1.1, 1.2, point.z)
        return palette.mix(colour, self.muzzle, muzzle)

    def paint(self, skin):
        skin.paint(self.at)
        if self.dapples:
            spots = _scattered_corners(skin)
            for face in skin.faces:
                face.colours = tuple(
                    palette.linear(self.dapples) if corner in spots else colour
                    for corner, colour in zip(face.corners, face.colours)
                )
        return skin


def _scattered_corners(skin):
    """Vertices of the barrel and neck, no two of them neighbours, so that each is a round spot."""
    spots = set()
    for index, point in enumerate(skin.points):
        if point.y < 0.92 or point.z > 0.9:
            continue
        neighbours = {each for face in skin.faces if index in face.corners for each in face.corners}
        is_crowded = any((skin.points[spot] - point).length < DAPPLE_GAP for spot in spots)
        if not is_crowded and not neighbours & spots:
            spots.add(index)
    return spots


SOCKS = (markings.socks,)
COATS = {
    "bay": Coat(
        "#B4642E", "#924A24", "#33221C", "#4A3530", "#2E201B", "#4E342A", blaze=0.6, markings=SOCKS
    ),
    "chestnut": Coat(
        "#C8682C", "#AC5222", "#A85426", "#7A4C3C", "#7C3418", "#A8522A", "#8A7256", 1, SOCKS
    ),
    "black": Coat("#3E3A40", "#302D34", "#262328", "#5A4E50", "#18161A", "#35323C", blaze=0.4),
    "dapple_grey": Coat(
        "#A8ACB6", "#9094A0", "#585A64", "#55525A", "#4A4A54", "#7C7C88", dapples="#F2F2F0"
    ),
    "palomino": Coat(
        "#E6B462", "#D49A48", "#D8A458", "#8A6C58", "#EADAB4", "#FFF8E4", "#A08662", 0.7, SOCKS
    ),
    "pinto": Coat(
        "#8A4C2A",
        "#744024",
        "#7C4426",
        "#B88878",
        "#30221C",
        "#523A2C",
        hoof="#A08662",
        blaze=1,
        markings=markings.OUTLINED,
    ),
}
