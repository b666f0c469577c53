"""The store from outside: a red barn under a green gambrel roof, with a lean-to on either side."""

from random import Random

from lib import markers, materials, palette, shapes
from lib.mesh import Mesh

from . import decorations, layout, plants, props
from .layout import BARN, FACING_EAST, FACING_NORTH, FACING_SOUTH, FACING_WEST, WAREHOUSE, WING
from .openings import DOORWAY, GYM_WINDOW, HATCH, SHOP_WINDOWS, WINDOWS
from .walls import Patch, Wall, steps

COURSE = 0.25
EAVES = 4.5
LEAN_TO_EAVES = 3.5
WAREHOUSE_EAVES = 3.25
# The (x, y) lines that the roofs rest on, from left to right.
GAMBREL = ((BARN.west, EAVES), (-4.3, 6.25), (0, 7.25), (4.3, 6.25), (BARN.east, EAVES))
WING_SLOPE = ((WING.west, LEAN_TO_EAVES), (WING.east, 4.25))
WAREHOUSE_SLOPE = ((WAREHOUSE.west, 4.0), (WAREHOUSE.east, WAREHOUSE_EAVES))
ROOF_THICKNESS = 0.2
OVERHANG = 0.45
HATCH_DEPTH = 1.4

FRONT = Wall(FACING_SOUTH, BARN.south, BARN.west, BARN.east, (DOORWAY, *SHOP_WINDOWS))
BACK = Wall(FACING_NORTH, BARN.north, BARN.west, BARN.east)
RIGHT = Wall(FACING_EAST, BARN.east, BARN.south, BARN.north)
WING_FRONT = Wall(FACING_SOUTH, WING.south, WING.west, WING.east, (GYM_WINDOW,))
WING_BACK = Wall(FACING_NORTH, WING.north, WING.west, WING.east)
WING_SIDE = Wall(FACING_WEST, WING.west, WING.south, WING.north)
WAREHOUSE_FRONT = Wall(FACING_SOUTH, WAREHOUSE.south, WAREHOUSE.west, WAREHOUSE.east, (HATCH,))
WAREHOUSE_BACK = Wall(FACING_NORTH, WAREHOUSE.north, WAREHOUSE.west, WAREHOUSE.east)
WAREHOUSE_SIDE = Wall(FACING_EAST, WAREHOUSE.east, WAREHOUSE.south, WAREHOUSE.north)


def build(site):
    _siding(site)
    _roofs(site)
    _corner_boards(site)
    _windows(site)
    _shop_front(site)
    _warehouse(site)
    _sides(site)


def _siding(site):
    for wall, height, gable in (
        (FRONT, EAVES, GAMBREL),
        (BACK, EAVES, GAMBREL),
        (RIGHT, EAVES, None),
        (WING_FRONT, LEAN_TO_EAVES, WING_SLOPE),
        (WING_BACK, LEAN_TO_EAVES, WING_SLOPE),
        (WING_SIDE, LEAN_TO_EAVES, None),
        (WAREHOUSE_FRONT, WAREHOUSE_EAVES, WAREHOUSE_SLOPE),
        (WAREHOUSE_BACK, WAREHOUSE_EAVES, WAREHOUSE_SLOPE),
        (WAREHOUSE_SIDE, WAREHOUSE_EAVES, None),
    ):
        mesh = Mesh(*(wall.panel(cell, "red") for cell in wall.cells(steps(0, height, COURSE), 5)))
        if gable:
            mesh.add(_gable(wall, height, gable))
        site.add(mesh.paint(clapboard), "siding")
    above_wing = Wall(FACING_WEST, BARN.west, BARN.south, BARN.north)
    site.add(above_wing.panel(Patch(BARN.south, BARN.north, 4.2, EAVES), "barn_red"), "siding")


def clapboard(point, centre, colour="barn_red"):
    """Each course darkens up into the shadow of the one that overlaps it."""
    course = int(centre.y / COURSE)
    if course == 0:
        return "stone"
    rise = point.y / COURSE - course
    return palette.shade(colour, Random(course).uniform(1.0, 1.14) * (1 - 0.36 * rise))


def _gable(wall, bottom, roof_line):
    def extent(y):
        xs = [x for x, height in roof_line if height >= y]
        for (left, left_y), (right, right_y) in zip(roof_line, roof_line[1:]):
            if min(left_y, right_y) < y < max(left_y, right_y):
                xs.append(left + (right - left) * (y - left_y) / (right_y - left_y))
        return min(xs), max(xs)

    levels = [round(y, 4) for y in steps(bottom, max(y for _, y in roof_line), COURSE)]
    mesh = Mesh()
    for low, high in zip(levels, levels[1:]):
        corners = [(x, low) for x in extent(low)] + [(x, high) for x in extent(high)[::-1]]
        course = shapes.polygon([wall.point(*corner) for corner in dict.fromkeys(corners)], "red")
        mesh.add(course.flip() if wall.facing == FACING_SOUTH else course)
    return mesh


def _roofs(site):
    roof(site, [(-6.65, 4.14), *GAMBREL[1:-1], (6.65, 4.14)], BARN)
    roof(site, [(WING.west - OVERHANG, 3.43), WING_SLOPE[1]], WING.grown(-0.08))
    roof(site, [WAREHOUSE_SLOPE[0], (WAREHOUSE.east + OVERHANG, 3.175)], WAREHOUSE)
    site.add(_cupola().place((0, 7.1, 2.2)), "roof")


def roof(site, line, area):
    """Green sheets with standing seams, over cream barge boards at both gables."""

    def strip(z, depth, low, high, colour):
        outline = [(x, y + high) for x, y in line] + [(x, y + low) for x, y in line[::-1]]
        return shapes.prism((0, 0, z), outline, depth, colour)

    depth = area.size[1] + 2 * OVERHANG
    site.add(strip(area.centre()[2], depth, 0, ROOF_THICKNESS, "green"), "roof")
    for z in steps(area.south - OVERHANG + 0.1, area.north + OVERHANG - 0.1, 1.5):
        seam = strip(z, 0.1, ROOF_THICKNESS, ROOF_THICKNESS + 0.06, palette.shade("green", 1.3))
        site.add(seam.drop_faces(lambda _, normal: normal.y < -0.1), "roof")
    for z in (area.south - OVERHANG + 0.12, area.north + OVERHANG - 0.12):
        site.add(strip(z, 0.1, -0.26, 0, "cream"), "roof")


def _cupola():
    mesh = shapes.box((0, 0.7, 0), (1.2, 1.4, 1.2), "cream", omit=("-y", "+y"))
    for yaw in (0, 90, 180, 270):
        mesh.add(shapes.panel((0, 0.95, 0.62), (0.7, 0.55), "wine").place(turn=yaw))
    mesh.add(shapes.lathe((0, 1.4, 0), [(0, 1.2), (0.1, 1.2), (0.8, 0)], "green", 4, smooth=False))
    mesh.add(props.post(0.05, 0.9, "charcoal").place((0, 2.1, 0)))
    arrow = [(-0.6, 0.14), (-0.35, 0.03), (0.3, 0.03), (0.3, 0.14), (0.6, 0)]
    arrow += [(x, -y) for x, y in arrow[-2::-1]]
    return mesh.add(shapes.prism((0, 2.7, 0), arrow, 0.03, "gold", turn=20))


def _corner_boards(site):
    corners = [(x, z, EAVES) for x, z in BARN.corners()]
    corners += [(WING.west, z, LEAN_TO_EAVES) for z in (WING.south, WING.north)]
    corners += [(WAREHOUSE.east, z, WAREHOUSE_EAVES) for z in (WAREHOUSE.south, WAREHOUSE.north)]
    for x, z, height in corners:
        site.add(shapes.box((x, height / 2, z), (0.26, height, 0.26), "cream", omit=("-y", "+y")))


def reveal(wall, hole, depth, colour):
    """The faces that line a hole through a wall."""
    omit = ("-z", "+z") if hole.bottom else ("-z", "+z", "-y")
    lining = shapes.box((0, 0, -depth / 2), (*hole.size, depth), colour, omit=omit)
    return wall.mount(lining.flip(), *hole.middle)


def _windows(site):
    random = Random(11)
    for window in WINDOWS:
        start, end, bottom, top = window
        site.add(FRONT.frame(window, 0.14, 0.06, "cream"))
        site.add(reveal(FRONT, window, layout.WALL, "cream"))
        pane = FRONT.panel(window, "glass", out=-0.1).made_of(materials.GLASS)
        site.add(props.two_sided(pane), "glass")
        transom = top - (top - bottom) * 0.27
        bar = shapes.box((0, 0, 0), (end - start, 0.05, 0.06), "cream")
        site.add(FRONT.mount(bar, window.middle[0], transom, -0.1))
        for x in steps(start, end, 0.62)[1:-1]:
            bar = shapes.box((0, 0, 0), (0.04, top - transom, 0.04), "cream", omit=("-y", "+y"))
            site.add(FRONT.mount(bar, x, (top + transom) / 2, -0.1))
        if window in SHOP_WINDOWS:
            flowers = plants.flower_box(random, end - start)
            site.add(FRONT.mount(flowers, window.middle[0], bottom - 0.36, 0.17))


def braced_door(width, height, colour):
    """A plank door or shutter with a cream cross; its bottom edge is at the origin."""
    mesh = shapes.box((0, height / 2, 0.025), (width, height, 0.05), "cream", omit=("-z",))
    mesh.add(shapes.panel((0, height / 2, 0.06), (width - 0.2, height - 0.2), colour))
    x = width / 2 - 0.12
    for side, z in ((-1, 0.07), (1, 0.08)):
        ends = (-side * x, 0.12, z), (side * x, height - 0.12, z)
        mesh.add(props.beam(*ends, 0.02, 0.09, "cream", omit=("-z", "+z")))
    return mesh


def _door_leaf():
    leaf = shapes.box((0, 1.24, 0.04), (1.0, 2.42, 0.08), "green", 0.015, omit=("-z",))
    for x in (-0.19, 0.19):
        for y in (1.45, 2.0):
            leaf.add(shapes.panel((x, y, 0.09), (0.32, 0.49), "#B4DCEA"))
    return leaf.add(braced_door(0.76, 0.8, "green").place((0, 0.2, 0.05)))


def _shop_front(site):
    site.add(FRONT.frame(DOORWAY, 0.14, 0.07, "cream"))
    site.add(reveal(FRONT, DOORWAY, layout.WALL, "cream"))
    for side in (-1, 1):
        site.add(FRONT.mount(_door_leaf(), side * 1.75, 0))
    FRONT.hang_sign(site, "SIGN_STORE", Patch(-4.2, 4.2, 4.3, 5.4))
    site.add(FRONT.mount(decorations.quilt(0.62).place(turn=(0, 0, 45)), 0, 6.15))
    WING_FRONT.hang_sign(site, "SIGN_GYM", Patch(-9.5, -7.7, 2.65, 3.15), colour="denim")
    markers.point("door", (0, 0, BARN.south - 0.9), FACING_NORTH)
    markers.point("open_sign_spot", FRONT.point(2.66, 1.55), FACING_SOUTH)


def _warehouse(site):
    wall = WAREHOUSE_FRONT
    x, y = HATCH.middle
    site.add(wall.frame(HATCH, 0.16, 0.08, "cream"))
    recess = shapes.box((0, 0, -HATCH_DEPTH / 2), (*HATCH.size, HATCH_DEPTH), "wood", omit=("+z",))
    recess.paint(lambda point, _: palette.shade("wood", 1.1 + 0.55 * point.z))
    site.add(wall.mount(recess.flip(), x, y))
    for along, lift, size in ((-0.7, 0, 0.55), (-0.66, 0.44, 0.42), (0.72, 0, 0.5)):
        stock = props.parcel(size).place(turn=along * 14)
        site.add(wall.mount(stock, x + along, HATCH.bottom + lift, 0.4 - HATCH_DEPTH))
    for side in (-1, 1):
        site.add(wall.mount(braced_door(0.72, 1.25, "green"), x + side * 1.66, HATCH.bottom))
    wall.hang_sign(site, "SIGN_WAREHOUSE", Patch(7.2, 9.8, 2.35, 2.85))
    markers.point("warehouse_hatch", (x, 0, WAREHOUSE.south - 0.6), FACING_SOUTH)
    markers.point("warehouse_hatch_mouth", wall.point(x, y), FACING_SOUTH)

    front = WAREHOUSE._replace(north=WAREHOUSE.south + HATCH_DEPTH)
    site.block(WAREHOUSE._replace(south=front.north), 0, layout.OUT_OF_REACH)
    site.block(front._replace(east=HATCH.start), 0, layout.OUT_OF_REACH)
    site.block(front._replace(west=HATCH.end), 0, layout.OUT_OF_REACH)
    site.block(front, 0, HATCH.bottom)
    site.block(front, HATCH.top, layout.OUT_OF_REACH)


def _sides(site):
    shutters = Mesh(*(braced_door(0.75, 1.2, "green").place((x, 0, 0)) for x in (-0.38, 0.38)))
    for wall, spots in ((WING_SIDE, (8.5, 13.5, 18.5)), (RIGHT, (14, 18.5)), (WING_BACK, (-8.6,))):
        for along in spots:
            site.add(wall.mount(shutters, along, 1.3))
            site.add(wall.frame(Patch(along - 0.76, along + 0.76, 1.3, 2.5), 0.1, 0.08, "cream"))
    for x in (-1.01, 1.01):
        site.add(BACK.mount(braced_door(2, 3, "wine"), x, 0.02))
    site.add(BACK.board(Patch(-3.2, 3.2, 3.04, 3.16), 0.1, "charcoal"))
    site.add(BACK.mount(shutters, 0, 4.7))
    site.add(WING_SIDE.mount(decorations.quilt(1.5), 3, 1.95))
    site.add(WAREHOUSE_SIDE.mount(props.wheel(0.6, "cream"), 6.3, 1.9, 0.05))
