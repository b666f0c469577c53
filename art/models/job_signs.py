"""What floats over a workshop client's head. Each stands on its origin and is read from +Z."""

from lib import markers, materials, scene, shapes
from lib.mesh import Mesh

FACE_FORWARD = (90, 0, 0)
CLOUD_HEIGHT = 0.5


def both_sides(mesh):
    return Mesh(mesh, mesh.copy().place(turn=180))


def dollar_sign():
    half = [(0.075, 0.07), (0.035, 0.1), (-0.035, 0.1), (-0.072, 0.06), (-0.045, 0.017)]
    curve = half + [(-x, -y) for x, y in half[::-1]]
    # Seen from +Z, +X is on the left.
    rows = [(-x, y, 0.035, 0.014, 0.024) for x, y in curve]
    face = Mesh(
        shapes.disc((0, 0, 0.034), 0.19, "green", 16),
        shapes.loft(rows, "cream", sides=4, steps=2, across=(0, 0, 1)),
        shapes.panel((0, 0, 0.04), (0.024, 0.31), "cream"),
    )
    coin = shapes.cylinder((0, 0, -0.03), 0.225, 0.06, "gold", sides=16, turn=FACE_FORWARD)
    return coin.add(both_sides(face)).place((0, 0.225, 0))


def warning_sign():
    corners = [(0.22, -0.16), (0.25, -0.11), (0.03, 0.29)]
    outline = corners + [(-x, y) for x, y in corners[::-1]]
    stroke = [(0.016, -0.02), (0.03, 0.15), (-0.03, 0.15), (-0.016, -0.02)]
    face = Mesh(
        shapes.polygon([(x * 0.8, y * 0.8, 0.034) for x, y in outline], "#FFD23C"),
        shapes.polygon([(x, y, 0.04) for x, y in stroke], "ink"),
        shapes.disc((0, -0.072, 0.04), 0.028, "ink"),
    )
    board = shapes.prism((0, 0, 0), outline, 0.06, "barn_red")
    return board.add(both_sides(face)).place((0, 0.16, 0))


def thought_cloud():
    mesh = shapes.ball((0, CLOUD_HEIGHT, 0), (0.34, 0.24, 0.11), "white", 10, 5)
    puffs = [(0.27, 0.02), (0.12, 0.14), (-0.1, 0.15), (-0.27, 0), (-0.12, -0.12), (0.12, -0.12)]
    for x, y in puffs:
        puff = shapes.ball((0, 0, 0), (0.16, 0.08, 0.15), "white", sides=12, bands=4)
        mesh.add(puff.place((x, CLOUD_HEIGHT + y, 0), FACE_FORWARD))
    for x, y, radius in ((0, 0.035, 0.035), (0.05, 0.14, 0.055)):
        mesh.add(shapes.ball((x, y, 0), radius, "white", bands=4))
    markers.point("content", (0, CLOUD_HEIGHT, 0.13))
    # A little glow keeps it white on its shaded side.
    return mesh.made_of(materials.glow("white", 0.3))


for make in (dollar_sign, warning_sign, thought_cloud):
    scene.reset()
    scene.node(make.__name__, make(), shadow=False)
    scene.export(make.__name__)
