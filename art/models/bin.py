"""The open skip that empty boxes are thrown into."""

from lib import markers, occlusion, palette, scene, shapes
from lib.mesh import Mesh

WIDTH, HEIGHT, DEPTH = 1.5, 1.0, 1.0
FLOOR = 0.12
RIM = 0.09
# The tub's foot, as a share of its mouth.
FOOT = 0.86
PAINT = "#3A8F5C"


def taper(point):
    share = FOOT + (1 - FOOT) * point.y / HEIGHT
    return point.x * share, point.y, point.z * share


def tub_shell(inset, colour):
    low = (inset - WIDTH / 2, FLOOR + inset / 2, inset - DEPTH / 2)
    high = (WIDTH / 2 - inset, HEIGHT - RIM / 2, DEPTH / 2 - inset)
    return shapes.box_between(low, high, colour, cuts=(1, 1, 0), omit=("+y",))


def emblem():
    """Three arrows chasing each other round."""
    outline = [
        (-0.07, -0.022),
        (0.02, -0.022),
        (0.02, -0.05),
        (0.09, 0),
        (0.02, 0.05),
        (0.02, 0.022),
    ]
    arrow = shapes.polygon([(x, y - 0.095, 0) for x, y in [*outline, (-0.07, 0.022)]], "cream")
    return Mesh(*(arrow.copy().place(turn=(0, 0, roll)) for roll in (0, 120, 240))).scale(1.35)


def long_side():
    face = DEPTH / 2 - 0.03
    side = emblem().place((0, 0.52, face + 0.004))
    for x in (-0.45, 0.45):
        rib = palette.shade(PAINT, 0.8)
        side.add(shapes.box((x, 0.53, face), (0.08, 0.8, 0.05), rib, omit=("-z", "+y")))
    return side


def rim():
    colour = palette.shade(PAINT, 1.25)
    y = HEIGHT - RIM / 2
    half = Mesh(
        shapes.box((0, y, (DEPTH - RIM) / 2), (WIDTH, RIM, RIM), colour, bevel=0.016),
        shapes.box(
            ((WIDTH - RIM) / 2 - 0.004, y, 0),
            (RIM, RIM - 0.008, DEPTH - RIM),
            colour,
            0.016,
            omit=("-z", "+z"),
        ),
    )
    return Mesh(half, half.copy().place(turn=180))


scene.reset()
tub = Mesh(
    tub_shell(0.03, PAINT),
    tub_shell(0.06, palette.shade(PAINT, 0.55)).flip(),
    long_side(),
    long_side().place(turn=180),
).warp(taper)
for x in (-0.45, 0.45):
    tub.add(shapes.box((x, 0.07, 0), (0.14, 0.14, 0.86), "charcoal", omit=("-y",)))
scene.node("skip", tub.add(rim()))
occlusion.bake(reach=0.4, strength=0.5, rays=96, ground=0)
# Solid to the rim: a box that touches any of it is taken, and nobody can fall in.
markers.collider("collider", (0, HEIGHT / 2, 0), (WIDTH, HEIGHT, DEPTH), layer="interactable")
# Townsfolk find their way round what is on the default layer.
markers.collider("solid", (0, HEIGHT / 2 - 0.02, 0), (WIDTH - 0.04, HEIGHT - 0.04, DEPTH - 0.04))
markers.point("trash_point", (0, 0.45, 0))
scene.export("bin")
