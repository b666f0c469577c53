"""The workshop from inside: five lifts in a row, with benches and stores along the walls."""

from level import props
from level.layout import FACING_EAST, FACING_NORTH, FACING_SOUTH, FACING_WEST
from level.site import LAMP_GLOW
from level.walls import Wall
from lib import markers, scene, shapes
from lib.mesh import Mesh

from . import tools
from .building import DOORWAY, EAVES, INSIDE, MIDDLE

FLOOR = 0.02
CEILING = EAVES - 0.25
DADO = 1.2
LIFT_XS = [MIDDLE + 3.4 * (index - 2) for index in range(5)]
LIFT_Z = 9
POST_OFFSET = 1.2
POST_HEIGHT = 2.6
RUNWAY_TOP = 0.14
LAMP_REACH = 8

FRONT = Wall(FACING_NORTH, INSIDE.south, INSIDE.west, INSIDE.east, (DOORWAY,))
BACK = Wall(FACING_SOUTH, INSIDE.north, INSIDE.west, INSIDE.east)
LEFT = Wall(FACING_EAST, INSIDE.west, INSIDE.south, INSIDE.north)
RIGHT = Wall(FACING_WEST, INSIDE.east, INSIDE.south, INSIDE.north)


def build(site):
    _room(site)
    for index, x in enumerate(LIFT_XS):
        _lift(site, index, x)
    for x in LIFT_XS[::2]:
        _lamp(site, x, 6.6)
    _furnish(site)


def _room(site):
    for wall in (FRONT, BACK, LEFT, RIGHT):
        for cell in wall.cells((0, DADO, DADO + 0.12, 3.25, CEILING), 3):
            y = cell.middle[1]
            colour = "blue" if y < DADO else "barn_red" if y < DADO + 0.12 else "label"
            site.add(wall.panel(cell, colour), "hall")
    site.add(shapes.grid(INSIDE.centre(FLOOR), INSIDE.size, "concrete", (10, 5)), "hall")
    site.add(shapes.grid(INSIDE.centre(CEILING), INSIDE.size, "wood_pale", (5, 3)).flip(), "hall")
    for x in LIFT_XS:
        ends = [(x, CEILING - 0.12, z) for z in (INSIDE.south, INSIDE.north)]
        site.add(props.beam(*ends, 0.2, 0.24, "wood", omit=("+y", "-z", "+z")), "fittings")

    width, depth = INSIDE.grown(0.05).size
    centre = INSIDE.centre(CEILING / 2)
    room = markers.room("workshop_room", centre, (width, CEILING + 0.2, depth))
    doorway = (0, DOORWAY.middle[1] - CEILING / 2, -depth / 2)
    markers.opening("workshop_opening", room, doorway, DOORWAY.size)


def _lift(site, index, x):
    for size, y, colour in (((2.9, 4.7), 0.01, "gold"), ((2.7, 4.5), 0.02, "#8E9094")):
        site.add(shapes.grid((x, FLOOR + y, LIFT_Z), size, colour), "fittings")
    arm = shapes.box((0, 0.08, 0), (2 * POST_OFFSET, 0.08, 0.3), "charcoal")
    for side in (-1, 1):
        offset = side * POST_OFFSET
        size = (0.22, POST_HEIGHT, 0.28)
        post = shapes.box((0, POST_HEIGHT / 2, 0), size, "barn_red", 0.03, omit=("-y", "+y"))
        post.add(shapes.box((0, POST_HEIGHT, 0), (0.28, 0.12, 0.34), "cream"))
        site.add(post.place((x + offset, 0, LIFT_Z)), "fittings")
        site.collider((x + offset, POST_HEIGHT / 2, LIFT_Z), size)
        arm.add(shapes.box((offset, 0.24, 0), (0.32, 0.4, 0.38), "gold"))
        arm.add(shapes.box((side * 0.72, RUNWAY_TOP - 0.045, 0), (0.44, 0.09, 3.5), "gold"))
    node = scene.node(f"lift_arm_{index}", arm, (x, 0, LIFT_Z), shadow=False)
    markers.point(f"lift_point_{index}", (0, RUNWAY_TOP, 0), FACING_SOUTH, node)


def _lamp(site, x, z):
    y = CEILING - 0.75
    shade = [(0, 0.42), (0.24, 0.1), (0.26, 0.02), (0.55, 0.02)]
    site.add(shapes.lathe((x, y, z), shade, "green", 8), "fittings")
    bulb = shapes.lathe((x, y, z), [(-0.14, 0), (-0.1, 0.16), (0, 0.24)], "bulb", 8)
    site.add(bulb.made_of(LAMP_GLOW), "fittings")
    site.lamp((x, y - 0.4, z), LAMP_REACH)


def _furnish(site):
    for wall, along in ((BACK, 18.4), (BACK, 25.2), (LEFT, 5.6)):
        x, _, z = wall.point(along, 0, 0.38)
        site.stand(tools.workbench(), x, z, wall.facing)
        site.add(wall.mount(tools.tool_board(), along, 2.0))
    for x in (21.8, 28.6):
        site.stand(tools.tool_chest(), x, INSIDE.north - 0.32, FACING_SOUTH)
        site.add(BACK.mount(tools.tyre(0.42, 10), x, 2.3, 0.13))
    site.stand(props.tyre_stack(3), 31.7, 4.9)
    site.stand(props.oil_drum("green"), 31.8, 5.8)
    site.stand(props.oil_drum("gold"), 31.7, 12.1)
