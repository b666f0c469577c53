"""The barn: a gambrel roof on posts, with a row of stalls on either side of an aisle along Z."""

from numpy import interp

from horses import shoe
from level import props
from lib import markers, materials, palette, shapes
from lib.mesh import Mesh

from . import stall, timber

AISLE = 1.8
SIDE = AISLE + stall.DEPTH
FRONT = 5.2
EAVES = 2.9
# Half of the roof's outline as (x, y), from the eaves to the ridge.
ROOF = ((SIDE, EAVES), (3.5, 5.0), (0, 6.0))
OVERHANG = 0.45
FLAGSTONES = ("#C89878", "#E2BC98")
# The band of the lower slope, as shares of its length, that is left open to the sky.
SKYLIGHT = (0.4, 0.8)


def frames(rows):
    """The Z of each line of posts, from the front to the back."""
    return [FRONT - stall.WIDTH * index for index in range(rows + 1)]


def walls(rows):
    lines = frames(rows)
    mesh = Mesh(_aisle_floor(lines[-1]), _gable().place((0, 0, FRONT)), _sign())
    mesh.add(_gable().place((0, 0, lines[-1]), 180))
    mesh.add(_wall("back", (0, 0, lines[-1]), 2 * AISLE, 0, "barn_red"))
    length, middle = FRONT - lines[-1], (FRONT + lines[-1]) / 2
    for name, side in (("left", -1), ("right", 1)):
        mesh.add(_wall(name, (side * SIDE, 0, middle), length, 90, "barn_red"))
        for index, z in enumerate(lines):
            colour = "barn_red" if z in (FRONT, lines[-1]) else "wood_light"
            at = (side * (AISLE + SIDE) / 2, 0, z)
            mesh.add(_wall(f"{name}_{index}", at, stall.DEPTH, 0, colour))
            mesh.add(*(timber.post(side * x, z, EAVES) for x in (AISLE, SIDE)))
        for x in (AISLE, SIDE):
            mesh.add(shapes.box((side * x, EAVES, middle), (0.16, 0.2, length), "cream"))
    return mesh


def _wall(name, at, length, yaw, colour):
    height = stall.COLLIDER_HEIGHT
    markers.collider(f"wall_{name}", (at[0], height / 2, at[2]), (length + 0.2, height, 0.16), yaw)
    return timber.half_wall(length, stall.WALL_HEIGHT, colour).place(at, yaw)


def _aisle_floor(back):
    length = FRONT + 1.4 - back
    centre = (0, stall.STRAW_LEVEL, back + length / 2)
    floor = shapes.grid(centre, (2 * AISLE, length), "stone", cells=(4, round(length / 0.9)))
    return floor.paint(lambda _, at: palette.mix(*FLAGSTONES, (at.x * 7 + at.z * at.z) % 1))


def _gable():
    """Boarding between the tie beam and the roof, with knee braces under it."""
    widths, heights = zip(*ROOF)

    def half_width(y):
        return interp(y, heights, widths)

    mesh = shapes.box((0, EAVES, 0), (2 * SIDE + 0.3, 0.26, 0.24), "cream", bevel=0.03)
    for low, high in zip(heights, heights[1:]):
        mesh.add(timber.boards(0, low, high, "barn_red", half_width=half_width))
    for side in (-1, 1):
        for x, reach in ((AISLE, -0.6), (AISLE, 0.6), (SIDE, -0.6)):
            ends = (side * x, EAVES - 0.7, 0), (side * (x + reach), EAVES - 0.05, 0)
            mesh.add(props.beam(*ends, 0.1, 0.11, "cream", omit=("-z", "+z")))
    return mesh


def _sign():
    markers.sign_text("sign", (0, 3.7, FRONT + 0.16), "SIGN_STABLE", (3.4, 0.7))
    badge = (0, 4.95, FRONT + 0.06)
    lucky_shoe = shoe.good().paint("gold").scale(4.2).place(turn=(90, 180, 0))
    return Mesh(
        props.sign_board(3.8, 0.85).place((0, 3.7, FRONT + 0.1)),
        shapes.disc((0, 0, 0), 0.6, "cream", sides=14).place(badge),
        shapes.disc((0, 0, 0.015), 0.52, "denim", sides=14).place(badge),
        lucky_shoe.place((0, 0, 0.03)).place(badge),
    )


def roof(rows):
    lines = frames(rows)
    front, back = FRONT + OVERHANG, lines[-1] - OVERHANG
    eaves, knee, ridge = ROOF

    def on_lower_slope(share):
        return tuple(low + (high - low) * share for low, high in zip(eaves, knee))

    drip = on_lower_slope(-0.14)
    half = Mesh(
        _slope(drip, on_lower_slope(SKYLIGHT[0]), back, front, 4),
        _slope(on_lower_slope(SKYLIGHT[1]), knee, back, front, 2),
        _slope(knee, ridge, back, front, 6),
    )
    for start, end in ((back, lines[-1] + 0.5), (FRONT - 0.5, front)):
        half.add(_slope(*map(on_lower_slope, SKYLIGHT), start, end, 3))
    for low, high in ((drip, knee), (knee, ridge)):
        for z in (front, back):
            half.add(props.beam((*low, z), (*high, z), 0.1, 0.26, "cream"))
            cap = props.beam((*low, z), (*high, z), 0.2, 0.12, "green")
            half.add(cap.place((0.03, 0.17, 0)))
        for rafter in range(1, 2 * rows):
            z = FRONT - rafter * stall.WIDTH / 2
            half.add(props.beam((*low, z), (*high, z), 0.1, 0.16, "cream", omit=("-z", "+z")))
    mesh = Mesh(half, half.copy().scale((-1, 1, 1)), _cupola().place((0, 5.9, (front + back) / 2)))
    for z in lines[1:-1]:
        mesh.add(shapes.box((0, EAVES, z), (2 * SIDE, 0.18, 0.14), "cream", omit=("-x", "+x")))
    return mesh


def _slope(low, high, back, front, courses):
    """Courses of green shingles over a pale lining."""
    mesh = Mesh()
    edges = [
        [start + (end - start) * course / courses for start, end in zip(low, high)]
        for course in range(courses + 1)
    ]
    for (x, y), (top_x, top_y) in zip(edges, edges[1:]):
        corners = [(x, y, front), (x, y, back), (top_x, top_y, back), (top_x, top_y, front)]
        for face, colour, lift in ((corners, "green", 0.14), (corners[::-1], "#FFE2B0", 0.1)):
            sheet = shapes.polygon(face, colour)
            sheet.paint(lambda at, mid: palette.shade(colour, 0.8 if at.y > mid.y else 1.0))
            mesh.add(sheet.place((0, lift, 0)))
    return mesh


def _cupola():
    mesh = shapes.box((0, 0.45, 0), (1, 0.9, 1), "cream", omit=timber.ENDS)
    for yaw in (0, 90, 180, 270):
        mesh.add(shapes.panel((0, 0.55, 0.51), (0.6, 0.45), "barn_red").place(turn=yaw))
    return mesh.add(
        shapes.lathe((0, 0.9, 0), [(0, 1), (0.08, 1), (0.7, 0)], "green", sides=4, smooth=False),
        shapes.ball((0, 1.66, 0), 0.11, "gold", sides=6, bands=4),
    )


def lanterns(rows):
    """One over the aisle for each row of stalls, and one at the entrance."""
    mesh = Mesh()
    for index, z in enumerate([FRONT + 0.3, *(z - stall.WIDTH / 2 for z in frames(rows)[:-1])]):
        at = (0, 2.55, z)
        markers.lamp(f"lamp_{index}", at, 8, intensity=1.2, night_only=True)
        light = shapes.cylinder(at, 0.09, 0.24, "bulb", top_radius=0.14, sides=4, smooth=False)
        hood = [(0.24, 0.2), (0.36, 0.015), (3.4 if index else 0.7, 0.015)]
        mesh.add(light.made_of(materials.glow()), shapes.lathe(at, hood, "charcoal", 4, False))
    return mesh
