"""The stable in its four sizes. Each adds a pair of stalls at the back."""

from lib import markers, occlusion, scene
from lib.mesh import Mesh
from stable import barn, stall, stands

SIZES = 4
APRON = 3.3


def build(rows):
    scene.reset()
    mesh = Mesh(barn.walls(rows), stands.build(), barn.lanterns(rows))
    for number in range(2 * rows):
        side = 1 if number % 2 else -1
        z = barn.FRONT - stall.WIDTH * (number // 2 + 0.5)
        mesh.add(stall.build(number, (side * (barn.AISLE + stall.DEPTH / 2), 0, z), -90 * side))
    occlusion.bake([scene.node("barn", mesh)], reach=0.4, strength=0.3, rays=16)
    # Without the roof's shadow the horses stand in the sun.
    scene.node("roof", barn.roof(rows), shadow=False)

    markers.point("entrance", (0, 0, 7))
    back, front = barn.frames(rows)[-1], barn.FRONT + APRON
    size = (2 * barn.SIDE + 1, 4, front - back)
    markers.collider("stable_area", (0, 2, (front + back) / 2), size, trigger=True)


for level in range(SIZES):
    build(level + 1)
    scene.export(f"stable_{level}")
