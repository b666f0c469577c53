"""Country odds and ends. Each stands on the origin and faces +Z."""

from math import atan2, cos, degrees, hypot, pi, sin

from mathutils import Vector

from lib import palette, shapes
from lib.mesh import Mesh

BUNTING_COLOURS = ("barn_red", "cream", "gold", "green", "blue")
UNDERSIDE = ("-y",)


def beam(start, end, width, height, colour, omit=()):
    """A square timber between two points; its ends are its -z and +z sides."""
    along = Vector(end) - Vector(start)
    pitch = -degrees(atan2(along.y, hypot(along.x, along.z)))
    turn = pitch, degrees(atan2(along.x, along.z)), 0
    middle = Vector(start) + along / 2
    return shapes.box(middle, (width, height, along.length), colour, turn=turn, omit=omit)


def post(width, height, colour):
    """A square post with a pointed cap."""
    radius = width * 0.707
    profile = [(0, radius), (height - width * 0.3, radius), (height, 0)]
    return shapes.lathe((0, 0, 0), profile, colour, sides=4, smooth=False, caps=(False, False))


def two_sided(mesh):
    """Gives a sheet a back, a centimetre behind it."""
    gap = -0.01 * mesh.normal(mesh.faces[0])
    return Mesh(mesh, mesh.copy().flip().place(gap))


def barrel(filling=None):
    """Closed, or heaped with fruit of the colour `filling`."""
    profile = [(0, 0.29), (0.18, 0.345), (0.25, 0.357), (0.45, 0.38), (0.65, 0.357)]
    profile += [(0.72, 0.345), (0.9, 0.29), (0.9, 0.25), (0.85, 0.25)]

    def staves(_, centre):
        if abs(abs(centre.y - 0.45) - 0.235) < 0.02:
            return "charcoal"
        stave = round(atan2(centre.x, centre.z) / (2 * pi) * 10)
        return palette.shade("wood", 1.25 if stave % 2 else 1.0)

    mesh = shapes.lathe((0, 0, 0), profile, staves, smooth=False, caps=(False, True))
    if filling:
        spots = [(0.15 * cos(k * 1.257), 0.91, 0.15 * sin(k * 1.257)) for k in range(5)]
        for spot in [*spots, (0, 1.0, 0)]:
            mesh.add(shapes.ball(spot, 0.09, filling, sides=5, bands=3))
    return mesh


def crate(size=0.7):
    """Slatted sides between corner posts, each with a brace."""
    slats = ("#BC8548", "#E0B070")
    mesh = shapes.box(
        (0, size / 2, 0),
        (size - 0.05, size - 0.03, size - 0.05),
        lambda _, centre: palette.mix(*slats, int(centre.y / size * 4) % 2),
        cuts=(0, 3, 0),
        omit=UNDERSIDE,
    )
    edge = size / 2 - 0.045
    for yaw in (0, 90, 180, 270):
        corner = shapes.box((edge, size / 2, edge), (0.09, size, 0.09), "wood", omit=UNDERSIDE)
        ends = (-edge, 0.07, edge + 0.01), (edge, size - 0.09, edge + 0.01)
        brace = beam(*ends, 0.05, 0.08, "wood", omit=("-z", "+z"))
        mesh.add(Mesh(corner, brace).place(turn=yaw))
    return mesh


def crate_stack():
    return Mesh(
        crate(0.8).place((-0.43, 0, 0)),
        crate(0.7).place((0.42, 0, 0.03), 8),
        crate(0.6).place((-0.38, 0.785, 0), -14),
    )


def hay_bale():
    def straw(point, centre):
        if abs(abs(centre.x) - 0.25) < 0.01:
            return "wood"
        return palette.mix("#D6A843", "#F0D070", point.y / 0.48)

    twine = [-0.27, -0.23, 0.23, 0.27]
    return shapes.box((0, 0.2, 0), (1.05, 0.55, 0.58), straw, 0.07, (twine, 0, 0), omit=UNDERSIDE)


def hay_stack():
    return Mesh(
        hay_bale().place((-0.55, 0, 0), 3),
        hay_bale().place((0.55, 0, 0.03), -4),
        hay_bale().place((0.02, 0.47, 0), 9),
    )


def round_bale():
    profile = [(-0.6, 0), (-0.62, 0.4), (-0.58, 0.75), (0.58, 0.75), (0.62, 0.4), (0.6, 0)]
    mesh = shapes.lathe((0, 0, 0), profile, "straw", sides=8, smooth=False)
    mesh.paint(lambda point, _: "#C79A40" if 0.2 < point.xz.length < 0.6 else "#ECC964")
    return mesh.place((0, 0.66, 0), (90, 0, 0))


def pumpkin(radius=0.26):
    body = shapes.ball((0, 0, 0), (radius, radius * 0.78, radius), "orange", 8, 4, smooth=False)
    body.paint(lambda _, at: "#EE8A24" if round(atan2(at.x, at.z) * 4 / pi) % 2 else "#DC741C")
    stalk = post(radius * 0.2, radius * 0.45, "leaf_dark").place((0, radius * 0.7, 0))
    return body.add(stalk).place((0, radius * 0.68, 0))


def pebble(radius, colour):
    profile = [(0, radius), (radius * 0.55, 0)]
    return shapes.lathe((0, 0, 0), profile, colour, sides=5, smooth=False, caps=(False, False))


def parcel(size):
    """A taped cardboard box."""
    tape = [-0.04, 0.04]
    mesh = shapes.box((0, size * 0.4, 0), (size, size * 0.8, size), "cardboard", cuts=(tape, 0, 0))
    return mesh.paint(lambda _, centre: "label" if abs(centre.x) < 0.01 else "cardboard")


def milk_churn():
    profile = [(0, 0.19), (0.45, 0.19), (0.58, 0.11), (0.66, 0.11), (0.67, 0.14), (0.72, 0.12)]
    return shapes.lathe((0, 0, 0), profile, "steel", sides=8, caps=(False, True))


def wheel(radius, colour="wood", hub="barn_red"):
    """A spoked wheel round the origin, in the XY plane."""
    inner = radius * 0.84
    profile = [(-0.035, inner), (-0.035, radius), (0.035, radius), (0.035, inner), (-0.035, inner)]
    mesh = shapes.lathe((0, 0, 0), profile, colour, sides=12, smooth=False, caps=(False, False))
    mesh.add(shapes.cylinder((0, -0.06, 0), radius * 0.18, 0.12, hub, sides=6))
    for yaw in (0, 60, 120):
        spoke = (0.045, 0.035, inner * 2)
        mesh.add(shapes.box((0, 0, 0), spoke, colour, turn=yaw, omit=("-z", "+z")))
    return mesh.place(turn=(90, 0, 0))


def cart():
    """A market cart of pumpkins, side on."""
    mesh = shapes.box((0, 0.68, 0), (2.0, 0.1, 1.0), "wood")
    for side in (-1, 1):
        for y in (0.82, 1.02):
            mesh.add(shapes.box((0, y, side * 0.5), (2.1, 0.16, 0.05), "green"))
            mesh.add(shapes.box((side * 1.0, y, 0), (0.05, 0.16, 0.95), "green"))
        for x in (-0.92, 0.92):
            mesh.add(post(0.08, 0.55, "cream").place((x, 0.64, side * 0.53)))
        mesh.add(wheel(0.52, "wood_pale").place((-0.3, 0.5, side * 0.62)))
        mesh.add(beam((0.6, 0.6, side * 0.4), (1.75, 0.68, side * 0.4), 0.06, 0.06, "wood"))
        mesh.add(post(0.08, 0.66, "wood").place((0.85, 0, side * 0.4)))
    mesh.add(shapes.box((0, 0.86, 0), (1.9, 0.24, 0.9), "straw", omit=UNDERSIDE))
    for x, z, radius in ((-0.6, 0.1, 0.3), (-0.05, -0.15, 0.33), (0.55, 0.12, 0.28)):
        mesh.add(pumpkin(radius).place((x, 0.96, z), x * 70))
    return mesh


def bench():
    mesh = Mesh()
    for z in (-0.14, 0.02, 0.18):
        mesh.add(shapes.box((0, 0.45, z), (1.7, 0.05, 0.14), "wood_light"))
    for y in (0.65, 0.84):
        mesh.add(shapes.box((0, y, -0.22), (1.7, 0.14, 0.04), "wood_light"))
    for x in (-0.7, 0.7):
        mesh.add(post(0.08, 0.96, "green").place((x, 0, -0.27)))
        mesh.add(post(0.08, 0.44, "green").place((x, 0, 0.18)))
        mesh.add(shapes.box((x, 0.385, -0.04), (0.05, 0.08, 0.44), "green"))
    return mesh


def trough():
    mesh = shapes.box((0, 0.22, 0), (1.8, 0.44, 0.56), "#6DB4D8", omit=UNDERSIDE)
    for side in (-1, 1):
        mesh.add(shapes.box((0, 0.27, side * 0.31), (2.0, 0.54, 0.08), "wood", omit=UNDERSIDE))
        mesh.add(shapes.box((side * 0.92, 0.26, 0), (0.08, 0.52, 0.54), "wood", omit=UNDERSIDE))
    return mesh


def tyre_stack(count):
    profile = [(0, 0.33), (0.06, 0.4), (0.18, 0.4), (0.24, 0.33), (0.24, 0.2), (0.05, 0.2)]
    mesh = Mesh()
    for level in range(count):
        base = 0.04 * (level % 2), 0.24 * level, 0
        mesh.add(shapes.lathe(base, profile, "charcoal", sides=8, caps=(False, True)))
    return mesh


def oil_drum(colour):
    def stripe(_, centre):
        return "cream" if abs(centre.y - 0.45) < 0.1 else colour

    profile = [(0, 0.3), (0.32, 0.3), (0.58, 0.3), (0.9, 0.3), (0.9, 0.27), (0.87, 0.27)]
    return shapes.lathe((0, 0, 0), profile, stripe, caps=(False, True))


def mailbox():
    outline = [(-0.13, 0), (0.13, 0), (0.13, 0.16), (0.07, 0.25), (-0.07, 0.25), (-0.13, 0.16)]
    return Mesh(
        post(0.1, 1.05, "white"),
        shapes.prism((0, 1.0, 0), outline, 0.48, "blue"),
        shapes.box((0.145, 1.24, 0.05), (0.02, 0.26, 0.03), "barn_red"),
        shapes.box((0.145, 1.32, -0.025), (0.02, 0.1, 0.12), "barn_red"),
    )


def sign_board(width, height, colour="green", omit=()):
    """A framed board round the origin. Its faces are 5 cm either side of it."""
    frame = shapes.box((0, 0, 0), (width + 0.16, height + 0.16, 0.07), "cream", 0.02, omit=omit)
    return frame.add(shapes.box((0, 0, 0), (width, height, 0.1), colour, omit=omit))


def bunting(start, end, sag, flag=0.3):
    """A line of pennants between two points."""
    start, end = Vector(start), Vector(end)
    count = round((end - start).length / (flag * 1.3))
    knots = []
    for index in range(count + 1):
        share = index / count
        knots.append(start.lerp(end, share) - Vector((0, 4 * sag * share * (1 - share), 0)))
    mesh = Mesh()
    for index, (left, right) in enumerate(zip(knots, knots[1:])):
        tip = (left + right) / 2 - Vector((0, flag, 0))
        colour = BUNTING_COLOURS[index % len(BUNTING_COLOURS)]
        mesh.add(shapes.polygon([left, right, tip], colour))
    return two_sided(mesh)
