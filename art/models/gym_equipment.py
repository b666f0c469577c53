"""The gym corner's machines, the table of wrist bands, and the wrench and spray that keep the machines going.

A machine faces +Z, the way its user looks. Its nodes: `collider` (what the aim and the walls meet),
`client_point_N` (where an arriving shopper stops, facing the machine), `training_point` (where the body
stands while training), and the effects `dirt` and `damage` with `sparks_point`.
"""

from math import cos, sin, tau

from lib import markers, occlusion, palette, scene, shapes
from lib.mesh import Mesh

FRAME = "#2E6FA8"
RUBBER = "#2A2C30"
MAT = "#3F8A6A"
GRIME = "#6B5534"
SCORCH = "#2A2422"


def smudges(spots, colour=GRIME):
    """Flat blotches of dirt, each a few discs laid over a face that looks up."""
    mesh = Mesh()
    for x, y, z, radius in spots:
        for index, (dx, dz) in enumerate(((0, 0), (0.6, 0.3), (-0.5, 0.4), (0.2, -0.6))):
            share = 1 if index == 0 else 0.55
            centre = (x + dx * radius, y + 0.004 * (index + 1), z + dz * radius)
            mesh.add(shapes.disc(centre, radius * share, palette.shade(colour, 1 - 0.08 * index), 7, (-90, 0, 0)))
    return mesh


def machine_points(points, training_at):
    for index, (x, z, turn) in enumerate(points):
        markers.point(f"client_point_{index}", (x, 0, z), turn)
    markers.point("training_point", training_at)


# The treadmill: a belt 1.5 m long with the console ahead of the runner.
def treadmill():
    deck = Mesh(
        shapes.box((0, 0.1, 0), (0.78, 0.16, 1.75), FRAME, bevel=0.03),
        shapes.box((0, 0.185, -0.05), (0.56, 0.02, 1.5), RUBBER, cuts=(0, 0, 4)),
        shapes.box((0, 0.12, 0.86), (0.7, 0.2, 0.12), palette.shade(FRAME, 0.7), bevel=0.03),
    )
    for x in (-0.33, 0.33):
        deck.add(shapes.box((x, 0.72, 0.74), (0.06, 1.16, 0.06), "steel", bevel=0.012, turn=(-12, 0, 0)))
        deck.add(shapes.box((x, 1.08, 0.45), (0.05, 0.05, 0.62), "steel", bevel=0.012))
        deck.add(shapes.box((x, 0.04, -0.8), (0.1, 0.08, 0.12), RUBBER))
    console = Mesh(
        shapes.box((0, 1.3, 0.84), (0.74, 0.2, 0.14), palette.shade(FRAME, 0.85), bevel=0.03, turn=(-30, 0, 0)),
        shapes.box((0, 1.33, 0.78), (0.42, 0.1, 0.01), "screen", turn=(-30, 0, 0)),
        shapes.box((0, 1.16, 0.76), (0.7, 0.05, 0.08), RUBBER, bevel=0.015),
    )
    scene.node("treadmill", deck.add(console))
    scene.node("dirt", smudges([(-0.12, 0.196, -0.3, 0.09), (0.14, 0.196, 0.25, 0.07), (0.05, 0.196, -0.6, 0.06)]))
    damage = Mesh(
        # A dead screen, cracked, and a rail that has come loose.
        shapes.box((0, 1.335, 0.772), (0.43, 0.105, 0.012), SCORCH, turn=(-30, 0, 0)),
        shapes.box((0.02, 1.34, 0.765), (0.3, 0.012, 0.014), "steel", turn=(-30, 0, 35)),
        shapes.box((0.38, 0.8, 0.2), (0.05, 0.05, 0.62), "steel", bevel=0.012, turn=(40, 0, 0)),
    )
    scene.node("damage", damage)
    markers.point("sparks_point", (0, 1.36, 0.8))
    markers.collider("collider", (0, 0.7, 0.05), (0.86, 1.4, 1.85), layer="interactable")
    machine_points([(0.8, -0.5, -90), (-0.8, -0.5, 90)], (0, 0.19, -0.15))


# A mat with a rack of dumbbells behind it; the user stands on the mat and faces the room.
def dumbbell():
    grip = shapes.cylinder((0, 0, -0.1), 0.016, 0.2, "steel", sides=8, turn=(90, 0, 0))
    bells = Mesh(grip)
    for z in (-0.085, 0.085):
        bells.add(shapes.cylinder((0, 0, z - 0.035), 0.05, 0.07, RUBBER, sides=8, turn=(90, 0, 0)))
    return bells


def dumbbell_station():
    rack = Mesh(
        shapes.box((0, 0.02, 0.35), (1.1, 0.04, 0.9), MAT, bevel=0.015),
        shapes.box((0, 0.7, -0.3), (1.0, 0.06, 0.34), FRAME, bevel=0.02),
        shapes.box((0, 0.32, -0.3), (1.0, 0.05, 0.34), FRAME, bevel=0.02),
    )
    for x in (-0.46, 0.46):
        rack.add(shapes.box((x, 0.36, -0.3), (0.06, 0.72, 0.3), palette.shade(FRAME, 0.75), bevel=0.015))
    for x in (-0.3, -0.1, 0.1, 0.3):
        rack.add(dumbbell().scale(0.85).place((x, 0.4, -0.3)))
    rack.add(shapes.box((0, 1.25, -0.46), (0.9, 1.0, 0.03), "glass", bevel=0.01))
    rack.add(shapes.box((0, 1.25, -0.475), (0.98, 1.08, 0.02), "wood_light"))
    scene.node("dumbbell_station", rack)
    for side, x in (("left", -0.2), ("right", 0.2)):
        scene.node(f"dumbbell_{side}", dumbbell(), (x, 0.78, -0.3))
    scene.node("dirt", smudges([(-0.25, 0.041, 0.3, 0.1), (0.2, 0.041, 0.55, 0.08), (0.05, 0.731, -0.3, 0.07)]))
    damage = Mesh(
        # A bracket has snapped off the rack, and a dumbbell has rolled onto the mat.
        shapes.box((0.35, 0.05, 0.55), (0.2, 0.04, 0.06), "steel", turn=(0, 30, 0)),
        shapes.box((0.5, 0.5, -0.12), (0.05, 0.3, 0.05), palette.shade(FRAME, 0.75), bevel=0.01, turn=(0, 0, 25)),
        dumbbell().place((-0.3, 0.05, 0.45), (0, 70, 0)),
    )
    scene.node("damage", damage)
    markers.point("sparks_point", (0.46, 0.7, -0.3))
    markers.collider("collider", (0, 0.75, -0.28), (1.1, 1.5, 0.42), layer="interactable")
    machine_points([(0.55, 1.15, 180), (-0.55, 1.15, 180)], (0, 0.04, 0.35))


# The table by the door, with a basket of bands and a little price board.
def band_table():
    table = Mesh(
        shapes.box((0, 0.86, 0), (1.0, 0.06, 0.5), "wood_pale", bevel=0.02),
        shapes.box((0, 0.45, 0), (0.9, 0.04, 0.42), "wood_light"),
    )
    for x in (-0.44, 0.44):
        for z in (-0.2, 0.2):
            table.add(shapes.box((x, 0.43, z), (0.05, 0.86, 0.05), "wood", bevel=0.01))
    basket = shapes.lathe((-0.2, 0.89, 0), [(0, 0.16), (0.12, 0.18)], "burlap", 12, caps=(True, False))
    table.add(basket)
    for index in range(6):
        angle = tau * index / 6
        colour = ("gold", "barn_red", "green")[index % 3]
        table.add(band(colour).place((-0.2 + 0.08 * cos(angle), 0.99, 0.08 * sin(angle)), (70, 60 * index, 0)))
    table.add(shapes.box((0.25, 1.1, -0.15), (0.38, 0.3, 0.03), "cream", bevel=0.01, turn=(-15, 0, 0)))
    table.add(shapes.box((0.25, 0.95, -0.12), (0.04, 0.12, 0.04), "wood"))
    scene.node("band_table", table)
    markers.sign_text("price_board", (0.25, 1.1, -0.13), "SIGN_GYM", (0.32, 0.12), "ink", (-15, 0, 0))
    markers.collider("collider", (0, 0.45, 0), (1.0, 0.9, 0.5))
    markers.point("look_point", (0, 1.0, 0))
    for index, x in enumerate((-0.35, 0.35, 0)):
        markers.point(f"npc_point_{index}", (x, 0, 0.75 + 0.05 * index), 180)


def band(colour):
    """A ring that fits round a wrist, with a tag to scan."""
    ring = shapes.lathe((0, -0.012, 0), [(0, 0.042), (0.024, 0.042)], colour, 14, caps=(False, False))
    ring.add(shapes.lathe((0, -0.012, 0), [(0, 0.036), (0.024, 0.036)], palette.shade(colour, 0.7), 14, caps=(False, False)).flip())
    return ring.add(shapes.box((0, 0, 0.044), (0.026, 0.018, 0.008), "white", bevel=0.002))


# The wrench and the spray, in the hand and on their rack.
def wrench():
    handle = shapes.box((0, 0, -0.11), (0.034, 0.016, 0.24), "iron", bevel=0.005)
    jaw = Mesh(
        shapes.box((0, 0, 0.03), (0.08, 0.018, 0.05), "iron", bevel=0.006),
        shapes.box((-0.022, 0, 0.07), (0.024, 0.018, 0.04), "iron", bevel=0.005),
        shapes.box((0.022, 0, 0.07), (0.024, 0.018, 0.04), "iron", bevel=0.005),
    )
    grip = shapes.box((0, 0, -0.17), (0.042, 0.026, 0.12), "barn_red", bevel=0.008)
    return Mesh(handle, jaw, grip)


def spray():
    bottle = shapes.lathe((0, 0, 0), [(0, 0.03), (0.14, 0.032), (0.17, 0.018), (0.19, 0.012)], "#58B8E0", 12)
    head = Mesh(
        shapes.box((0, 0.205, 0.008), (0.028, 0.03, 0.05), "white", bevel=0.006),
        shapes.box((0, 0.175, 0.02), (0.012, 0.04, 0.012), "white", turn=(20, 0, 0)),
    )
    label = shapes.lathe((0, 0.04, 0), [(0, 0.0312), (0.06, 0.0322)], "cream", 12, caps=(False, False))
    return Mesh(bottle, head, label)


def tool_rack():
    """A board on the wall with a shelf for each tool, as the stable's stands are laid out."""
    mesh = Mesh(shapes.box((0, 1.2, -0.03), (1.1, 0.7, 0.04), "wood_light", bevel=0.015))
    for name, x, tool, at, turn in (
        ("wrench", -0.27, wrench().scale(1.6), (0, 0.22, 0.03), (90, 0, 0)),
        ("spray", 0.27, spray().scale(1.4), (0, 0.0, 0.06), (0, 0, 0)),
    ):
        mesh.add(shapes.box((x, 0.95, 0.08), (0.4, 0.04, 0.2), "wood", bevel=0.01))
        stand = markers.point(f"stand_{name}", (x, 0, 0))
        scene.node(f"stand_{name}_tool", tool, (at[0], 0.97 + at[1], at[2]), turn, parent=stand)
        markers.collider(f"stand_{name}_collider", (0, 1.2, 0.12), (0.5, 0.7, 0.28), parent=stand, layer="interactable")
    scene.node("tool_rack", mesh)


def export(name, build, reach=0.3, strength=0.45):
    scene.reset()
    build()
    occlusion.bake(reach=reach, strength=strength, rays=48, ground=0)
    scene.export(name)


export("products/gym_treadmill", treadmill)
export("products/gym_dumbbells", dumbbell_station)
export("gym_band_table", band_table)
export("gym_tool_rack", tool_rack)
for index, colour in enumerate(("gold", "barn_red")):
    scene.reset()
    scene.node(f"gym_band_{index}", band(colour), shadow=False)
    scene.export(f"gym_band_{index}")
for name, mesh in (("wrench", wrench()), ("spray", spray())):
    scene.reset()
    scene.node(name, mesh, shadow=False)
    occlusion.bake(reach=0.03, strength=0.25)
    scene.export(name)
