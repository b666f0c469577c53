"""The ground as one sheet. Paths, paint and fields are cut into it, so nothing can flicker."""

from math import cos, hypot, pi, sin
from random import Random

from mathutils import Vector, geometry, noise

from lib import palette
from lib.mesh import Face
from lib.space import smoothstep

from . import layout, terrain

NEAR_SPACING = 3.8
CONTACT_REACH = 0.7
CONTACT_SHADE = 0.38
BUILDINGS = (layout.BARN, layout.WING, layout.WAREHOUSE)
BUILT_OVER = (*BUILDINGS, layout.PORCH)


def mottled(first, second, patch_size):
    """A surface that drifts between two colours."""

    def colour(x, z):
        drift = noise.noise((x / patch_size, z / patch_size, 0.37))
        return palette.mix(first, second, smoothstep(-0.45, 0.45, drift))

    return colour


def _meadow(x, z):
    near = mottled("#72AE4E", "#98C45E", 6)(x, z)
    far = mottled("#69A856", "#A2C868", 45)(x, z)
    return near.lerp(far, smoothstep(0, 25, layout.LEVEL_GROUND.distance(x, z)))


def rounded(area, radius, ragged=0.0, step=1.6):
    """The outline of an area with round corners, whose sides stray by up to `ragged`."""
    centres = area.grown(-radius).corners()
    outline = []
    for index, centre in enumerate(map(Vector, centres)):
        angles = [pi * (1 + index / 2 + part / 6) for part in range(4)]
        arc = [centre + Vector((cos(angle), sin(angle))) * radius for angle in angles]
        side = Vector(centres[(index + 1) % 4]) - centre
        pieces = max(1, round(side.length / step))
        outline += arc + [arc[-1] + side * piece / pieces for piece in range(1, pieces)]
    return [point + noise.noise_vector((*point * 0.6, 0.5)).xy * ragged for point in outline]


def ribbon(path, width):
    """The outline of a track through (x, z) points, which wanders a little and fades to points."""
    path = [Vector(point) for point in path]
    left, right = [], []
    for before, point, after in zip(path, path[1:], path[2:]):
        side = (after - before).orthogonal().normalized() * width / 2
        stray = noise.noise_vector((*point * 0.7, 0.2))
        left.append(point + side * (1 + stray.x))
        right.append(point - side * (1 + stray.y))
    return [path[0], *left, path[-1], *reversed(right)]


class Ground:
    """Patches are laid in order, each over the earlier ones; what stays bare is meadow."""

    def __init__(self):
        self._patches = []

    def lay(self, outline, surface):
        """`outline` is an `Area` or (x, z) points; `surface` is a colour or `surface(x, z)`.

        A surface of None leaves a hole.
        """
        points = outline.corners() if isinstance(outline, layout.Area) else outline
        points = [Vector(point) for point in points]
        if geometry.normal([point.to_3d() for point in points]).z < 0:
            points.reverse()
        self._patches.append((points, surface))

    def build(self, site):
        """Call last, when everything that darkens the ground stands on it."""
        points = _scatter() + _contact_points(site.footprints)
        for area in BUILT_OVER:
            self.lay(area, None)
        outlines = []
        for outline, _ in self._patches:
            outlines.append(range(len(points), len(points) + len(outline)))
            points += outline
        points, _, triangles, _, _, covers = geometry.delaunay_2d_cdt(
            [Vector(point) for point in points], [], [list(each) for each in outlines], 0, 1e-3
        )
        light = [_contact_light(x, z, site.footprints) for x, z in points]
        indices = {}
        for triangle, patches in zip(triangles, covers):
            middle = sum((points[corner] for corner in triangle), Vector((0, 0))) / 3
            surface = self._patches[max(patches)][1] if patches else _meadow
            if surface is None:
                continue
            chunk = _chunk_at(*middle)
            is_road = layout.ROAD.distance(*middle) == 0
            corners, colours = [], []
            for corner in reversed(triangle):
                x, z = points[corner]
                key = chunk, is_road, corner
                if key not in indices:
                    y = _road_level(x) if is_road else terrain.height(x, z)
                    indices[key] = site.chunks[chunk].add_point((x, y, z))
                corners.append(indices[key])
                colour = surface(x, z) if callable(surface) else surface
                colours.append(palette.shade(colour, light[corner]))
            site.chunks[chunk].faces.append(Face(tuple(corners), tuple(colours), smooth=True))


def _chunk_at(x, z):
    if layout.LEVEL_GROUND.distance(x, z) > 0:
        return "hills"
    return "ground_west" if x < 0 else "ground_east"


def _road_level(x):
    """Where the kerbs end the road climbs to meet the lane."""
    return layout.ROAD_LEVEL * smoothstep(layout.ROAD.east, layout.ROAD.east - 4, abs(x))


def _scatter():
    """Rings of points, ever wider apart, that carry the hills and the mottling."""
    random = Random(1)
    points = []
    radius = NEAR_SPACING / 2
    while radius < terrain.WORLD_RADIUS:
        spacing = max(NEAR_SPACING, radius * 0.125)
        count = round(2 * pi * radius / spacing)
        start = random.random()
        angles = [2 * pi * (start + index) / count for index in range(count)]
        points += [(radius * cos(angle), radius * sin(angle)) for angle in angles]
        radius += spacing
    return points


def _contact_points(footprints):
    points = []
    angles = [2 * pi * corner / 5 for corner in range(5)]
    for x, z, radius in footprints:
        reach = radius + CONTACT_REACH
        points.append((x, z))
        points += [(x + reach * cos(angle), z + reach * sin(angle)) for angle in angles]
    for area in BUILDINGS:
        points += rounded(area.grown(CONTACT_REACH), CONTACT_REACH, step=2.5)
    return points


def _contact_light(x, z, footprints):
    gaps = [hypot(x - at_x, z - at_z) - radius for at_x, at_z, radius in footprints]
    gaps += [area.distance(x, z) for area in BUILDINGS]
    return 1 - CONTACT_SHADE * smoothstep(CONTACT_REACH, 0, min(gaps))
