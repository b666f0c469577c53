"""The four kinds of package on the shelves. Thousands are drawn, so none has an underside."""

from lib import palette, scene, shapes
from lib.mesh import Mesh
from lib.space import smoothstep

DECAL_LIFT = 0.0015
NO_UNDERSIDE = (False, True)


def banded(*bands):
    """Colours by height from (top of the band, colour) pairs, a little darker at the foot."""

    def colour(point, centre):
        band = next(name for top, name in bands if centre.y < top)
        return palette.shade(band, 0.7 + 0.3 * smoothstep(0, 0.04, point.y))

    return colour


def carton():
    width, height, depth = 0.125, 0.22, 0.09
    colour = banded((0.19, "gold"), (1, "barn_red"))
    cuts = (0, [0.19 - height / 2], 0)
    label = Mesh(
        shapes.panel((0, 0.1, depth / 2 + DECAL_LIFT), (0.098, 0.115), "label"),
        shapes.disc((0, 0.1, depth / 2 + 2 * DECAL_LIFT), 0.032, "barn_red"),
    )
    body = shapes.box((0, height / 2, 0), (width, height, depth), colour, cuts=cuts, omit=("-y",))
    return Mesh(body, label, label.copy().place(turn=180))


def bottle():
    profile = [(0, 0.048), (0.05, 0.048), (0.15, 0.048), (0.225, 0.017), (0.285, 0.019)]
    colour = banded((0.05, "#3F9A5C"), (0.15, "label"), (0.225, "#3F9A5C"), (1, "gold"))
    return shapes.lathe((0, 0, 0), profile, colour, sides=6, caps=NO_UNDERSIDE)


def can():
    profile = [(height, 0.056) for height in (0, 0.04, 0.095, 0.135)]
    colour = banded((0.04, "red"), (0.095, "label"), (0.134, "red"), (1, "steel"))
    return shapes.lathe((0, 0, 0), profile, colour, sides=7, caps=NO_UNDERSIDE)


def sack():
    profile = [(0, 0.058), (0.05, 0.064), (0.145, 0.064), (0.21, 0.056), (0.24, 0.064)]
    colour = banded((0.05, "burlap"), (0.145, "blue"), (0.21, "burlap"), (1, "label"))
    body = shapes.lathe((0, 0, 0), profile, colour, sides=6, caps=NO_UNDERSIDE)
    # Sewn flat along the top.
    body.warp(lambda at: (at.x, at.y, at.z * (1 - 0.88 * smoothstep(0.145, 0.21, at.y))))
    front = max(point.z for point in body.points)
    return body.add(shapes.disc((0, 0.098, front + DECAL_LIFT), 0.03, "label", sides=6))


for build in (carton, bottle, can, sack):
    name = f"goods_{build.__name__}"
    scene.reset()
    scene.node(name, build(), shadow=False)
    scene.export(name)
