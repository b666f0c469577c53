"""The mechanic's things. All face +Z."""

from level.walls import steps
from lib import shapes
from lib.mesh import Mesh


def spanner(length, colour="steel"):
    """Upright round the origin, with open jaws at both ends."""
    quarter = [(0.045, 0.26), (0.13, 0.34), (0.13, 0.44), (0.06, 0.51), (0.055, 0.38)]
    end = quarter + [(-x, y) for x, y in quarter[::-1]]
    outline = end + [(-x, -y) for x, y in end]
    return shapes.polygon([(x * length, y * length, 0) for x, y in outline], colour)


def hammer(length):
    return Mesh(
        shapes.panel((0, 0, 0), (length * 0.1, length), "barn_red"),
        shapes.panel((0, length * 0.42, 0.01), (length * 0.45, length * 0.18), "charcoal"),
    )


def tyre(radius, sides=12):
    """A wheel round the origin, with its cream rim and hub towards +Z."""

    def band(_, centre):
        reach = centre.xy.length / radius
        if reach > 0.58 or centre.z < 0:
            return "#34363A"
        return "cream" if reach > 0.28 else "steel"

    profile = [(-0.3, 1), (0.2, 1), (0.32, 0.86), (0.32, 0.6), (0.22, 0.3), (0.38, 0)]
    rows = [(depth * radius, reach * radius) for depth, reach in profile]
    return shapes.lathe((0, 0, 0), rows, band, sides, turn=(90, 0, 0))


def tool_board():
    mesh = shapes.box((0, 0, 0.02), (2.2, 1.1, 0.04), "wood_dark", omit=("-z",))
    mesh.add(shapes.panel((0, 0, 0.05), (2.08, 0.98), "wood_pale"))
    for index, x in enumerate(steps(-0.85, 0.05, 0.3)):
        mesh.add(spanner(0.75 - 0.1 * index, "iron").place((x, 0.05 * index, 0.065)))
    return mesh.add(hammer(0.7).place((0.42, 0, 0.065)), hammer(0.5).place((0.8, 0.1, 0.065)))


def workbench():
    mesh = Mesh(
        shapes.box((0, 0.9, 0), (2.3, 0.1, 0.7), "wood_light", 0.02),
        shapes.box((0, 0.25, 0), (2.1, 0.05, 0.55), "wood"),
        shapes.box((0.6, 1.06, 0), (0.55, 0.22, 0.26), "barn_red", 0.03, omit=("-y",)),
        shapes.box((-0.4, 0.42, 0), (0.6, 0.3, 0.4), "cardboard", omit=("-y",)),
        shapes.lathe((-0.6, 0.95, 0), [(0, 0.1), (0.14, 0.1), (0.2, 0.02), (0.36, 0)], "gold", 6),
    )
    for x in (-1.03, 1.03):
        for z in (-0.25, 0.25):
            mesh.add(shapes.box((x, 0.43, z), (0.1, 0.86, 0.1), "green", omit=("-y", "+y")))
    return mesh


def tool_chest():
    mesh = shapes.box((0, 0.55, 0), (1.0, 1.1, 0.55), "barn_red", 0.04, omit=("-y",))
    for y in steps(0.25, 0.91, 0.22):
        mesh.add(shapes.panel((0, y, 0.285), (0.84, 0.18), "wine"))
        mesh.add(shapes.panel((0, y + 0.03, 0.3), (0.5, 0.035), "steel"))
    return mesh
