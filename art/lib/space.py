"""Game space (left-handed, Y up) and its one conversion to Blender's (right-handed, Z up)."""

from math import radians

from mathutils import Euler, Matrix, Vector

ORIGIN = (0, 0, 0)
NO_TURN = (0, 0, 0)

_GAME_TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
_BLENDER_TO_GAME = _GAME_TO_BLENDER.transposed()


def rotation(turn):
    """The matrix of Euler degrees (pitch, yaw, roll). A single number is a yaw."""
    if isinstance(turn, (int, float)):
        turn = (0, turn, 0)
    return Euler([radians(angle) for angle in turn], "ZXY").to_matrix().to_4x4()


def placement(at=ORIGIN, turn=NO_TURN):
    """The matrix that turns about the origin and then moves to `at`."""
    return Matrix.Translation(at) @ rotation(turn)


def to_blender(point):
    return _GAME_TO_BLENDER @ Vector(point)


def to_game(point):
    return _BLENDER_TO_GAME @ Vector(point)


def matrix_to_blender(matrix):
    return _GAME_TO_BLENDER @ matrix @ _BLENDER_TO_GAME


def smoothstep(start, end, value):
    """Eases from 0 at `start` to 1 at `end`; `end` may be the smaller."""
    share = max(0.0, min(1.0, (value - start) / (end - start)))
    return share * share * (3 - 2 * share)
