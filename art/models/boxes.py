"""A delivery box for each template in the catalogue, both shut and with flaps that open.

A flap's node faces out of the box and the flap lies behind it, so a positive pitch opens it.
"""

from typing import NamedTuple

from mathutils import Vector

from lib import game_data, markers, palette, scene, shapes, space
from lib.mesh import Mesh

WALL = 0.012
PRINT_LIFT = 0.0015
TAPE_WIDTH = 0.07
TAPE_OVERHANG = 0.07
BATTEN = 0.06
LARGEST_LABEL = 0.3
# The end flaps fold in first, and lie this far under the long ones.
TUCK = 0.005


class Style(NamedTuple):
    board: str
    tape: str
    mark: str
    battens: bool = False


STYLES = {
    "product": Style("cardboard", "#EBD3A0", "wood_dark"),
    "furniture": Style("wood_pale", "green", "green", battens=True),
    "vehicle": Style("wood_pale", "barn_red", "barn_red", battens=True),
}


def sides(outer):
    """The yaw, width and distance from the centre of each side, the long ones first."""
    return [(turn, outer.x, outer.z / 2) for turn in (0, 180)] + [
        (turn, outer.z, outer.x / 2) for turn in (90, 270)
    ]


def arrows(height, colour):
    """The "this way up" mark."""
    head = shapes.polygon([(-0.24, 0.1, 0), (0.24, 0.1, 0), (0, 0.5, 0)], colour)
    arrow = head.add(shapes.panel((0, -0.1, 0), (0.18, 0.4), colour))
    pair = Mesh(*(arrow.copy().place((x, 0, 0)) for x in (-0.27, 0.27)))
    return pair.add(shapes.panel((0, -0.44, 0), (0.96, 0.12), colour)).scale(height)


def battens(width, height):
    frame = Mesh()
    for sign in (-1, 1):
        rail = (0, sign * (height - BATTEN) / 2, 0), (width - 2 * BATTEN, BATTEN)
        frame.add(shapes.panel(*rail, "wood_light"))
        frame.add(shapes.panel((sign * (width - BATTEN) / 2, 0, 0), (BATTEN, height), "wood"))
    return frame


def printing(outer, style):
    """A blank label on each long side; the tape's end and the arrows on the others."""
    mesh = Mesh()
    for turn, width, distance in sides(outer):
        face = battens(width, outer.y) if style.battens else Mesh()
        if turn in (0, 180):
            label = min(LARGEST_LABEL, outer.y * 0.82)
            face.add(shapes.panel((0, 0, PRINT_LIFT), (label, label), "cream"))
        else:
            tape = (0, (outer.y - TAPE_OVERHANG) / 2, PRINT_LIFT), (TAPE_WIDTH, TAPE_OVERHANG)
            face.add(shapes.panel(*tape, style.tape))
            face.add(arrows(outer.y * 0.38, style.mark).place((0, -outer.y * 0.1, 0)))
        mesh.add(face.place((0, 0, distance + PRINT_LIFT)).place(turn=turn))
    return mesh


def shaded(colour, height, foot, rim):
    """A colour that runs from the brightness `foot` at the bottom to `rim` at the top."""
    return lambda point, _: palette.shade(colour, foot + (rim - foot) * (point.y / height + 0.5))


def walls(outer, style):
    colour = shaded(style.board, outer.y, 0.78, 1)
    return shapes.box((0, 0, 0), outer, colour, omit=("+y",)).add(printing(outer, style))


def lining(inner, outer, style):
    size = (inner.x, inner.y + WALL, inner.z)
    colour = shaded(style.board, outer.y, 0.45, 0.85)
    mesh = shapes.box((0, WALL / 2, 0), size, colour, omit=("+y",)).flip()
    for turn, width, distance in sides(outer):
        centre = (0, outer.y / 2 - 2 * TUCK, distance - WALL / 2)
        rim = shapes.grid(centre, (width, WALL), palette.shade(style.board, 0.7))
        mesh.add(rim.place(turn=turn))
    return mesh


def flap_top(width, length, style, taped):
    mesh = shapes.grid((0, 0, -length / 2), (width, length), style.board)
    if taped:
        strip = (0, PRINT_LIFT, TAPE_WIDTH / 4 - length), (width, TAPE_WIDTH / 2)
        mesh.add(shapes.grid(*strip, style.tape))
    return mesh


def add_closed(outer, style):
    mesh = walls(outer, style)
    for turn, width, distance in sides(outer)[:2]:
        top = flap_top(width, distance, style, taped=True).place((0, outer.y / 2, distance))
        mesh.add(top.place(turn=turn))
    seam = (0, outer.y / 2 + 2 * PRINT_LIFT, 0), (outer.x, 0.005)
    scene.node("closed", mesh.add(shapes.grid(*seam, palette.shade(style.tape, 0.55))))


def add_open(inner, outer, style):
    group = scene.node("open")
    scene.node("body", walls(outer, style).add(lining(inner, outer, style)), parent=group)
    length = outer.z / 2
    for index, (turn, width, distance) in enumerate(sides(outer)):
        is_long = index < 2
        underside = flap_top(width, length, style, taped=False).flip().place((0, -PRINT_LIFT, 0))
        flap = flap_top(width, length, style, taped=is_long)
        flap.add(underside.paint(palette.shade(style.board, 0.9)))
        hinge = Vector((0, outer.y / 2 - (0 if is_long else TUCK), distance))
        scene.node(f"flap_{index}", flap, space.rotation(turn) @ hinge, turn, group)


for template in game_data.read("boxes")["boxes"]:
    scene.reset()
    inner_size = Vector(template["inner_size"])
    outer_size = inner_size + Vector((2 * WALL,) * 3)
    add_closed(outer_size, STYLES[template["kind"]])
    add_open(inner_size, outer_size, STYLES[template["kind"]])
    markers.point("contents", (0, -inner_size.y / 2, 0))
    for number, sign in enumerate((1, -1)):
        at = (0, 0, sign * (outer_size.z / 2 + 4 * PRINT_LIFT))
        markers.point(f"label_{number}", at, turn=180 * number)
    markers.collider("collider", (0, 0, 0), outer_size, layer="interactable")
    scene.export(f"boxes/{template['name']}")
