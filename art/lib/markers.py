"""Empty nodes that mean something to the game. Positions are relative to `parent`."""

from . import palette, scene
from .space import NO_TURN

LAYERS = ("default", "interactable", "floor", "wall", "parking_wall", "boundary")


def point(name, at, turn=NO_TURN, parent=None):
    """A named position, facing along its own +Z."""
    return scene.node(name, at=at, turn=turn, parent=parent)


def collider(name, centre, size, turn=NO_TURN, parent=None, layer="default", trigger=False):
    """A box of the full `size`."""
    extras = _collision(layer, trigger)
    return scene.node(
        name, None, centre, turn, parent, collider="box", size=_floats(size), **extras
    )


def sphere_collider(name, centre, radius, parent=None, layer="default", trigger=False):
    extras = _collision(layer, trigger)
    return scene.node(name, at=centre, parent=parent, collider="sphere", radius=radius, **extras)


def lamp(name, at, reach, colour="bulb", intensity=1.0, night_only=False, parent=None):
    """A point light that fades out at `reach` metres."""
    return scene.node(
        name,
        at=at,
        parent=parent,
        lamp=float(reach),
        colour=_floats(palette.linear(colour)),
        intensity=float(intensity),
        night_only=night_only,
    )


def sign_text(name, at, key, size, colour="cream", turn=NO_TURN, parent=None):
    """The translated string `key`, fitted to `size`, read from +Z. Keep it 1 cm off its board."""
    code = palette.COLOURS.get(colour, colour)
    return scene.node(name, None, at, turn, parent, text=key, size=_floats(size), colour=code)


def room(name, centre, size, turn=NO_TURN, parent=None):
    """The inner box of an interior, whose contents are drawn only from within or by an opening."""
    return scene.node(name, None, centre, turn, parent, room=True, size=_floats(size))


def opening(name, room_node, centre, size, turn=NO_TURN):
    """A door or window band in its own XY plane; `centre` is relative to the room's centre."""
    return scene.node(name, None, centre, turn, room_node, opening=True, size=_floats(size))


def _collision(layer, trigger):
    if layer not in LAYERS:
        raise ValueError(f"unknown layer {layer}")
    return {"layer": layer, "trigger": trigger or None}


def _floats(values):
    return [round(float(value), 5) for value in values]
