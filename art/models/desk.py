"""The desk with the store's computer, used from its +Z side."""

from lib import markers, materials, occlusion, palette, scene, shapes
from lib.mesh import Mesh

WIDTH, DEPTH, TOP = 1.5, 0.7, 0.8
SLAB = 0.05
MONITOR = {"at": (0, TOP + 0.36, -0.1), "turn": (-10, 0, 0)}
LAMP_X = 0.56


def table():
    under = TOP - SLAB
    mesh = Mesh(
        shapes.box((0, TOP - SLAB / 2, 0), (WIDTH, SLAB, DEPTH), "wood_light", 0.014, (4, 0, 2)),
        shapes.box((-0.48, under / 2, 0), (0.44, under, 0.6), "wood", 0.012, omit=("-y", "+y")),
        shapes.box((0.2, under - 0.05, 0), (0.94, 0.1, 0.54), "wood", omit=("-x", "+y")),
    )
    for z in (-0.26, 0.26):
        mesh.add(shapes.box((0.66, under / 2, z), (0.07, under, 0.07), "wood", omit=("-y", "+y")))
    for y in (0.16, 0.39, 0.62):
        mesh.add(
            shapes.box((-0.48, y, 0.305), (0.37, 0.195, 0.025), "trim_green", omit=("-z",)),
            shapes.box((-0.48, y + 0.02, 0.327), (0.11, 0.022, 0.02), "brass", omit=("-z",)),
        )
    return mesh


def computer():
    keyboard = shapes.box((0, 0, 0), (0.44, 0.03, 0.16), "cream", bevel=0.008, omit=("-y",))
    for z in (-0.05, -0.018, 0.014):
        keyboard.add(shapes.grid((0, 0.017, z), (0.39, 0.024), "stone"))
    keyboard.add(shapes.grid((0, 0.017, 0.048), (0.2, 0.024), "stone"))
    return Mesh(
        shapes.box((0, 0, -0.032), (0.64, 0.44, 0.06), "charcoal", bevel=0.018).place(**MONITOR),
        shapes.box((0, TOP + 0.12, -0.17), (0.09, 0.24, 0.04), "iron", omit=("-y",)),
        shapes.box((0, TOP + 0.01, -0.14), (0.28, 0.02, 0.18), "charcoal", omit=("-y",)),
        keyboard.place((0.02, TOP + 0.007, 0.17)),
        shapes.ball((-0.3, TOP + 0.006, 0.18), (0.034, 0.026, 0.05), "cream", sides=6, bands=3),
    )


def screen():
    """A shop page: a title bar over two rows of product cards."""
    page = Mesh(
        shapes.panel((0, 0, 0), (0.58, 0.37), "#8CC4DC"),
        shapes.panel((0, 0.155, 0.002), (0.58, 0.06), "green"),
    )
    for index, colour in enumerate(("gold", "red", "leaf", "blue", "orange", "wine")):
        row, column = divmod(index, 3)
        x, y = 0.18 * (column - 1), 0.045 - 0.145 * row
        page.add(
            shapes.panel((x, y, 0.002), (0.155, 0.125), "white"),
            shapes.panel((x, y, 0.004), (0.06, 0.08), colour),
        )
    return page.made_of(materials.glow("screen", 0.18))


def mug():
    def colour(_, centre):
        return "#3A2214" if centre.xz.length < 0.01 else "barn_red"

    cup = shapes.lathe(
        (0, 0, 0), [(0, 0.04), (0.1, 0.047), (0.088, 0.038)], colour, 8, caps=(False, True)
    )
    loop = [(0.04, 0.02), (0.078, 0.035), (0.078, 0.07), (0.04, 0.083)]
    rows = [(-x, y, 0, 0.01, 0.008) for x, y in loop]
    handle = shapes.loft(rows, "barn_red", sides=3, across=(0, 0, 1), caps=(False, False))
    return cup.add(handle).place((-0.52, TOP, 0.06))


def lamp():
    stand = [(0, 0.085), (0.035, 0.014), (0.3, 0.012)]
    shade = [(0.27, 0.135), (0.42, 0.06)]
    return Mesh(
        shapes.lathe((LAMP_X, TOP, -0.14), stand, "brass", sides=6, caps=(False, False)),
        shapes.lathe(
            (LAMP_X, TOP, -0.14), shade, palette.shade("green", 1.2), 8, caps=(False, True)
        ),
    )


def lamp_light():
    glowing = shapes.ball((LAMP_X, TOP + 0.275, -0.14), 0.04, "bulb", sides=5, bands=3)
    glowing.add(shapes.disc((LAMP_X, TOP + 0.271, -0.14), 0.134, "bulb", turn=(90, 0, 0)))
    return glowing.made_of(materials.glow("bulb", 0.6))


scene.reset()
scene.node("table", Mesh(table(), computer(), mug(), lamp()))
occlusion.bake(reach=0.22, strength=0.45, rays=96, ground=0)
scene.node("screen", screen(), shadow=False, **MONITOR)
scene.node("lamp_bulb", lamp_light(), shadow=False)
markers.collider("desk_collider", (0, TOP / 2, 0), (WIDTH, TOP, DEPTH), layer="interactable")
markers.collider(
    "computer_collider", (0, TOP + 0.31, -0.02), (0.8, 0.62, 0.55), layer="interactable"
)
markers.point("player_position", (0, 0, 1.0), turn=180)
scene.export("desk")
