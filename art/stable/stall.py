"""One stall round its own centre, with its door towards +Z."""

from math import cos, sin
from random import Random

from level import props
from lib import markers, palette, scene, shapes, space
from lib.mesh import Mesh

from . import timber

WIDTH = 3.2
DEPTH = 4.0
FRONT = DEPTH / 2
WALL_HEIGHT = 1.15
DOOR_START, DOOR_END = 0.1, 1.5
DOOR_WIDTH = DOOR_END - DOOR_START
# The door hangs clear of the posts, so that it can slide along the stall's front.
DOOR_Z = FRONT + 0.15
PLATE_HEIGHT = 2.62
COLLIDER_HEIGHT = 3
STRAW_LEVEL = 0.012


def build(number, at, yaw):
    """Adds the stall's nodes. Returns its fixed parts, in the barn's space."""
    stall = markers.point(f"stall_{number}", at, yaw)
    markers.point(f"horse_point_{number}", (0, STRAW_LEVEL, -0.2), parent=stall)
    plate = (0, PLATE_HEIGHT, FRONT + 0.13)
    markers.sign_text(f"plate_{number}", plate, "", (1.7, 0.28), parent=stall)

    door = scene.node(f"door_{number}", _door(), (DOOR_END, 0, DOOR_Z), parent=stall)
    leaf = (-DOOR_WIDTH / 2, 0.65, 0), (DOOR_WIDTH, 1.3, 0.1)
    markers.collider(f"door_collider_{number}", *leaf, parent=door, layer="interactable")
    markers.point(f"door_open_{number}", (DOOR_START, 0, DOOR_Z), parent=stall)
    for name, start, end in (
        (f"blocking_{number}", DOOR_START, DOOR_END),
        (f"wall_stall_{number}", -WIDTH / 2, DOOR_START),
    ):
        # No higher than the boards, so that a horse can be tapped from the aisle.
        centre = ((start + end) / 2, WALL_HEIGHT / 2, FRONT)
        markers.collider(name, centre, (end - start, WALL_HEIGHT, 0.14), parent=stall)
    manger = (-1.08, 0.35, FRONT - 0.26)
    markers.collider(f"wall_manger_{number}", manger, (0.9, 0.7, 0.42), parent=stall)

    fixed = Mesh(_front(), _straw(Random(number)), _manger().place((manger[0], 0, manger[2])))
    return fixed.transform(space.placement(at, yaw))


def _front():
    length = WIDTH / 2 + DOOR_START
    return Mesh(
        timber.half_wall(length, WALL_HEIGHT, "barn_red").place(((length - WIDTH) / 2, 0, FRONT)),
        props.post(0.16, WALL_HEIGHT + 0.22, "cream").place((DOOR_START - 0.08, 0, FRONT)),
        shapes.box((0, PLATE_HEIGHT, FRONT + 0.05), (1.96, 0.48, 0.1), "cream"),
        shapes.box((0, PLATE_HEIGHT, FRONT + 0.11), (1.84, 0.36, 0.02), "green", omit=("-z",)),
    )


def _door():
    """A cross-braced leaf that runs from its hinge towards -X."""
    half, low, high = DOOR_WIDTH / 2 - 0.05, 0.13, WALL_HEIGHT
    door = shapes.box((0, (low + high) / 2, 0), (2 * half, high - low, 0.04), "green")
    for side, y in ((-1, low), (1, high)):
        stile = (side * half, (low + high) / 2, 0), (0.1, high - low - 0.1, 0.09)
        brace = (-half * side, low, 0), (half * side, high, 0), 0.07 + 0.005 * side, 0.08
        door.add(
            shapes.box((0, y, 0), (DOOR_WIDTH, 0.1, 0.09), "cream"),
            shapes.box(*stile, "cream", omit=timber.ENDS),
            props.beam(*brace, "cream", omit=("-z", "+z")),
        )
    return door.place((-DOOR_WIDTH / 2, 0, 0))


def _straw(random):
    """A flat bed, so that it hides no hoof, with loose stalks and heaps in the far corners."""
    bed = shapes.grid((0, STRAW_LEVEL, 0), (WIDTH, DEPTH), "straw", cells=(4, 4))
    bed.paint(lambda at, _: palette.mix("#DDB45C", "#F2D684", (at.x * 3.7 + at.z * 5.3) % 1))
    for _ in range(70):
        x, z, angle = random.uniform(-1.4, 1.4), random.uniform(-1.8, 2.1), random.uniform(0, 360)
        stalk = [(-0.014, 0, -0.16), (0, 0.015, 0.2), (0.014, 0, -0.16)]
        colour = random.choice(("#FCEAA8", "#FCEAA8", "#C4963C"))
        bed.add(shapes.polygon(stalk, colour).place((x, STRAW_LEVEL + 0.008, z), angle))
    for side in (-1, 1):
        profile = [(0, 0.42), (0.15, 0.26), (0.22, 0)]
        at = (side * 1.2, 0, 0.42 - FRONT)
        heap = shapes.lathe(at, profile, "#EECC70", sides=6, smooth=False, caps=(False, False))
        bed.add(heap.warp(lambda p: (p.x + 0.05 * sin(p.z * 30), p.y, p.z + 0.04 * cos(p.x * 30))))
    return bed


def _manger():
    profile = [(0, 0.22), (0.62, 0.3), (0.62, 0.25), (0.54, 0.25), (0.68, 0)]

    def colour(_, centre):
        return "#B8C858" if centre.y > 0.5 and centre.xz.length < 0.15 else "wood_light"

    manger = shapes.lathe((0, 0, 0), profile, colour, sides=4, smooth=False, caps=(False, False))
    return manger.scale((2.1, 1, 1))
