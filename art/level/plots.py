"""The walled parking area, and the level plots that the stable, workshop and gas station go on."""

from math import copysign
from random import Random

from lib import markers, palette, shapes

from . import fences, plants, props, street, yard
from .ground import mottled, rounded
from .layout import (
    FACING_EAST,
    FACING_NORTH,
    FACING_SOUTH,
    GAS_STATION_PLOT,
    PARKING,
    STABLE_PLOT,
    WORKSHOP_PLOT,
    Area,
)

PADDOCK_DIRT = mottled("#B98F5C", "#D2AE76", 3)
TRODDEN_GRASS = mottled("#8FB552", "#B8C268", 2)
PARKING_WALL = 0.35
PARKING_WALL_HEIGHT = 1.35
PARKING_GATE = Area(PARKING.east, PARKING.east + PARKING_WALL, -6.5, -3.1)
BRICK_COURSES = 3
BRICKS_HEIGHT = 0.6


def build(site, ground):
    _stable(site, ground)
    _workshop(site, ground)
    _gas_station(site, ground)
    _parking(site, ground)


def _stable(site, ground):
    plot = STABLE_PLOT
    ground.lay(rounded(plot.grown(0.6), 1.5, ragged=0.35), PADDOCK_DIRT)
    ground.lay(rounded(Area(-28, -14, -0.4, 3), 1.2, ragged=0.3), PADDOCK_DIRT)
    _riding_ring(site, ground)
    markers.point("stable_plot", plot.centre(), FACING_SOUTH)
    yard.signpost(site, "SIGN_STABLE", -12.7, -0.2, yaw=135)
    behind = plot.north + 1.2
    fences.fence(site, [(-31.4, behind), (-20.6, behind)], solid=True)
    site.stand(props.trough(), -30.4, 6, 90)
    site.stand(props.hay_stack(), -30.5, 10, 85)
    site.stand(props.round_bale(), -30.4, 15.5, 10)
    site.stand(props.round_bale(), -17.6, 19.4, 70)


def _riding_ring(site, ground):
    """A worn track round a patch of grass; all of it is flat, so the stable can go on top."""
    ground.lay(rounded(STABLE_PLOT.grown(-1.4), 4.5, ragged=0.3), yard.RUT)
    ground.lay(rounded(STABLE_PLOT.grown(-2.8), 3.6, ragged=0.3), PADDOCK_DIRT)
    ground.lay(rounded(STABLE_PLOT.grown(-4.2), 2.4, ragged=0.6), TRODDEN_GRASS)
    yard.strew_pebbles(site, Area(-28, -14, -0.2, 1.8), 12, Random(9))


def _workshop(site, ground):
    street.pave(ground, WORKSHOP_PLOT, (3.8, 3.7), "concrete", "#9C9486", joint=0.05)
    for bay in range(5):
        x = WORKSHOP_PLOT.centre()[0] + (bay - 2) * 3.4
        _corner_marks(ground, Area(x - 1.3, x + 1.3, 6.2, 11.6), "gold")
    markers.point("workshop_plot", WORKSHOP_PLOT.centre(), FACING_SOUTH)
    yard.signpost(site, "SIGN_WORKSHOP", 18.2, -5.9, yaw=235, colour="denim")
    for x, z, count in ((34.3, 3.2, 3), (34.5, 4.2, 2), (17, 14, 3)):
        site.stand(props.tyre_stack(count), x, z)
    for x, z, colour in ((34.4, 8, "blue"), (34.6, 8.8, "barn_red"), (24, 14, "gold")):
        site.stand(props.oil_drum(colour), x, z)
    site.stand(props.crate_stack(), 26, 14.1, FACING_SOUTH)


def _corner_marks(ground, area, colour, arm=0.8, width=0.12):
    middle_x, _, middle_z = area.centre()
    angle = [(0, 0), (arm, 0), (arm, width), (width, width), (width, arm), (0, arm)]
    for x, z in area.corners():
        inward_x, inward_z = copysign(1, middle_x - x), copysign(1, middle_z - z)
        ground.lay([(x + a * inward_x, z + b * inward_z) for a, b in angle], colour)


def _gas_station(site, ground):
    random = Random(5)
    plot = GAS_STATION_PLOT
    street.pave(ground, plot, (4.3, 4.3), "#C6C0B4", "#989184", joint=0.05)
    for x in (-6.5, 6.5):
        _corner_marks(ground, Area(x - 3.2, x + 3.2, -29.4, -26.6), "gold")
        arrow = [(-1.2, 0.14), (0.3, 0.14), (0.3, 0.45), (1.2, 0)]
        arrow += [(along, -across) for along, across in arrow[-2::-1]]
        ground.lay([(x + along, -24 + across) for along, across in arrow], street.ROAD_PAINT)
    markers.point("gas_station_plot", plot.centre(), FACING_NORTH)
    yard.signpost(site, "SIGN_GAS_STATION", -5.5, -21.2, FACING_NORTH, colour="barn_red")
    for x in (-13.9, 13.9):
        site.stand(plants.flower_tub(random), x, -23)
        site.stand(plants.bush(random, 0.6), x, -29, 90)
    for x, colour in ((9.5, "barn_red"), (10.3, "green")):
        site.stand(props.oil_drum(colour), x, -35.4)
    site.stand(props.bench(), -7, -35.4)


def _parking(site, ground):
    ground.lay(PARKING.grown(PARKING_WALL), street.ASPHALT)
    for bay in range(1, 4):
        x = PARKING.west + bay * PARKING.size[0] / 4
        line = Area(x - 0.05, x + 0.05, PARKING.north - 4.4, PARKING.north - 0.3)
        ground.lay(line, street.ROAD_PAINT)
    markers.point("parking_area", PARKING.centre(), FACING_EAST)

    outer = PARKING.grown(PARKING_WALL)
    gate = PARKING_GATE
    for area in (
        outer._replace(north=PARKING.south),
        outer._replace(south=PARKING.north),
        PARKING._replace(west=outer.west, east=PARKING.west),
        gate._replace(south=PARKING.south, north=gate.south),
        gate._replace(south=gate.north, north=PARKING.north),
    ):
        site.block(area, 0, PARKING_WALL_HEIGHT, "parking_wall")
        _brick_wall(site, area)
    for x, z in PARKING.grown(PARKING_WALL / 2).corners():
        site.add(_pier(1.2).place((x, 0, z)))
    _parking_gate(site)


def _brick_wall(site, area):
    """Brick below and an open rail above, so that the vehicles show from the street."""
    random = Random(round(area.south * 10))
    width, depth = area.size
    length = max(width, depth)
    wall = shapes.box(
        (0, BRICKS_HEIGHT / 2, 0),
        (length, BRICKS_HEIGHT, PARKING_WALL - 0.06),
        "brick",
        cuts=(round(length / 1.1), BRICK_COURSES - 1, 0),
        omit=("-y", "+y", "-x", "+x"),
    )
    for face in wall.faces:
        face.colours = (palette.shade("brick", random.uniform(0.85, 1.25)),) * len(face.corners)
    wall.add(shapes.box((0, BRICKS_HEIGHT + 0.04, 0), (length - 0.1, 0.08, 0.39), "cream"))
    wall.add(shapes.box((0, 1.05, 0), (length - 0.1, 0.1, 0.06), "white"))
    bays = round(length / 2)
    for index in range(1, bays):
        x = length * (index / bays - 0.5)
        wall.add(props.post(0.11, 0.56, "white").place((x, BRICKS_HEIGHT + 0.08, 0)))
    site.add(wall.place(area.centre(), 0 if width > depth else 90))


def _pier(height):
    pier = shapes.box((0, height / 2, 0), (0.48, height, 0.48), "brick", omit=("-y", "+y"))
    cap = [(0, 0.42), (0.08, 0.42), (0.2, 0)]
    return pier.add(shapes.lathe((0, height, 0), cap, "cream", sides=4, smooth=False))


def _parking_gate(site):
    gate = PARKING_GATE
    x, _, z = gate.centre()
    for end in (gate.south - 0.2, gate.north + 0.2):
        site.add(_pier(1.2).add(props.post(0.16, 3.7, "white")).place((x, 0, end)))
    site.add(props.sign_board(gate.size[1] + 0.1, 0.6, "denim").place((x, 3.15, z), FACING_EAST))
    for side in (-1, 1):
        site.text("SIGN_VEHICLES", (x + side * 0.06, 3.15, z), (3.1, 0.48), side * FACING_EAST)
    # A vehicle counts as parked when rays in four directions meet the wall, gateway included.
    size = PARKING_WALL, PARKING_WALL_HEIGHT, gate.size[1]
    centre = gate.centre(PARKING_WALL_HEIGHT / 2)
    markers.collider("parking_gate", centre, size, layer="parking_wall", trigger=True)
