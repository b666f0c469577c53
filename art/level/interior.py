"""The store from inside: the shop floor, the gym corner and the back wall that moves out."""

from itertools import cycle
from random import Random

from lib import markers, palette, scene, shapes
from lib.mesh import Mesh

from . import decorations, layout, props
from .exterior import reveal
from .layout import (
    BARN,
    CEILING,
    FACING_EAST,
    FACING_NORTH,
    FACING_SOUTH,
    FACING_WEST,
    GYM,
    SECTION_DEPTH,
    SHOP,
    WING,
    Area,
)
from .openings import DOORWAY, GYM_DOORWAY, GYM_WINDOW, SHOP_WINDOWS
from .site import LAMP_GLOW
from .walls import Patch, Wall, steps

PLASTER = "#F8E9C8"
WAINSCOT = "#5F9470"
DADO = 1.0
TRIM_DEPTH = 0.03
PICTURE_HEIGHT = 2.5
BEAM_DEPTH = 0.16
LAMP_REACH = 7
# The back wall stops at odd metres. Beams lie there, and all else hangs between them.
BEAM_ZS = range(1, SHOP.north + 1, SECTION_DEPTH)
LAMP_ZS = (2, 6, 10, 14, 18)
ROOM = Area(GYM.west, SHOP.east, SHOP.south, SHOP.north).grown(0.08)

FRONT = Wall(FACING_NORTH, SHOP.south, SHOP.west, SHOP.east, (DOORWAY, *SHOP_WINDOWS))
LEFT = Wall(FACING_EAST, SHOP.west, SHOP.south, SHOP.north, (GYM_DOORWAY,))
RIGHT = Wall(FACING_WEST, SHOP.east, SHOP.south, SHOP.north)
GYM_FRONT = Wall(FACING_NORTH, GYM.south, GYM.west, GYM.east, (GYM_WINDOW,))
GYM_BACK = Wall(FACING_SOUTH, GYM.north, GYM.west, GYM.east)
GYM_LEFT = Wall(FACING_EAST, GYM.west, GYM.south, GYM.north)
GYM_RIGHT = Wall(FACING_WEST, GYM.east, GYM.south, GYM.north, (GYM_DOORWAY,))


def build(site):
    _shop(site)
    _gym(site)
    _colliders(site)
    _room()
    markers.point("shop_floor", (0, 0, layout.FIRST_BACK_WALL / 2), FACING_NORTH)
    markers.point("checkout_spot", (3.7, 0, 3.0), FACING_WEST)
    markers.point("desk_spot", (-4.45, 0, 0.55), FACING_NORTH)
    markers.point("gym_corner", GYM.centre(), FACING_EAST)


def movable_wall():
    """Returns its node. It is the shop's only back wall, also at its last stop."""
    wall = Wall(FACING_SOUTH, 0, SHOP.west, SHOP.east)
    mesh = Mesh(_surface(wall, WAINSCOT), _trim(wall))
    mesh.add(wall.mount(decorations.quilt(0.72), 0, PICTURE_HEIGHT))
    for side, picture in ((-1, decorations.apple_poster), (1, decorations.carrot_poster)):
        mesh.add(wall.mount(picture(), side * 5.1, PICTURE_HEIGHT))
        ends = (wall.point(side * x, 2.9, 0.04) for x in (0.7, 4.5))
        mesh.add(props.bunting(*ends, sag=0.3, flag=0.24))
    base = 0, 0, layout.FIRST_BACK_WALL
    node = scene.node("movable_wall", mesh, base, shadow=False)
    thickness = BARN.north - SHOP.north
    centre, size = (0, CEILING / 2, thickness / 2), (BARN.size[0], CEILING, thickness)
    markers.collider("movable_wall_collider", centre, size, parent=node, layer="wall")
    markers.point("wall_base", base)
    markers.point("wall_next", (0, 0, layout.FIRST_BACK_WALL + SECTION_DEPTH))
    return node


def planks(area, colour, width=0.4, length=3.0):
    """Boards along Z with staggered ends. Each darkens to one edge, which reads as the joint."""
    random = Random(17)
    edges = steps(area.west, area.east, width)
    mesh = Mesh()
    for index, (west, east) in enumerate(zip(edges, edges[1:])):
        stagger = area.south + length * (1 + index * 2 % 3) / 3
        joints = [stagger + length * count for count in range(int(area.size[1] / length) + 1)]
        ends = [area.south, *(z for z in joints if z < area.north - 0.1), area.north]
        for south, north in zip(ends, ends[1:]):
            board = Area(west, east, south, north)
            tone = palette.shade(colour, random.uniform(0.86, 1.1))
            plank = shapes.grid(board.centre(), board.size, tone)
            mesh.add(plank.paint(lambda point, at: tone * (0.86 if point.x < at.x else 1)))
    return mesh


def _surface(wall, wainscot):
    mesh = Mesh()
    for cell in wall.cells((0, DADO), 0.33):
        tone = 1.0 if int(cell.middle[0] / 0.33 + 100) % 2 else 0.88
        mesh.add(wall.panel(cell, palette.shade(wainscot, tone)))
    for cell in wall.cells((DADO, 1.3, 2.5, CEILING), 1.0):
        mesh.add(wall.panel(cell, PLASTER))
    return mesh


def _trim(wall):
    """The skirting, the dado rail and the frames of the openings."""
    frame_width = 0.12
    # The side walls' trim runs into the corners, and the other walls' butts against it.
    inset = TRIM_DEPTH if wall.runs_along_x else 0
    mesh = Mesh(*(wall.frame(hole, frame_width, 0.045, "white") for hole in wall.holes))
    for bottom, top in ((0, 0.13), (DADO - 0.04, DADO + 0.04)):
        ends = [wall.start + inset, wall.end - inset]
        for hole in wall.holes:
            if hole.bottom < top:
                ends += hole.start - frame_width, hole.end + frame_width
        ends.sort()
        for start, end in zip(ends[::2], ends[1::2]):
            mesh.add(wall.board(Patch(start, end, bottom, top), TRIM_DEPTH, "white"))
    return mesh


def _ceiling(area):
    cells = [round(length / 1.5) for length in area.size]
    return shapes.grid(area.centre(CEILING), area.size, "#FBF0DA", cells).flip()


def _pendant(site, x, z):
    shade = [(-0.42, 0.3), (-0.3, 0.2), (-0.24, 0.05), (-0.22, 0.012), (0, 0.012)]
    top = x, CEILING, z
    site.add(shapes.lathe(top, shade, "green", sides=8, caps=(False, False)), "fittings")
    bowl = shapes.lathe(top, [(-0.52, 0), (-0.48, 0.17), (-0.42, 0.3)], "wood", 8)
    site.add(bowl.made_of(LAMP_GLOW), "bulbs")
    site.lamp((x, CEILING - 0.65, z), LAMP_REACH)


def _shop(site):
    site.add(Mesh(planks(SHOP, "#D6A56A"), _ceiling(SHOP)), "room")
    for wall in (FRONT, LEFT, RIGHT):
        site.add(_surface(wall, WAINSCOT), "room")
        site.add(_trim(wall), "fittings")
    for z in BEAM_ZS:
        beam = Area(SHOP.west, SHOP.east, z - 0.1, min(z + 0.1, ROOM.north - 0.02))
        span = beam.span(CEILING - BEAM_DEPTH, CEILING)
        site.add(shapes.box_between(*span, "wood_light", omit=("+y", "-x", "+x")), "fittings")
    for z in LAMP_ZS:
        for x in (-3, 3):
            _pendant(site, x, z)

    pictures = cycle(
        (
            decorations.landscape,
            decorations.horseshoe,
            decorations.apple_poster,
            decorations.wagon_wheel,
            decorations.carrot_poster,
        )
    )
    for wall, spots in ((RIGHT, (2, 4, 6, 8, 12, 16, 20)), (LEFT, (6, 8, 10, 14, 18))):
        for z in spots:
            site.add(wall.mount(next(pictures)(), z, PICTURE_HEIGHT), "fittings")
    for ends in ((-5.9, -2), (-2, 2), (2, 5.9)):
        line = (FRONT.point(x, 3.12, 0.08) for x in ends)
        site.add(props.bunting(*line, sag=0.17, flag=0.22), "fittings")


def _gym(site):
    def tiles(_, centre):
        column, row = int((centre.x - GYM.west) / 0.75), int(centre.z / (GYM.size[1] / 7))
        return "#6E7888" if (column + row) % 2 else "#5C6574"

    site.add(Mesh(shapes.grid(GYM.centre(), GYM.size, tiles, (6, 7)), _ceiling(GYM)), "room")
    threshold = Area(GYM.east, SHOP.west, GYM_DOORWAY.start, GYM_DOORWAY.end)
    site.add(shapes.grid(threshold.centre(), threshold.size, "wood_dark"), "fittings")
    site.add(reveal(LEFT, GYM_DOORWAY, layout.WALL, "white"), "fittings")
    for wall in (GYM_FRONT, GYM_BACK, GYM_LEFT, GYM_RIGHT):
        site.add(_surface(wall, "blue"), "room")
        site.add(_trim(wall), "fittings")
    LEFT.hang_sign(site, "SIGN_GYM", Patch(2.3, 3.9, 2.58, 2.93), "fittings", "denim")
    x, _, z = GYM.centre()
    site.add(GYM_LEFT.mount(decorations.dumbbell_poster(), z, 2.35), "fittings")
    site.add(GYM_BACK.mount(decorations.quilt(0.7), x, 2.35), "fittings")
    _pendant(site, x, z)


def _colliders(site):
    front = Area(WING.west, BARN.east, BARN.south, SHOP.south)
    partition = Area(GYM.east, SHOP.west, SHOP.south, BARN.north)
    for area, bottom in (
        (front._replace(east=DOORWAY.start), 0),
        (front._replace(west=DOORWAY.end), 0),
        (front, DOORWAY.top),
        (BARN._replace(west=SHOP.east), 0),
        (BARN._replace(south=SHOP.north), 0),
        (partition._replace(north=GYM_DOORWAY.start), 0),
        (partition._replace(south=GYM_DOORWAY.end), 0),
        (partition, GYM_DOORWAY.top),
        (WING._replace(east=GYM.west), 0),
        (WING._replace(south=GYM.north), 0),
    ):
        site.block(area, bottom, CEILING, "wall")
    site.block(BARN._replace(west=WING.west), CEILING, layout.OUT_OF_REACH)
    # Furniture counts as indoors when rays in four directions meet a wall, doorway included.
    centre = 0, DOORWAY.top / 2, BARN.south / 2
    markers.collider("doorway", centre, (*DOORWAY.size, layout.WALL), layer="wall", trigger=True)


def _room():
    """One box for the shop and the gym: the wing runs the building's length, so it stays inside."""
    x, y, z = ROOM.centre(CEILING / 2)
    width, depth = ROOM.size
    room = markers.room("store_room_box", (x, y, z), (width, CEILING + 0.2, depth))
    shop_front = DOORWAY._replace(start=SHOP_WINDOWS[0].start, end=SHOP_WINDOWS[1].end)
    for name, band in (("shop_front_opening", shop_front), ("gym_window_opening", GYM_WINDOW)):
        along, height = band.middle
        markers.opening(name, room, (along - x, height - y, -depth / 2), band.size, FACING_SOUTH)
