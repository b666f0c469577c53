"""The gold arrow that shows the player the way. It points along +Z from its centre."""

from lib import materials, palette, scene, shapes
from lib.mesh import Mesh

# The right half as (x, z), from the tail to the barb: at the edge, and inside the bevel.
EDGE = [(0.055, -0.2), (0.055, 0.01), (0.145, 0.01)]
INNER = [(0.037, -0.182), (0.037, 0.028), (0.102, 0.028)]
TIP, INNER_TIP = 0.2, 0.168
HALF_THICKNESS, BEVEL = 0.04, 0.018


def ring(mesh, half, tip, y):
    outline = [*half, (0, tip), *((-x, z) for x, z in reversed(half))]
    return [mesh.add_point((x, y, z)) for x, z in reversed(outline)]


def colour(_, centre):
    return palette.mix("orange", "gold", min(1, abs(centre.y) / (HALF_THICKNESS - BEVEL)))


scene.reset()
arrow = Mesh()
rings = [
    ring(arrow, INNER, INNER_TIP, -HALF_THICKNESS),
    ring(arrow, EDGE, TIP, BEVEL - HALF_THICKNESS),
    ring(arrow, EDGE, TIP, HALF_THICKNESS - BEVEL),
    ring(arrow, INNER, INNER_TIP, HALF_THICKNESS),
]
for lower, upper in zip(rings, rings[1:]):
    shapes.bridge(arrow, lower, upper, smooth=False)
arrow.add_face(reversed(rings[0]))
arrow.add_face(rings[-1])
# A little glow keeps it readable at night.
scene.node("arrow", arrow.paint(colour).made_of(materials.glow("gold", 0.25)), shadow=False)
scene.export("arrow")
