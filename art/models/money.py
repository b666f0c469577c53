"""Notes, coins and bank cards, all larger than life so that a finger can hit them.

Notes and coins lie flat, as change on the counter. The cash and the cards stand, to be held out.
"""

from lib import palette, scene, shapes
from lib.mesh import Mesh

NOTE = (0.22, 0.11)
NOTE_THICKNESS = 0.003
INK_LIFT = 0.0005
# Each value's colour, and the number of corners of its seal.
NOTES = {
    1: ("#5FA860", 12),
    5: ("#4F8FD0", 3),
    10: ("#E8963A", 4),
    20: ("#9A68C0", 5),
    50: ("#D8504C", 6),
}
COIN_THICKNESS = 0.009
# Each value's metal, the metal of its middle, its radius and its number of sides.
COINS = {
    1: ("#C87848", "#C87848", 0.028, 12),
    5: ("#C87848", "steel", 0.032, 12),
    10: ("steel", "steel", 0.035, 12),
    25: ("steel", "gold", 0.039, 12),
    50: ("gold", "gold", 0.044, 8),
}
CARD = (0.22, 0.14)
CARD_THICKNESS = 0.006
CARDS = (("#2F68B0", "screen"), ("barn_red", "gold"), ("green", "yellow"))
FACE_UP = (-90, 0, 0)


def layered(*layers):
    """Stacks flat shapes that face +Z, each a hair in front of the last."""
    return Mesh(*(layer.place((0, 0, INK_LIFT * index)) for index, layer in enumerate(layers)))


def note_face(value):
    colour, corners = NOTES[value]
    paper, ink = palette.mix(colour, "cream", 0.6), palette.shade(colour, 0.5)
    width, height = NOTE
    ends = [shapes.disc((x, 0, 0), (0.012, 0.022), ink, sides=6) for x in (-0.074, 0.074)]
    return layered(
        shapes.panel((0, 0, 0), NOTE, paper),
        shapes.panel((0, 0, 0), (width - 0.018, height - 0.018), colour),
        Mesh(shapes.disc((0, 0, 0), (0.046, 0.04), paper, sides=12), *ends),
        shapes.disc((0, 0, 0), 0.027, ink, sides=corners),
    )


def two_sided(face):
    return Mesh(face, face.copy().place(turn=180))


def note(value):
    return two_sided(note_face(value)).place((0, NOTE_THICKNESS / 2, 0), FACE_UP)


def coin(rim, middle, radius, sides):
    well = COIN_THICKNESS * 0.7
    profile = [(0, radius), (COIN_THICKNESS, radius * 0.95), (COIN_THICKNESS, radius * 0.8)]
    profile.append((well, radius * 0.74))
    return Mesh(
        shapes.lathe((0, 0, 0), profile, rim, sides, smooth=False, caps=(True, False)),
        shapes.disc((0, well, 0), radius * 0.76, palette.shade(middle, 0.72), sides, FACE_UP),
        shapes.disc((0, well + 0.001, 0), radius * 0.4, middle, 5, FACE_UP),
    )


def cash():
    fan = Mesh()
    for index, (value, roll) in enumerate(((1, 28), (10, -28), (1, 0))):
        upright = two_sided(note_face(value)).place((0, NOTE[0] / 2, 0), (0, 0, 90))
        fan.add(upright.place((0, 0, (index - 1) * 0.004), (0, 0, roll)))
    return fan


def card(colour, accent):
    x, y, corner = CARD[0] / 2, CARD[1] / 2, 0.012
    half = [(x - corner, -y), (x, corner - y), (x, y - corner), (x - corner, y)]
    outline = half + [(-across, -up) for across, up in half]
    digits = [
        shapes.panel((0.045 * n - 0.0675, -0.04, 0), (0.036, 0.012), "white") for n in range(4)
    ]
    front = Mesh(
        shapes.panel((0, 0.044, 0), (CARD[0], 0.02), accent),
        shapes.panel((0.064, 0.002, 0), (0.04, 0.032), "gold"),
        shapes.disc((-0.066, 0.002, 0), 0.02, "cream"),
        *digits,
    )
    back = Mesh(
        shapes.panel((0, 0.035, 0), (CARD[0], 0.028), "black"),
        shapes.panel((0.02, -0.015, 0), (0.14, 0.024), "white"),
    )
    lift = CARD_THICKNESS / 2 + 2 * INK_LIFT
    return Mesh(
        shapes.prism((0, 0, 0), outline, CARD_THICKNESS, colour),
        front.place((0, 0, lift)),
        back.place((0, 0, -lift), 180),
    ).place((0, y, 0))


MODELS = {
    **{f"note_{value}": note(value) for value in NOTES},
    **{f"coin_{value}": coin(*design) for value, design in COINS.items()},
    **{f"card_{index}": card(*colours) for index, colours in enumerate(CARDS)},
    "cash": cash(),
}

for name, mesh in MODELS.items():
    scene.reset()
    scene.node(name, mesh, shadow=False)
    scene.export(name)
