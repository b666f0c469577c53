"""The three tool stands that flank the entrance."""

from level import props
from lib import markers, scene, shapes
from lib.mesh import Mesh

from . import barn, timber, tools

Z = barn.FRONT + 0.45
TOP = 0.9
# On show, a tool is larger than in the hand, so that it can be told from across the yard.
SHOW_SCALE = 1.8


def build():
    """Adds the stands' nodes and returns their woodwork."""
    mesh = Mesh()
    for name, x, colour, tool in (
        ("brush", -3.5, "cream", tools.brush().place(turn=90)),
        ("sponge", -2.4, "denim", tools.sponge().place(turn=90)),
        ("pincers", 2.4, "gold", tools.flat_pincers().place((0, 0.245, -0.04), (-102, 0, 0))),
    ):
        stand = markers.point(f"stand_{name}", (x, 0, Z))
        scene.node(f"stand_{name}_tool", tool.scale(SHOW_SCALE), (0, TOP, 0.03), parent=stand)
        box = (0, 0.75, 0), (0.8, 1.5, 0.6)
        markers.collider(f"stand_{name}_collider", *box, parent=stand, layer="interactable")
        mesh.add(_table(colour).place((x, 0, Z)))
    markers.collider("wall_hay", (4.4, 0.5, Z + 0.05), (2.2, 1, 0.7))
    return mesh.add(props.hay_stack().place((4.4, 0, Z + 0.05)))


def _table(colour):
    table = Mesh(
        shapes.box((0, TOP - 0.04, 0), (0.76, 0.08, 0.52), "wood_pale", bevel=0.02),
        shapes.box((0, TOP + 0.26, -0.2), (0.72, 0.56, 0.05), colour, bevel=0.015),
        shapes.box((0, 0.3, 0), (0.62, 0.04, 0.4), "wood_light"),
    )
    for x in (-0.3, 0.3):
        table.add(*(timber.post(x, z, TOP - 0.06, 0.07, "wood") for z in (-0.19, 0.19)))
    return table
