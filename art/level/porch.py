"""The porch: a plank deck under a striped awning, with lanterns and a few goods on show."""

from math import cos, pi, sin
from random import Random

from lib import shapes
from lib.mesh import Mesh

from . import interior, layout, plants, props, street
from .exterior import FRONT, WAREHOUSE_FRONT
from .layout import PORCH
from .openings import DOORWAY
from .walls import Patch, steps

POST_XS = (-6.05, -2.3, 2.3, 6.05)
POST_Z = PORCH.south + 0.2
AWNING_TOP = 3.95
AWNING_EDGE = 3.0
STRIPES = 21
LANTERN_REACH = 9


def build(site):
    site.add(interior.planks(PORCH, "#B98450", width=0.26))
    threshold = layout.Area(DOORWAY.start, DOORWAY.end, PORCH.north, 0)
    site.add(shapes.grid(threshold.centre(), threshold.size, "wood_dark"))
    _awning(site)
    _posts(site)
    for x in (-2.66, 2.66):
        wall_lantern(site, FRONT, x, 2.2)
    wall_lantern(site, WAREHOUSE_FRONT, 10.25, 2.25)

    random = Random(13)
    site.stand(props.bench(), -4.2, POST_Z + 0.25, layout.FACING_SOUTH)
    site.stand(props.barrel("red"), 3.1, POST_Z + 0.15)
    site.stand(props.barrel("#9CC84A"), 3.92, POST_Z + 0.1, 30)
    display = props.crate(0.62).add(props.pumpkin(0.24).place((0, 0.6, 0)))
    site.stand(display, 4.85, POST_Z + 0.12, 10)
    for x in (-2.3, 2.3):
        site.stand(plants.flower_tub(random), x, PORCH.south - 0.4)


def _awning(site):
    edges = steps(PORCH.west - 0.1, PORCH.east + 0.1, PORCH.size[0] / STRIPES)
    front = PORCH.south - 0.1
    cloth = Mesh()
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        colour = "cream" if index % 2 else "green"
        slope = [(left, AWNING_EDGE, front), (left, AWNING_TOP, PORCH.north)]
        slope += [(right, AWNING_TOP, PORCH.north), (right, AWNING_EDGE, front)]
        middle, radius = (left + right) / 2, (right - left) / 2
        scallop = [(left, AWNING_EDGE, front), (right, AWNING_EDGE, front)]
        for angle in (part * pi / 4 for part in range(5)):
            y = AWNING_EDGE - 0.14 - 0.16 * sin(angle)
            scallop.append((middle + radius * cos(angle), y, front))
        cloth.add(*(props.two_sided(shapes.polygon(part, colour)) for part in (slope, scallop)))
    site.add(cloth, "awning")
    site.add(FRONT.board(Patch(-6.12, 6.12, AWNING_TOP - 0.06, AWNING_TOP + 0.1), 0.1, "cream"))


def _posts(site):
    lintel = AWNING_EDGE - 0.04
    site.add(shapes.box((0, lintel, POST_Z), (PORCH.size[0], 0.18, 0.14), "cream"))
    for x in POST_XS:
        shaft = 0.18, lintel, 0.18
        post = shapes.box((0, lintel / 2, 0), shaft, "cream", 0.02, omit=("-y", "+y"))
        post.add(shapes.box((0, 0.16, 0), (0.26, 0.32, 0.26), "cream", 0.02, omit=("-y",)))
        for side in (-1, 1):
            if abs(x + side * 0.5) < PORCH.east:
                brace = (0, lintel - 0.6, 0), (side * 0.5, lintel, 0)
                post.add(props.beam(*brace, 0.08, 0.08, "cream"))
        site.stand(post, x, POST_Z, girth=0.26)
        rafter = (x, lintel, POST_Z), (x, AWNING_TOP - 0.14, PORCH.north)
        site.add(props.beam(*rafter, 0.08, 0.12, "cream"))


def wall_lantern(site, wall, along, y):
    frame, glass = (part.scale(0.6) for part in street.lantern())
    frame.add(shapes.box((0, -0.015, -0.08), (0.05, 0.04, 0.24), "charcoal"))
    site.add(wall.mount(frame, along, y, 0.2))
    site.add(wall.mount(glass, along, y, 0.2), "lantern_glass")
    site.lamp(wall.point(along, y + 0.15, 0.8), LANTERN_REACH, night_only=True)
