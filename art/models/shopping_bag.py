"""A full bag that hangs from a shopper's hand, with its flat side to the leg."""

from fittings import paper_bag
from lib import occlusion, scene, shapes

RIM = 0.3


def pinch_handles(point):
    """Brings both handles together in the hand."""
    return point.x, point.y, point.z * (0.1 if point.y > RIM + 0.03 else 1)


scene.reset()
bag = paper_bag.build().warp(pinch_handles)
bag.add(
    shapes.ball((0.085, RIM, 0), (0.035, 0.11, 0.035), "wood_pale", 6, 4, turn=(0, 0, -14)),
    shapes.ball((-0.08, RIM - 0.01, 0), 0.055, "leaf", 6, 4),
)
scene.node("bag", bag.place((0, -paper_bag.HANDLE_HEIGHT, 0), turn=90).scale((0.8, 1, 1)))
occlusion.bake(reach=0.1, strength=0.4)
scene.export("shopping_bag")
