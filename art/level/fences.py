"""The white rail fences, the invisible ring that follows them, and the floor beneath it all."""

from math import atan2, degrees

from mathutils import Vector

from lib import shapes

from . import layout, props
from .layout import FORECOURT, LOT, PAVEMENT, ROAD, Area

BAY = 2.7
BAYS_PER_RAIL = 4
HEIGHT = 1.3
RAIL_HEIGHTS = (0.5, 1.0)
BOUNDARY_THICKNESS = 2
FLOOR_THICKNESS = 1


def build(site):
    north_side = [(LOT.west, LOT.north), (LOT.east, LOT.north)]
    kerbside = PAVEMENT.north + 0.4
    fence(site, [(LOT.west, kerbside), *north_side, (LOT.east, kerbside)], solid=True)
    verge = ROAD.south - 0.6
    south_side = [(LOT.west, verge), (LOT.west, LOT.south), (FORECOURT.west, LOT.south)]
    south_side += FORECOURT.corners()[:2]
    south_side += [(FORECOURT.east, LOT.south), (LOT.east, LOT.south), (LOT.east, verge)]
    fence(site, south_side, solid=True)
    fence(site, [(PAVEMENT.west, kerbside), (LOT.west - 0.6, kerbside)])
    fence(site, [(LOT.east + 0.6, kerbside), (PAVEMENT.east, kerbside)])
    _boundary(site)
    _floor(site)


def fence(site, path, solid=False):
    """A rail fence through (x, z) points."""
    corners = [Vector((x, 0, z)) for x, z in path]
    site.add(props.post(0.17, HEIGHT, "white").place(corners[0]))
    for start, end in zip(corners, corners[1:]):
        run = end - start
        yaw = degrees(atan2(run.x, run.z))
        bays = max(1, round(run.length / BAY))
        posts = [start + run * index / bays for index in range(bays + 1)]
        for spot in posts[1:]:
            site.add(props.post(0.17, HEIGHT, "white").place(spot, yaw))
        for first in range(0, bays, BAYS_PER_RAIL):
            ends = posts[first], posts[min(first + BAYS_PER_RAIL, bays)]
            rail = props.beam(*ends, 0.06, 0.16, "white", omit=("-z", "+z", "-y"))
            for y in RAIL_HEIGHTS:
                site.add(rail.copy().place((0, y, 0)))
        if solid:
            middle = start + run / 2 + Vector((0, HEIGHT / 2, 0))
            site.collider(middle, (0.3, HEIGHT, run.length), yaw)


def _boundary(site):
    lot = LOT.grown(BOUNDARY_THICKNESS)
    bulge = FORECOURT.grown(BOUNDARY_THICKNESS)
    for area in (
        lot._replace(east=LOT.west),
        lot._replace(west=LOT.east),
        lot._replace(south=LOT.north),
        Area(lot.west, FORECOURT.west, lot.south, LOT.south),
        Area(FORECOURT.east, lot.east, lot.south, LOT.south),
        Area(bulge.west, FORECOURT.west, bulge.south, LOT.south),
        Area(FORECOURT.east, bulge.east, bulge.south, LOT.south),
        bulge._replace(north=FORECOURT.south),
    ):
        site.block(area, -FLOOR_THICKNESS, layout.OUT_OF_REACH, "boundary")


def _floor(site):
    lot = LOT.grown(BOUNDARY_THICKNESS)
    street = ROAD._replace(west=LOT.west - 12, east=LOT.east + 12)
    far_edge = FORECOURT.south - BOUNDARY_THICKNESS
    for area, level in (
        (lot._replace(south=ROAD.north), 0),
        (lot._replace(south=far_edge, north=ROAD.south), 0),
        (Area(street.west, lot.west, PAVEMENT.south, PAVEMENT.north), 0),
        (Area(lot.east, street.east, PAVEMENT.south, PAVEMENT.north), 0),
        (street, layout.ROAD_LEVEL),
    ):
        site.block(area, level - FLOOR_THICKNESS, level, "floor")
