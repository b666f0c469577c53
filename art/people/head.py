"""A person's head: the face and what is worn on it, under the hair and the hat."""

from mathutils import Vector

from lib import palette, shapes
from lib.mesh import Mesh
from lib.surface import Surface

from . import hair, hats, skull

EYE = Vector((0.06, 1.492, 0))
BLUSH = "#E8705E"


def face(look, skin):
    """The features, to be laid on the `skin` surface."""
    cheek_colour = palette.mix(look.skin, BLUSH, 0.42)
    half = Mesh(
        skin.stick(shapes.disc(EYE, (0.017, 0.026), "#241812", sides=10), 0.005),
        skin.stick(shapes.disc((0.092, 1.44, 0), (0.022, 0.016), cheek_colour), 0.007),
        skin.stick(_arc((EYE.x + 0.003, 1.542), 0.024, -0.006, 0.01, look.hair), 0.004),
        shapes.ball((0.158, 1.468, 0), (0.022, 0.036, 0.024), look.skin, sides=5, bands=4),
    )
    features = Mesh(half, half.copy().scale((-1, 1, 1)))
    for x in (EYE.x, -EYE.x):
        glint = shapes.disc((x + 0.005, EYE.y + 0.01, 0), 0.0065, "white", sides=6)
        features.add(skin.stick(glint, 0.008))
    nose_colour = palette.mix(look.skin, BLUSH, 0.3)
    return features.add(
        shapes.ball(skin.front(0, 1.456), (0.025, 0.02, 0.024), nose_colour, sides=6, bands=4),
        skin.stick(_arc((0, 1.398), 0.05, 0.022, 0.022, "#7A2A22"), 0.004),
        skin.stick(_arc((0, 1.4045), 0.036, 0.008, 0.007, "white"), 0.0065),
    )


def _arc(middle, half_width, rise, thickness, colour):
    """A crescent whose tips are `rise` above its middle: a smile, or upside down a brow."""
    mesh = Mesh()
    columns = []
    for share in (-1, -0.7, -0.35, 0, 0.35, 0.7, 1):
        x = middle[0] + half_width * share
        y = middle[1] + rise * share**2
        half = thickness * (1 - 0.85 * share**2) / 2
        columns.append((mesh.add_point((x, y - half, 0)), mesh.add_point((x, y + half, 0))))
    for (low, high), (next_low, next_high) in zip(columns, columns[1:]):
        mesh.add_face((low, next_low, next_high, high))
    return mesh.paint(colour)


def lashes(skin):
    corners = ((0.006, 0.024), (0.012, 0.008), (0.034, 0.026))
    flick = shapes.polygon([(EYE.x + x, EYE.y + y, 0) for x, y in corners], "#241812")
    return Mesh(skin.stick(flick, 0.005), flick.copy().scale((-1, 1, 1)))


def glasses(look, skin):
    profile = [(0, 0.05), (0, 0.04)]
    rim = shapes.lathe(EYE, profile, look.glasses, 8, turn=(90, 0, 0), caps=(False, False))
    rim.add(shapes.panel((0.008, EYE.y + 0.008, 0), (0.016, 0.009), look.glasses))
    return Mesh(skin.stick(rim, 0.014), rim.copy().scale((-1, 1, 1)))


def moustache(look, skin):
    centre = skin.front(0.035, 1.43)
    half = shapes.ball(centre, (0.044, 0.017, 0.02), look.hair, 6, 3, turn=(0, 16, -14))
    return Mesh(half, half.copy().scale((-1, 1, 1)))


def beard(look):
    rows = [
        (-0.15, 1.46, 0.03, 0.02, 0.012),
        (-0.128, 1.385, 0.055, 0.045, 0.034),
        (-0.065, 1.34, 0.09, 0.05, 0.045),
    ]
    rows += [(0, 1.325, 0.1, 0.052, 0.052), *((-x, *rest) for x, *rest in rows[::-1])]
    return shapes.loft(rows, look.hair, sides=6, across=(0, 0, 1))


def _is_under_hair(centre, _):
    return centre.y > 1.6 or (centre.z < -0.06 and centre.y > 1.43)


def build(look):
    head = skull.build(look)
    skin = Surface(head)
    if look.hair_style != "bald":
        head.drop_faces(_is_under_hair)
    head.add(hair.build(look))
    if look.hat:
        head.drop_faces(lambda centre, _: centre.y > hats.CROWN).add(hats.build(look))
    if look.lashes:
        head.add(lashes(skin))
    if look.glasses:
        head.add(glasses(look, skin))
    if look.moustache:
        head.add(moustache(look, skin))
    if look.beard:
        head.add(beard(look))
    return head.add(face(look, skin)).weigh("head")
