"""The points and colliders that the game looks for on a piece of furniture."""

from lib import markers

EYE_LEVEL = 1.5
CLIENT_CLEARANCE = 0.55
# A price tag hangs below its board's edge, so that it hides none of the goods above it.
TAG_DROP = 0.032
TAG_CLEARANCE = 0.008


def add_space(index, floor_centre, tag):
    """One place for goods; `tag` is relative to it."""
    space = markers.point(f"shelf_{index}", floor_centre)
    markers.point(f"price_{index}", tag, parent=space)


def add_spaces(space, columns, floors, front):
    """A space on every floor of every column, those at eye level first."""
    by_ease = sorted(floors, key=lambda floor: abs(floor + space.y / 2 - EYE_LEVEL))
    centres = [(x, floor, 0) for floor in by_ease for x in columns]
    for index, centre in enumerate(centres):
        add_space(index, centre, (0, -TAG_DROP, front + TAG_CLEARANCE))


def add_client_position(front):
    markers.point("client_position", (0, 0, front + CLIENT_CLEARANCE), turn=180)


def add_shell(size, inner_half_width, floor, ceiling, back):
    """Colliders for the back, sides, plinth and top. The front stays open to the player's aim."""
    x, height, z = size[0] / 2, size[1], size[2] / 2
    corners = (
        ((-x, 0, -z), (x, height, back)),
        ((-x, 0, -z), (-inner_half_width, height, z)),
        ((inner_half_width, 0, -z), (x, height, z)),
        ((-x, 0, -z), (x, floor, z)),
        ((-x, ceiling, -z), (x, height, z)),
    )
    for index, (low, high) in enumerate(corners):
        centre = [(start + end) / 2 for start, end in zip(low, high)]
        markers.collider(f"solid_{index}", centre, [end - start for start, end in zip(low, high)])
    add_client_position(z)
