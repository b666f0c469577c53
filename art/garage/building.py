"""The workshop's shell: blue clapboard behind a stepped false front that hides the raised door."""

from functools import partial
from random import Random

from level import exterior, plants, porch, props
from level.layout import (
    FACING_EAST,
    FACING_NORTH,
    FACING_SOUTH,
    FACING_WEST,
    OUT_OF_REACH,
    WALL,
    Area,
)
from level.walls import Patch, Wall, steps
from lib import markers, palette, scene, shapes
from lib.mesh import Mesh

from . import tools

OUTSIDE = Area(14.5, 32.5, 4, 12.8)
INSIDE = OUTSIDE.grown(-WALL)
MIDDLE = OUTSIDE.centre()[0]
EAVES = 4.25
RIDGE = 6.3
DOORWAY = Patch(17.5, 29.5, 0, 3.25)
DOOR_RISE = 3.05
HATCH = Patch(15.25, 16.75, 0.8, 2.0)
# The false front, from its widest step up.
TIERS = (Patch(14.5, 32.5, 0, 5.5), Patch(17, 30, 5.5, 6.5), Patch(21, 26, 6.5, 7.5))

FRONT = Wall(FACING_SOUTH, OUTSIDE.south, OUTSIDE.west, OUTSIDE.east, (DOORWAY,))
BACK = Wall(FACING_NORTH, OUTSIDE.north, OUTSIDE.west, OUTSIDE.east)
LEFT = Wall(FACING_WEST, OUTSIDE.west, OUTSIDE.south, OUTSIDE.north)
RIGHT = Wall(FACING_EAST, OUTSIDE.east, OUTSIDE.south, OUTSIDE.north)


def build(site):
    _walls(site)
    _false_front(site)
    _parts_hatch(site)
    _dress_front(site)
    _colliders(site)


def _siding(wall, bottom, top):
    cells = wall.cells(steps(bottom, top, exterior.COURSE), 20)
    mesh = Mesh(*(wall.panel(cell, "blue") for cell in cells))
    return mesh.paint(partial(exterior.clapboard, colour="#5A94C8"))


def _window(wall, along):
    patch = Patch(along - 0.7, along + 0.7, 1.2, 2.4)
    mesh = Mesh(wall.frame(patch, 0.12, 0.07, "cream"), wall.panel(patch, "cream", 0.02))
    for x in (-0.35, 0.35):
        for y in (1.5, 2.1):
            pane = shapes.panel((0, 0, 0), (0.64, 0.54), "#B4DCEA")
            mesh.add(wall.mount(pane, along + x, y, 0.04))
    return mesh


def _walls(site):
    for wall in (BACK, LEFT, RIGHT):
        site.add(_siding(wall, 0, EAVES))
    for wall in (LEFT, RIGHT):
        site.add(Mesh(_window(wall, 6.4), _window(wall, 10.4)))
    gable = [(OUTSIDE.west, EAVES), (MIDDLE, RIDGE), (OUTSIDE.east, EAVES)]
    site.add(shapes.prism((0, 0, OUTSIDE.north - 0.05), gable, 0.1, "cream"))
    roof_line = [(OUTSIDE.west - 0.4, EAVES - 0.1), gable[1], (OUTSIDE.east + 0.4, EAVES - 0.1)]
    exterior.roof(site, roof_line, OUTSIDE._replace(south=INSIDE.south + exterior.OVERHANG))
    for x, z in OUTSIDE.corners():
        height = TIERS[0].top if z == OUTSIDE.south else EAVES
        site.add(shapes.box((x, height / 2, z), (0.3, height, 0.3), "cream", omit=("-y", "+y")))


def _false_front(site):
    for tier in TIERS:
        start, end, bottom, top = tier
        wall = FRONT._replace(start=start, end=end, holes=()) if bottom else FRONT
        site.add(_siding(wall, bottom, top))
        back = (start, max(bottom, EAVES), OUTSIDE.south), (end, top, INSIDE.south)
        site.add(shapes.box_between(*back, "blue", omit=("-z", "-y", "+y")))
    # Each step is capped only where the next one does not stand on it.
    caps = [(TIERS[-1].start - 0.2, TIERS[-1].end + 0.2, TIERS[-1].top)]
    for tier, above in zip(TIERS, TIERS[1:]):
        caps += [(tier.start - 0.25, above.start, tier.top), (above.end, tier.end + 0.25, tier.top)]
    for start, end, y in caps:
        site.add(shapes.box_between((start, y - 0.16, 3.8), (end, y + 0.04, 4.3), "cream"))
        site.add(shapes.box_between((start, y + 0.04, 3.7), (end, y + 0.16, 4.4), "green"))


def _parts_hatch(site):
    x, y = HATCH.middle
    site.add(FRONT.frame(HATCH, 0.14, 0.1, "gold"))
    site.add(FRONT.panel(HATCH, "black", 0.02))
    for strip in steps(HATCH.start + 0.15, HATCH.end - 0.15, 0.3):
        flap = Patch(strip - 0.135, strip + 0.135, HATCH.bottom + 0.08, HATCH.top)
        site.add(FRONT.panel(flap, "iron", 0.04))
    site.add(FRONT.mount(shapes.disc((0, 0, 0), 0.36, "cream", 12), x, y, 0.06))
    site.add(FRONT.mount(props.parcel(0.4).scale((1, 1, 0.1)), x, y - 0.16, 0.09))
    trigger = FRONT.point(x, y, 0.25)
    markers.collider("parts_hatch_trigger", trigger, (*HATCH.size, 0.5), trigger=True)
    markers.point("parts_hatch_text", FRONT.point(x, 2.5, 0.5), FACING_SOUTH)
    markers.point("parts_hatch_return_point", FRONT.point(x + 1.6, 0.6, 1.6), FACING_SOUTH)


def _dress_front(site):
    site.add(FRONT.frame(DOORWAY, 0.22, 0.08, "cream"))
    site.add(exterior.reveal(FRONT, DOORWAY, WALL, "cream"))
    FRONT.hang_sign(site, "SIGN_WORKSHOP", Patch(19.3, 27.7, 4.2, 5.55), colour="barn_red")
    badge = Mesh(
        shapes.cylinder((0, 0, 0), 0.72, 0.06, "cream", sides=16, turn=(90, 0, 0)),
        shapes.disc((0, 0, 0.08), 0.62, "green", 16),
        tools.spanner(1.0, "gold").place((0, 0, 0.11), (0, 0, 45)),
        tools.spanner(1.0, "cream").place((0, 0, 0.13), (0, 0, -45)),
    )
    site.add(FRONT.mount(badge, MIDDLE, 6.5))
    site.add(_window(FRONT, 31))
    site.add(FRONT.mount(plants.flower_box(Random(3), 1.4), 31, 0.82, 0.17))
    for x in (16, 31):
        porch.wall_lantern(site, FRONT, x, 3.1)
        site.add(FRONT.mount(tools.tyre(0.42), x, 4.5, 0.1))


def _colliders(site):
    front = OUTSIDE._replace(north=INSIDE.south)
    for area in (
        front._replace(east=DOORWAY.start),
        front._replace(west=DOORWAY.end),
        OUTSIDE._replace(east=INSIDE.west),
        OUTSIDE._replace(west=INSIDE.east),
        OUTSIDE._replace(south=INSIDE.north),
    ):
        site.block(area, 0, EAVES)
    site.block(front, DOORWAY.top, EAVES)
    site.block(OUTSIDE, EAVES, OUT_OF_REACH)


def roll_door():
    width, height = DOORWAY.size
    slats = 10
    slat = height / slats
    mesh = Mesh()
    for index in range(slats):
        colour = "barn_red" if index in (0, 2) else palette.shade("cream", 0.92)
        centre = (0, (index + 0.5) * slat, 0)
        mesh.add(shapes.box(centre, (width, slat, 0.12), colour, 0.035, omit=("-x", "+x")))
    for x in steps(-5, 5, 1.25):
        mesh.add(shapes.panel((x, 8.5 * slat, -0.075), (0.9, 0.2), "#7FB4D0", FACING_SOUTH))
    closed = FRONT.point(MIDDLE, 0, -WALL / 2)
    door = scene.node("roll_door", mesh, closed)
    markers.collider("roll_door_collider", (0, height / 2, 0), (width, height, WALL), parent=door)
    markers.point("roll_door_open", FRONT.point(MIDDLE, DOOR_RISE, -WALL / 2))


def banners():
    width, height = 4.6, 1.1
    cloth = shapes.box((0, 0, 0), (width, height, 0.02), "barn_red")
    cloth.add(shapes.panel((0, 0, 0.025), (width - 0.16, height - 0.16), "gold"))
    for side in (-1, 1):
        for y in (-0.5, 0.5):
            ends = (side * width / 2, y, 0), (side * (DOORWAY.size[0] / 2 + 0.1), y * 2, -0.03)
            cloth.add(props.beam(*ends, 0.035, 0.035, "wood"))
    at = FRONT.point(MIDDLE, 1.85, 0.12)
    banner = scene.node("for_sale_banner", cloth, at, FACING_SOUTH, shadow=False)
    box = (width - 0.5, height - 0.3)
    markers.sign_text("for_sale_text", (0, 0, 0.04), "SIGN_FOR_SALE", box, "ink", parent=banner)

    hooks = [FRONT.point(x, 4.0, 0.2) for x in steps(DOORWAY.start, DOORWAY.end, 4)]
    flags = Mesh(*(props.bunting(*ends, sag=0.25) for ends in zip(hooks, hooks[1:])))
    scene.node("open_banner", flags, shadow=False)
