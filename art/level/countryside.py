"""All that lies beyond the fence: fields, woods, a neighbour's farm, a windmill and the clouds."""

from math import cos, radians, sin
from random import Random

from lib import materials, palette, shapes
from lib.mesh import Mesh

from . import layout, plants, props, terrain, yard
from .ground import mottled, rounded
from .layout import Area

WHEAT = ("#D8AC48", "#F2D678")
CROP_FIELDS = (
    (Area(-52, -35, -5, 20), plants.GREENS[2], 0.55),
    (Area(39, 54, -5, 18), WHEAT, 0.85),
    (Area(-42, -19, -44, -25), WHEAT, 0.85),
    (Area(19, 42, -44, -28), ("#6F62B4", "#AC98E4"), 0.55),
)
ROW_SPACING = 2.3
# Bearing in degrees from +Z, distance, width, depth and the colours of alternate strips.
HILL_FIELDS = (
    (-38, 92, 42, 34, WHEAT),
    (8, 84, 44, 34, ("#6BA845", "#A9CF62")),
    (62, 118, 40, 36, ("#9A7448", "#7DB04E")),
    (122, 104, 44, 34, WHEAT),
    (172, 86, 46, 32, ("#E0BC58", "#B9C85A")),
    (222, 102, 42, 34, ("#9A7448", "#7DB04E")),
    (-76, 108, 38, 34, ("#6BA845", "#A9CF62")),
    (-12, 205, 70, 50, WHEAT),
    (70, 210, 70, 50, WHEAT),
    (195, 210, 80, 50, WHEAT),
)
NEAR_TREES = (
    *((-35, 24), (-24, 29), (-2, 31), (9, 28.5), (39.5, 23)),
    *((-37, -22.5), (41, -23), (51, -22.5), (-7, -41), (12, -40.5)),
)
POPLARS = (
    *((x, 35) for x in (-42, -38, -34)),
    *((x, 27) for x in (44, 48, 52)),
    *((x, -47) for x in (-3, 1, 5)),
)
WOOD_COUNT = 24
CLOUD_COUNT = 9
CLOUD_WHITE = materials.glow("white", 0.68)
FARM = (-40, -66)
WINDMILL = (66, 76)


def build(site, ground):
    random = Random(7)
    for area, tones, height in CROP_FIELDS:
        _crop_field(site, ground, area, tones, height, random)
    for field in HILL_FIELDS:
        _hill_field(ground, *field)
    for index, (x, z) in enumerate(NEAR_TREES):
        tree = plants.tree(random, plants.AUTUMN if index % 7 == 2 else None)
        site.add(tree.scale(random.uniform(1.1, 1.55)).place((x, 0, z), random.uniform(0, 360)))
    for x, z in POPLARS:
        site.add(plants.poplar(random).scale(random.uniform(1, 1.3)).place((x, 0, z)))
    _roadside(site, random)
    _woods(site, random)
    site.add(_farm().place(terrain.on_ground(*FARM), 25), "skyline")
    site.add(_windmill().place(terrain.on_ground(*WINDMILL), 215), "skyline")
    _clouds(site, random)


def _at_bearing(bearing, distance):
    return distance * sin(radians(bearing)), distance * cos(radians(bearing))


def _crop_field(site, ground, area, tones, height, random):
    ground.lay(rounded(area, 1.5, ragged=0.4, step=4), yard.SOIL)
    width, depth = area.size
    rows = round(width / ROW_SPACING) - 1
    for row in range(rows):
        x = area.west + width * (row + 1) / (rows + 1)
        ridge = plants.crop_row(random, depth - 1.5, tones, height)
        side = "west" if x < 0 else "east"
        site.add(ridge.place((x, 0, area.centre()[2])), f"crops_{side}")


def _hill_field(ground, bearing, distance, width, depth, tones):
    strips = 7
    x, z = _at_bearing(bearing, distance)
    across, along = _at_bearing(bearing + 115, width), _at_bearing(bearing + 25, depth)

    def corner(strip, share):
        side = strip / strips - 0.5
        return x + across[0] * side + along[0] * share, z + across[1] * side + along[1] * share

    shares = (-0.5, -0.17, 0.17, 0.5)
    for strip in range(strips):
        outline = [corner(strip, share) for share in shares]
        outline += [corner(strip + 1, share) for share in reversed(shares)]
        tone = tones[strip % 2]
        ground.lay(outline, mottled(tone, palette.mix(*tones, 0.5), 30))


def _roadside(site, random):
    lot = layout.LOT
    for index in range(10):
        spot = 17.5 + index * 1.4, 0, lot.south - random.uniform(1.0, 2.6)
        site.add(plants.sunflower(random).place(spot, random.uniform(-45, 5)))
    for index in range(7):
        spot = -7 + index * 1.6, 0, layout.FORECOURT.south - random.uniform(0.8, 1.8)
        site.add(plants.sunflower(random).place(spot, random.uniform(-25, 25)))
    for x in (-29, -13, 3, 18, 33):
        site.add(plants.bush(random, random.uniform(1, 1.4)).place((x, 0, lot.north + 1.9)))
    verges = (
        Area(lot.west + 1, -16, -21.7, -19.6),
        Area(16, lot.east - 1, -21.7, -19.6),
        Area(-12, -2, -9.2, -7.9),
        Area(2, 6, -9.2, -7.9),
        Area(12, 19, -9.2, -6.3),
        Area(28, 35, -9.2, -3.8),
        Area(7.5, 15, 9, 24.5),
        Area(-31, -12, 19.8, 24.5),
    )
    for verge in verges:
        for index in range(7):
            plant = plants.tuft(random, 0.22) if index else plants.flower_clump(random, 0.2)
            site.add(plant.place(verge.random_spot(random)), "small_things")


def _woods(site, random):
    for wood in range(WOOD_COUNT):
        distance = random.uniform(125, 200) if wood % 2 else random.uniform(66, 120)
        x, z = _at_bearing(wood * 360 / WOOD_COUNT, distance)
        for _ in range(3):
            spot = x + random.uniform(-9, 9), z + random.uniform(-9, 9)
            if not _is_taken(*spot):
                tree = plants.distant_tree(random).scale(random.uniform(0.8, 1.3) + distance / 220)
                site.add(tree.place(terrain.on_ground(*spot, sunk=0.6)), "skyline")


def _is_taken(x, z):
    near_building = any(abs(x - at_x) + abs(z - at_z) < 20 for at_x, at_z in (FARM, WINDMILL))
    return near_building or abs(z - terrain.lane_middle(x)) < 7


def _farm():
    """A barn and its silo. Both reach well below the origin, as they stand on a slope."""
    eaves = [(-5, 4.5), (-3.4, 7.4), (0, 9), (3.4, 7.4), (5, 4.5)]
    mesh = shapes.prism((0, 0, 0), [(-5, -3), *eaves, (5, -3)], 13, "barn_red")
    roof = [(x * 1.12, y + 0.45) for x, y in eaves] + [(x, y - 0.1) for x, y in eaves[::-1]]
    mesh.add(shapes.prism((0, 0, 0), roof, 14, "white"))
    mesh.add(shapes.box((0, 0.8, 6.5), (4.4, 6, 0.3), "cream"))
    for x in (-1, 1):
        mesh.add(shapes.box((x, 0.6, 6.6), (1.6, 5.6, 0.4), "wine"))
    mesh.add(shapes.box((0, 6.2, 6.5), (1.5, 1.5, 0.3), "cream"))
    profile = [(-3, 2.4), (4, 2.4), (5, 2.4), (11, 2.4), (11.01, 2.6), (12.4, 1.8), (13.2, 0)]

    def bands(_, centre):
        return "steel" if centre.y > 11 else "barn_red" if 4 < centre.y < 5 else "label"

    return mesh.add(shapes.lathe((8.2, 0, 2), profile, bands, caps=(False, False)))


def _windmill():
    tower = [(-3, 4.2), (12, 2.5)]
    mesh = shapes.lathe((0, 0, 0), tower, "cream", sides=8, smooth=False, caps=(False, False))
    mesh.add(shapes.lathe((0, 12, 0), [(0, 3), (1.8, 2.2), (3.4, 0)], "barn_red", 8, smooth=False))
    mesh.add(shapes.box((0, 0.6, 3.4), (1.5, 3.6, 0.8), "green"))
    mesh.add(shapes.box((0, 6.5, 2.7), (0.9, 1.2, 0.7), "denim"))
    mesh.add(props.beam((0, 12.6, 2), (0, 12.6, 4.1), 0.8, 0.8, "wood_dark"))
    for blade in range(4):
        sail = Mesh(
            shapes.box((0, 4.4, 0), (0.3, 8.8, 0.3), "wood_dark"),
            shapes.box((1.05, 5.3, 0), (1.8, 6.6, 0.1), "white"),
        )
        mesh.add(sail.place((0, 12.6, 3.8), (0, 0, 30 + blade * 90)))
    return mesh


def _clouds(site, random):
    for index in range(CLOUD_COUNT):
        bearing = (index + random.uniform(-0.3, 0.3)) * 360 / CLOUD_COUNT
        x, z = _at_bearing(bearing, random.uniform(140, 210))
        cloud = Mesh()
        for offset, radius in ((-1.25, 0.7), (0, 1.1), (1.3, 0.8)):
            radius *= random.uniform(0.85, 1.15)
            size = radius * 1.2, radius * 0.8, radius
            cloud.add(shapes.ball((offset, radius * 0.25, 0), size, "#B4B4B8", sides=6, bands=4))
        cloud.warp(lambda point: (point.x, max(point.y, point.y * 0.3), point.z))
        cloud.scale(random.uniform(7, 11)).place((x, random.uniform(55, 95), z), bearing)
        site.add(cloud.made_of(CLOUD_WHITE), "clouds")
