"""The yard round the store: its paths, the delivery bay, the lawns and what stands on them."""

from random import Random

from mathutils import Vector

from lib import markers, shapes, space
from lib.mesh import Mesh

from . import layout, plants, props, street
from .ground import mottled, ribbon, rounded
from .layout import DELIVERY_BAY, FACING_SOUTH, Area

GRAVEL = mottled("#D0B383", "#E2CA9C", 2.5)
RUT = mottled("#C4A474", "#D4B888", 2)
PEBBLES = ("#C9BBA2", "#EEE0C0", "#B59C78")
PEBBLY_GROUND = (Area(-17, -1.8, -5.3, -2.8), Area(1.8, 6.2, -5.3, -2.8), Area(12, 27, -5.3, 1.5))
CART_TRACKS = (
    ((-15, -9.4), (-15.1, -7), (-14.8, -4.5), (-15.2, -2), (-16.4, 0), (-18.5, 1.2)),
    ((23.5, -9.4), (23.3, -7), (23.6, -4.5), (23.4, -2), (23.6, 0), (23.5, 1.8)),
    ((11.6, -3.6), (14, -3.5), (16.5, -3), (19, -2), (21, -0.6)),
    ((-2.5, -4.2), (-5, -4.3), (-7.5, -4), (-10, -3.9), (-13, -3.2)),
)
CONCRETE = mottled("#BDB6A8", "#CEC7B8", 3)
SOIL = mottled("#7A5636", "#8F6A44", 2)
SIGN_SIZE = (2.1, 0.55)
SIGN_HEIGHT = 2.3
FLOWER_BEDS = (Area(-6.6, -2.2, -7.5, -6.4), Area(2.2, 5.4, -7.5, -6.4))


def lay_gravel(ground):
    """Comes before the street and the plots, whose straight edges trim it."""
    for area in (
        Area(-17, 27, -5.6, 0.4),
        Area(13, 34, -3, 3),
        Area(6, 14.5, -3, 3),
        layout.STABLE_DRIVE._replace(south=-11),
        layout.WORKSHOP_DRIVE._replace(south=-11),
    ):
        ground.lay(rounded(area, 1.2, ragged=0.3), GRAVEL)
    for track in CART_TRACKS:
        heading = Vector(track[-1]) - Vector(track[0])
        axle = heading.orthogonal().normalized() * 0.65
        for wheel in (-axle, axle):
            ground.lay(ribbon([Vector(point) + wheel for point in track], 0.34), RUT)


def strew_pebbles(site, area, count, random):
    for _ in range(count):
        pebble = props.pebble(random.uniform(0.04, 0.1), random.choice(PEBBLES))
        site.add(pebble.place(area.random_spot(random), random.uniform(0, 72)), "small_things")


def build(site, ground):
    random = Random(3)
    street.pave(ground, layout.FRONT_PATH, (0.75, 0.75), "#D9A47E", "#A8846A", joint=0.035)
    _delivery_bay(site, ground)
    for bed in FLOWER_BEDS:
        _flower_bed(site, ground, bed, random)
    _front_lawns(site, random)
    _back_garden(site, ground, random)
    for gravel in PEBBLY_GROUND:
        strew_pebbles(site, gravel, round(gravel.size[0] * 1.8), random)

    markers.point("player_spawn", (-0.8, 0, -9.2), 4)
    markers.point("bin_spot", (-7.4, 0, -1.4), FACING_SOUTH)


def signpost(site, key, x, z, yaw=FACING_SOUTH, colour="green"):
    """A roofed board on two posts, lettered on both sides."""
    width, height = SIGN_SIZE
    mesh = props.sign_board(width, height, colour).place((0, SIGN_HEIGHT, 0))
    top = SIGN_HEIGHT + height / 2 + 0.12
    for side in (-1, 1):
        mesh.add(props.post(0.14, top + 0.06, "wood").place((side * (width / 2 + 0.14), 0, 0)))
    roof = [(-0.24, 0), (0.24, 0), (0, 0.17)]
    mesh.add(shapes.prism((0, top, 0), roof, width + 0.7, "barn_red", turn=90))
    site.add(mesh.place((x, 0, z), yaw))
    frame = space.placement((x, 0, z), yaw)
    for side, facing in ((1, yaw), (-1, yaw + 180)):
        foot = frame @ Vector((side * (width / 2 + 0.14), top / 2, 0))
        site.collider(foot, (0.2, top, 0.2), yaw)
        at = frame @ Vector((0, SIGN_HEIGHT, side * 0.06))
        site.text(key, at, (width - 0.2, height - 0.12), facing)


def outline_in_paint(ground, area, colour, surface, width=0.12):
    ground.lay(area, colour)
    ground.lay(area.grown(-width), surface)


def _delivery_bay(site, ground):
    ground.lay(layout.DELIVERY_DRIVE, CONCRETE)
    outline_in_paint(ground, DELIVERY_BAY, "gold", CONCRETE, width=0.22)
    west, east, south, north = DELIVERY_BAY
    for edge in (south, north - 0.22):
        for stripe in range(7):
            x = west + 0.22 + stripe * (east - west - 0.3) / 7
            slant = [(x, edge), (x + 0.2, edge), (x + 0.36, edge + 0.22), (x + 0.16, edge + 0.22)]
            ground.lay(slant, "charcoal")
    markers.point("delivery_bay", DELIVERY_BAY.centre(), FACING_SOUTH)
    signpost(site, "SIGN_DELIVERIES", 12.4, -0.6, yaw=215)
    site.stand(props.crate_stack(), 11.45, 3.2, 90)
    site.stand(props.barrel(), 11.35, 4.8)


def _flower_bed(site, ground, bed, random):
    ground.lay(rounded(bed, 0.5), "#EADFC8")
    ground.lay(rounded(bed.grown(-0.1), 0.4), SOIL)
    count = round(bed.size[0] / 0.46) - 1
    for index in range(count):
        x = bed.west + bed.size[0] * (index + 1) / (count + 1)
        z = bed.centre()[2] + (0.17 if index % 2 else -0.17)
        clump = plants.flower_clump(random, random.uniform(0.24, 0.32))
        site.add(clump.place((x, 0, z)), "small_things")


def _front_lawns(site, random):
    site.stand(props.mailbox(), 2.3, -9.0, FACING_SOUTH)
    site.stand(props.cart(), -9.4, -7.2, 195)
    site.stand(props.hay_stack(), -9.7, -0.85, FACING_SOUTH)
    site.stand(props.bench(), 17.4, -8.3, FACING_SOUTH)
    site.stand(plants.tree(random, fruit="red"), 15.3, -7.3, girth=0.5)
    site.stand(plants.tree(random, plants.AUTUMN).scale(1.1), 32, -6.5, girth=0.55)
    churns = Mesh(props.milk_churn(), props.milk_churn().place((0.1, 0, 0.45)))
    site.stand(churns, -11.4, 2.4)
    for x, z in ((28.6, -8.3), (34.6, -3.5), (-30.6, -7.5), (-30.7, -4)):
        site.stand(plants.bush(random), x, z, random.uniform(0, 360))


def _back_garden(site, ground, random):
    patch = Area(16, 29, 17, 22.5)
    ground.lay(rounded(patch, 0.8, ragged=0.2), SOIL)
    for z in (18.2, 19.7):
        for index in range(9):
            site.add(plants.cabbage(random).place((17.3 + index * 1.3, 0, z)))
    for index in range(7):
        spot = 17.4 + index * 1.7, 0, 21.3 + random.uniform(-0.3, 0.3)
        site.add(props.pumpkin(random.uniform(0.24, 0.36)).place(spot, index * 20))
    site.block(patch.grown(-0.6), 0, 0.7)
    for x, z in ((10.6, 19), (32.6, 20.5), (-28, 21.8)):
        apple = plants.tree(random, fruit="red").scale(random.uniform(0.9, 1.1))
        site.stand(apple, x, z, girth=0.5)
    site.stand(props.hay_stack(), 6.85, 12, 90)
    site.stand(props.barrel(), 6.8, 9)
    site.stand(props.crate_stack(), 3.8, 22.1)
    for x, z in ((7.2, 16), (-11.9, 6), (-11.9, 16.5), (-8, 22.4), (34.6, 15)):
        site.stand(plants.bush(random), x, z, 90)
