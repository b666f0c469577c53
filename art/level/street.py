"""The road with its paint and kerbs, the pavements, the lamps, and the lane out of town."""

from random import Random

from lib import markers, palette, shapes
from lib.mesh import Mesh

from . import layout, props, terrain
from .ground import mottled
from .layout import FAR_PAVEMENT, LOT, PAVEMENT, ROAD, Area
from .site import LAMP_GLOW

ASPHALT = mottled("#6E6B6E", "#7C7876", 5)
ROAD_PAINT = "#F2EEE4"
KERB_WIDTH = 0.22
LANE_END = 250
LAMP_HEIGHT = 3.7
LAMP_REACH = 16
LAMP_SPOTS = (
    (-12.2, -9.1),
    (12, -9.1),
    (-29.8, 0.4),
    (-13.6, 13),
    (12.8, 14),
    (30, -1.8),
    (-10, -21.2),
    (10, -21.2),
    (-3, 24),
)
TOWNSFOLK_LEAD_IN = 8


def build(site, ground):
    _road(ground)
    for area in (PAVEMENT, FAR_PAVEMENT):
        pave(ground, area, (2.5, area.size[1]), "#DDD2BE", "#B3A792")
    _kerbs(site)
    for x, z in LAMP_SPOTS:
        _street_lamp(site, x, z)
    for x in (LOT.west, LOT.east):
        _town_limit(site, x)

    walk = PAVEMENT.centre()[2]
    markers.point("pavement_west", (LOT.west - TOWNSFOLK_LEAD_IN, 0, walk), layout.FACING_EAST)
    markers.point("pavement_east", (LOT.east + TOWNSFOLK_LEAD_IN, 0, walk), layout.FACING_WEST)
    markers.point("road_centre", ROAD.centre(layout.ROAD_LEVEL), layout.FACING_EAST)


def pave(ground, area, slab, colour, joint_colour, joint=0.025):
    """Covers an area with slabs of about the size `slab`, no two quite the same shade."""
    random = Random(round(area.west + area.south))
    columns, rows = (max(1, round(whole / part)) for whole, part in zip(area.size, slab))
    width, depth = area.size[0] / columns, area.size[1] / rows
    ground.lay(area, joint_colour)
    for column in range(columns):
        for row in range(rows):
            west, south = area.west + column * width, area.south + row * depth
            stone = Area(west + joint, west + width, south, south + depth)
            if row:
                stone = stone._replace(south=south + joint)
            ground.lay(stone, palette.shade(colour, random.uniform(0.86, 1.0)))


def _road(ground):
    half_width = ROAD.size[1] / 2
    for side in (-1, 1):
        stations = [side * x for x in range(ROAD.east, LANE_END, 7)]
        left = [(x, terrain.lane_middle(x) - half_width) for x in stations]
        right = [(x, terrain.lane_middle(x) + half_width) for x in stations]
        ground.lay(left + right[::-1], ASPHALT)
    ground.lay(ROAD, ASPHALT)
    for x in range(-110, 111, 5):
        if x:
            ends = [(end, terrain.lane_middle(end)) for end in (x - 1.1, x + 1.1)]
            dash = [(at, z - 0.08) for at, z in ends] + [(at, z + 0.08) for at, z in ends[::-1]]
            ground.lay(dash, "yellow")
    for stripe in range(7):
        south = ROAD.south + 0.25 + stripe
        ground.lay(Area(-1.6, 1.6, south, south + 0.5), ROAD_PAINT)


def _kerbs(site):
    """They stand just proud of the pavement, and hide the step in the ground sheet."""
    for edge in (ROAD.south, ROAD.north):
        for west in range(ROAD.west, ROAD.east, 4):
            kerb = Area(west, west + 4, edge - KERB_WIDTH / 2, edge + KERB_WIDTH / 2)
            colour = "#E8E2D4" if west % 8 == 2 else "#DAD3C4"
            span = kerb.span(layout.ROAD_LEVEL, 0.015)
            site.add(shapes.box_between(*span, colour, omit=("-x", "+x", "-y")), "kerbs")


def lantern():
    """Its frame and its glowing glass, both standing on the origin."""
    square = {"sides": 4, "smooth": False}
    frame = Mesh(
        shapes.lathe((0, 0, 0), [(0, 0.06), (0.08, 0.17)], "charcoal", **square),
        shapes.lathe((0, 0.46, 0), [(0, 0.33), (0.16, 0.08), (0.27, 0)], "charcoal", **square),
    )
    glass = shapes.cylinder((0, 0.08, 0), 0.14, 0.38, "wood", 0.23, caps=(False, False), **square)
    return frame, glass.made_of(LAMP_GLOW)


def _street_lamp(site, x, z):
    profile = [(0, 0.19), (0.15, 0.19), (0.22, 0.12), (0.9, 0.11), (1.0, 0.065)]
    profile += [(LAMP_HEIGHT, 0.05)]
    pole = shapes.lathe((0, 0, 0), profile, "#2C5A42", sides=6, caps=(False, True))
    pole.add(shapes.box((0, LAMP_HEIGHT - 0.3, 0), (0.7, 0.05, 0.05), "#2C5A42"))
    frame, glass = lantern()
    site.stand(pole.add(frame.place((0, LAMP_HEIGHT, 0))), x, z, girth=0.3)
    site.add(glass.place((x, LAMP_HEIGHT, z)), "lamp_glass")
    site.lamp((x, LAMP_HEIGHT + 0.25, z), LAMP_REACH, night_only=True)


def _town_limit(site, x):
    """Bunting across the street shows where the player's walk ends."""
    ends = ROAD.south - 0.6, PAVEMENT.north + 0.4
    for z in ends:
        pole = props.post(0.22, 5.4, "white")
        pole.add(shapes.box((0, 0.55, 0), (0.6, 1.1, 0.6), "brick", omit=props.UNDERSIDE))
        pole.add(shapes.box((0, 1.16, 0), (0.72, 0.12, 0.72), "cream"))
        site.stand(pole, x, z)
    site.add(props.bunting((x, 5.1, ends[0]), (x, 5.1, ends[1]), sag=0.7, flag=0.5))
