"""The price tag on a shelf's edge, and the board by the door that says whether the store is open."""

from lib import markers, palette, scene, shapes
from lib.mesh import Mesh

TAG = (0.2, 0.07, 0.008)
BOARD = (0.7, 0.4, 0.06)
NAIL = (0, 0.4, 0.04)
PLATES = {"open": ("SIGN_OPEN", "#2F9A58"), "closed": ("SIGN_CLOSED", "barn_red")}


def add_price_tag():
    width, height, depth = TAG
    paper = shapes.panel((0, 0, depth / 2 + 0.001), (width - 0.012, height - 0.012), "cream")
    scene.node("tag", shapes.box((0, 0, 0), TAG, "gold").add(paper), shadow=False)
    text_box = [width - 0.02, height - 0.012]
    scene.node("price", at=(0, 0, depth / 2 + 0.004), size=text_box, colour=palette.COLOURS["ink"])


def add_open_sign():
    """The board's back lies in the plane of the origin, against the wall."""
    width, height, depth = BOARD
    ends = ((width * 0.36, height / 2 - 0.01, NAIL[2]), NAIL)
    cord = shapes.loft([(*end, 0.009, 0.009) for end in ends], "burlap", 4, across=(0, 0, 1))
    board = Mesh(
        shapes.box((0, 0, depth / 2), BOARD, "wood_light", 0.016),
        cord,
        cord.copy().scale((-1, 1, 1)),
        shapes.ball(NAIL, (0.022, 0.022, 0.04), "brass", sides=6, bands=4),
    )
    scene.node("board", board)
    for state, (key, colour) in PLATES.items():
        mesh = Mesh(
            shapes.box((0, 0, 0.005), (width - 0.06, height - 0.06, 0.01), "cream", omit=("-z",)),
            shapes.panel((0, 0, 0.013), (width - 0.1, height - 0.1), colour),
        )
        plate = scene.node(f"plate_{state}", mesh, (0, 0, depth), shadow=False)
        text_box = (width - 0.16, height - 0.18)
        markers.sign_text(f"text_{state}", (0, 0, 0.023), key, text_box, parent=plate)
    reach = (width + 0.06, height + 0.1, 0.12)
    markers.collider("collider", (0, 0, reach[2] / 2), reach, layer="interactable")


for name, add_nodes in (("price_tag", add_price_tag), ("open_sign", add_open_sign)):
    scene.reset()
    add_nodes()
    scene.export(name)
