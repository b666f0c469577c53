"""A person's head: face, hair and hat."""

from math import cos, pi, sin

from mathutils import Vector

from lib import palette, shapes
from lib.mesh import Mesh
from lib.surface import Surface

CENTRE = Vector((0, 1.475, 0.008))
RADII = Vector((0.158, 0.162, 0.15))
EYE = Vector((0.06, 1.492, 0))
BLUSH = "#E8705E"
# How far round from the crown the hair reaches, in degrees, from the forehead to the nape.
HAIRLINE = (52, 61, 66, 98, 84, 116, 128, 132)


def _fuller_cheeks(point):
    swell = 1 + 0.7 * max(0, CENTRE.y - point.y)
    return point.x * swell, point.y, point.z * swell


def skull(look):
    return shapes.ball(CENTRE, RADII, look.skin, sides=14, bands=9).warp(_fuller_cheeks)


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


def hair(look):
    """A cap over the skull, whose last row tucks in to give the hairline an edge."""
    reaches = HAIRLINE + HAIRLINE[-2:0:-1]
    rows = ((1, 0.95), (0.96, 1.09), (0.76, 1.1), (0.54, 1.1), (0.28, 1.09))
    mesh = Mesh()
    rings = []
    for share, swell in rows:
        ring = []
        for index, reach in enumerate(reaches):
            around = 2 * pi * index / len(reaches)
            down = pi * reach / 180 * share
            direction = Vector((sin(down) * sin(around), cos(down), sin(down) * cos(around)))
            ring.append(mesh.add_point(CENTRE + direction * RADII * swell))
        rings.append(ring)
    rings.append([mesh.add_point(CENTRE + Vector((0, RADII.y * 1.09, 0)))] * len(reaches))
    for lower, upper in zip(rings, rings[1:]):
        shapes.bridge(mesh, lower, upper, smooth=True)
    return mesh.warp(_fuller_cheeks).paint(look.hair)


def hat(look):
    """A brimmed hat, pushed back so that the face shows."""
    band = (0.016, 0.066)
    profile = [
        (0, 0.165),
        (0.004, 0.275),
        (0.018, 0.275),
        (band[0], 0.166),
        (band[1], 0.158),
        (0.135, 0.14),
        (0.16, 0.1),
        (0.166, 0),
    ]

    def colour(_, centre):
        return look.hat_band if band[0] + 0.01 < centre.y < band[1] else look.hat

    def curl_brim(point):
        return point.x, point.y + 2.4 * max(0, abs(point.x) - 0.16) ** 2, point.z

    mesh = shapes.lathe((0, 0, 0), profile, colour, sides=14)
    return mesh.warp(curl_brim).place((0, 1.574, -0.006), (-8, 0, 3))


def build(look):
    bare = skull(look)
    head = Mesh(bare, hair(look))
    if look.hat:
        head.drop_faces(lambda centre, _: centre.y > 1.63).add(hat(look))
    return head.add(face(look, Surface(bare))).weigh("head")
