"""A red steel rack with two deep decks for tyres and rims, under a chequered header."""

from lib import palette, shapes
from lib.mesh import Mesh

from . import points

WIDTH, DEPTH, HEIGHT = 1.6, 0.72, 1.92
INNER_HALF_WIDTH = 0.72
POST = 0.07
FLOORS = (0.16, 0.95)
CEILING = 1.7
BEAM = 0.075
EDGE = DEPTH / 2 - 0.02
POST_X, POST_Z = INNER_HALF_WIDTH + POST / 2, DEPTH / 2 - POST / 2
CHEQUER_COLUMNS = 16


def end_frame():
    frame = Mesh()
    for z in (-POST_Z, POST_Z):
        post = (POST_X, HEIGHT / 2, z), (POST, HEIGHT, POST)
        frame.add(shapes.box(*post, "barn_red", 0.012, omit=("-y",)))
        frame.add(shapes.box((POST_X, 0.012, z), (0.09, 0.024, 0.09), "charcoal", omit=("-y",)))
    for y, pitch in ((0.53, 45), (1.31, -45), (HEIGHT - 0.1, 0)):
        size = (0.03, 0.04, 0.92 if pitch else 2 * POST_Z)
        frame.add(shapes.box((POST_X, y, 0), size, "steel", turn=(pitch, 0, 0), omit=("-z", "+z")))
    return frame


def deck(floor):
    def colour(_, centre):
        return "gold" if abs(centre.z) > EDGE - 0.001 else "#A9AFB5"

    x = INNER_HALF_WIDTH + POST / 2
    return shapes.box_between((-x, floor - BEAM, -EDGE), (x, floor, EDGE), colour, cuts=(2, 0, 1))


def back_sheet():
    """Pale, so that black tyres stand out against it."""

    def colour(_, centre):
        rib = int((centre.x + INNER_HALF_WIDTH) / (INNER_HALF_WIDTH / 4))
        return palette.shade("#E2E4E2", 0.84 if rib % 2 else 1)

    centre = (0, (FLOORS[0] + HEIGHT) / 2 - 0.02, -EDGE)
    size = (2 * INNER_HALF_WIDTH, HEIGHT - FLOORS[0])
    return Mesh(
        shapes.grid(centre, size, colour, (8, 3), turn=(90, 0, 0)),
        shapes.panel(centre, size, "steel", turn=180).place((0, 0, -0.004)),
    )


def header():
    middle = (CEILING + HEIGHT) / 2 - 0.01
    size = (2 * INNER_HALF_WIDTH, HEIGHT - CEILING - 0.02, 0.03)
    mesh = shapes.box((0, middle, EDGE - 0.015), size, "charcoal", omit=("-x", "+x"))
    cell = size[0] / CHEQUER_COLUMNS
    for column in range(CHEQUER_COLUMNS):
        x = cell * (column + 0.5) - INNER_HALF_WIDTH
        y = middle + cell * (column % 2 - 0.5)
        mesh.add(shapes.panel((x, y, EDGE + 0.003), (cell, cell), "white"))
    return mesh


def build(space):
    points.add_spaces(space, (0,), FLOORS, EDGE)
    points.add_shell((WIDTH, HEIGHT, DEPTH), INNER_HALF_WIDTH, FLOORS[0], CEILING, -EDGE)
    return Mesh(
        end_frame(),
        end_frame().scale((-1, 1, 1)),
        back_sheet(),
        header(),
        *(deck(floor) for floor in FLOORS),
    )
