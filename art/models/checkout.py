"""The checkout counter. Shoppers stand on its +Z side and the cashier on its -Z side.

From the cashier's right to left: the belt, the scanner, the card terminal, the till, the bag.
"""

from fittings import paper_bag
from lib import markers, materials, occlusion, palette, scene, shapes
from lib.mesh import Mesh

LENGTH, DEPTH, TOP = 2.6, 0.76, 0.9
SLAB = 0.06
BELT_START, BELT_END, BELT_HALF_WIDTH = 0.26, 1.22, 0.24
BELT_TOP = TOP + 0.02
BELT_COLUMNS, BELT_ROWS = 5, (-0.1, 0.1)
TILL_X = -0.55
QUEUE_SPOTS, QUEUE_SPACING, QUEUE_Z = 6, 0.7, 0.82
SCREEN = materials.glow("#16343A")
TICK_SCALE = 0.1
# Half a card's thickness, so that it lies on the counter rather than in it.
CARD_REST = 0.004


def counter():
    half_length, half_depth = LENGTH / 2 - 0.06, DEPTH / 2 - 0.06
    under = TOP - SLAB
    mesh = Mesh(
        shapes.box((0, TOP - SLAB / 2, 0), (LENGTH, SLAB, DEPTH), "wood_light", 0.016, (9, 0, 2)),
        shapes.box((0, 0.06, 0), (LENGTH - 0.08, 0.12, DEPTH - 0.08), "wood_dark", omit=("-y",)),
    )
    mesh.drop_faces(lambda centre, normal: normal.y < -0.9 and abs(centre.x) < half_length - 0.2)
    for turn, half_width, offset, planks in (
        (0, half_length, half_depth, 11),
        (180, half_length, half_depth, 4),
        (90, half_depth, half_length, 3),
        (270, half_depth, half_length, 3),
    ):
        mesh.add(planking(half_width, under, planks).place((0, 0, offset)).place(turn=turn))
    for x in (-half_length, half_length):
        for z in (-half_depth, half_depth):
            mesh.add(shapes.box((x, under / 2, z), (0.09, under, 0.09), "wood", omit=("-y", "+y")))
    for x in (-0.93, -0.31, 0.31, 0.93):
        handle = (x, 0.68, -half_depth - 0.01)
        mesh.add(shapes.box(handle, (0.16, 0.025, 0.03), "brass", omit=("+z",)))
    return mesh


def planking(half_width, height, planks):
    wall = Mesh()
    width = 2 * half_width / planks
    for index in range(planks):
        colour = palette.shade("trim_green", (1.15, 0.92, 1.05, 0.86)[index % 4])
        centre = (width * (index + 0.5) - half_width, height / 2, 0)
        wall.add(shapes.grid(centre, (width, height), colour, cells=(1, 2), turn=(90, 0, 0)))
    return wall


def belt():
    middle, length = (BELT_START + BELT_END) / 2, BELT_END - BELT_START
    mesh = shapes.box(
        (middle, TOP + 0.008, 0),
        (length + 0.06, 0.016, 2 * BELT_HALF_WIDTH + 0.04),
        "steel",
        omit=("-y",),
    )
    slats = 8

    def slat_colour(_, centre):
        slat = int((centre.x - BELT_START) / length * slats)
        return palette.shade("charcoal", 1.25 if slat % 2 else 1)

    size = (length, 2 * BELT_HALF_WIDTH)
    mesh.add(shapes.grid((middle, BELT_TOP, 0), size, slat_colour, cells=(slats, 1)))
    for z in (-BELT_HALF_WIDTH - 0.015, BELT_HALF_WIDTH + 0.015):
        rail = (length + 0.08, 0.045, 0.035)
        mesh.add(shapes.box((middle, TOP + 0.02, z), rail, "steel", 0.01, omit=("-y",)))
    return mesh


def scanner():
    return Mesh(
        shapes.box((0.08, TOP + 0.006, 0.1), (0.22, 0.02, 0.26), "steel", omit=("-y",)),
        shapes.grid((0.08, TOP + 0.018, 0.1), (0.17, 0.2), "#27343A"),
        shapes.grid((0.08, TOP + 0.02, 0.1), (0.012, 0.18), "#FF4030"),
    )


def keypad(columns, rows, pitch, colours):
    """Flat keys facing up; `colours` are for the row nearest the cashier."""
    keys = Mesh()
    for column in range(columns):
        for row in range(rows):
            centre = ((column - (columns - 1) / 2) * pitch, 0, (row - (rows - 1) / 2) * pitch)
            keys.add(shapes.grid(centre, (pitch * 0.76,) * 2, "cream" if row else colours[column]))
    return keys


def till():
    slope = [(-0.16, 0), (0.16, 0), (0.16, 0.11), (0.08, 0.11), (-0.16, 0.03)]
    keys = keypad(6, 4, 0.05, ("gold", "cream", "cream", "cream", "green", "green"))
    return Mesh(
        shapes.box((0, 0.045, 0), (0.44, 0.09, 0.4), "charcoal", 0.012, omit=("-y",)),
        shapes.prism((0, 0.09, 0), slope, 0.38, "barn_red", turn=-90),
        keys.place((0, 0.163, -0.04), (-18.4, 0, 0)),
        shapes.box((0, 0.25, 0.135), (0.07, 0.14, 0.035), "iron", omit=("-y", "+y")),
    ).place((TILL_X, TOP, -0.04))


def add_till_drawer():
    drawer = Mesh(
        shapes.box((0, 0, 0.15), (0.38, 0.055, 0.3), "iron", omit=("+z",)),
        shapes.box((0, 0, -0.006), (0.1, 0.016, 0.014), "brass", omit=("+z",)),
    )
    for x in (-0.13, -0.045, 0.045, 0.13):
        drawer.add(shapes.grid((x, 0.029, 0.11), (0.07, 0.15), "#8FC48A"))
    scene.node("till_drawer", drawer, at=(TILL_X, TOP + 0.042, -0.248))


def add_display():
    """Its +Z looks at the cashier. The labels' points carry the size of their text box."""
    casing = shapes.box((0, 0, -0.023), (0.61, 0.45, 0.04), "barn_red", bevel=0.014)
    placing = {"at": (TILL_X, TOP + 0.49, 0.09), "turn": (-10, 164, 0)}
    display = scene.node("display", **placing)
    screen = shapes.panel((0, 0, 0), (0.56, 0.4), "black").made_of(SCREEN)
    scene.node("display_screen", screen, parent=display, shadow=False)
    # The total is the bottom line, clear of the panels in the top corner of the screen.
    scene.node("to_pay_amount", at=(0, -0.125, 0.005), parent=display, size=[0.5, 0.14])
    for name in ("cash_payment_view", "card_payment_view"):
        scene.node(name, at=(0, 0.068, 0.005), parent=display, size=[0.5, 0.24])
    # What a driver from the forecourt is billed for, where the payment lines come up once he pays.
    sale = scene.node("fueling_washing_labels", at=(0, 0.068, 0.005), parent=display)
    for name in ("fueling_label", "washing_label"):
        scene.node(name, parent=sale, size=[0.5, 0.1])
    add_tick(display)
    return casing.place(**placing)


def add_tick(display):
    # Seen from +Z, +X is on the left.
    outline = [(0.75, 0), (0.25, -0.55), (-0.8, 0.5), (-0.55, 0.72), (0.23, -0.08), (0.5, 0.22)]
    mesh = shapes.prism((0, 0, 0), outline, 0.1, "black").made_of(materials.glow("#58D878"))
    tick = scene.node("payment_correct", mesh, (0, 0.06, 0.015), parent=display, shadow=False)
    tick.scale = (TICK_SCALE,) * 3


def add_terminal():
    placing = {"at": (-0.19, TOP + 0.065, 0.03), "turn": (-32, 0, 0)}
    terminal = scene.node("terminal", **placing)
    screen = shapes.grid((0, 0.022, 0.06), (0.11, 0.055), "black").made_of(SCREEN)
    scene.node("terminal_screen", screen, parent=terminal, shadow=False)
    scene.node("terminal_value", None, (0, 0.025, 0.06), (-90, 180, 0), terminal, size=[0.1, 0.045])
    body = Mesh(
        shapes.box((0, 0, 0), (0.135, 0.04, 0.215), "blue", bevel=0.01),
        keypad(3, 4, 0.03, ("barn_red", "gold", "green")).place((0, 0.022, -0.036)),
    )
    stand = shapes.box((-0.19, TOP + 0.035, 0.07), (0.07, 0.07, 0.07), "charcoal", omit=("-y",))
    return body.place(**placing).add(stand)


def add_bag():
    return scene.node("checkout_bag", paper_bag.build(), at=(-1.04, TOP, 0), turn=-12)


def add_points():
    # A card handed over lies face up on the counter before the terminal, reading the right way up to the cashier;
    # held up at the terminal, it would hang in the air.
    markers.point("card_pos", (-0.19, TOP + CARD_REST, -0.31), turn=(-90, 180, 0))
    markers.point("player_position", (0.05, 0, -1.15))
    markers.point("till_camera", (0.02, 1.62, -1.4))
    markers.point("player_left_position", (0.05, 0, -1.3))
    markers.point("worker_position", (0.05, 0, -0.75))
    markers.point("client_position", (0.2, 0, QUEUE_Z), turn=180)
    for spot in range(QUEUE_SPOTS):
        at = (0.2 + spot * QUEUE_SPACING, 0, QUEUE_Z)
        markers.point(f"queue_{spot}", at, turn=270 if spot else 180)
    for spot in range(BELT_COLUMNS * len(BELT_ROWS)):
        column, row = divmod(spot, len(BELT_ROWS))
        at = (BELT_START + 0.09 + 0.155 * column, BELT_TOP, BELT_ROWS[row])
        markers.point(f"product_{spot}", at, turn=180)
    markers.point("change_spawn_point", (TILL_X, TOP + 0.08, -0.3))
    markers.point("change_point", (0.02, TOP + 0.003, -0.2))


scene.reset()
body = scene.node(
    "counter", Mesh(counter(), belt(), scanner(), till(), add_display(), add_terminal())
)
occlusion.bake([body], reach=0.25, strength=0.5, rays=96, ground=0)
occlusion.bake([add_bag()], reach=0.15, ground=TOP)
add_till_drawer()
add_points()
markers.collider("counter_collider", (0, TOP / 2, 0), (LENGTH, TOP, DEPTH))
# Apart from the solid counter, because it is switched off while the player serves.
markers.collider(
    "collider", (0, 0.76, 0), (LENGTH + 0.04, 1.52, DEPTH + 0.04), layer="interactable"
)
scene.export("checkout")
