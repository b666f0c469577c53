"""Where a person's joints are. Limbs are given for the right side and mirrored."""

from mathutils import Vector

from lib import rig

SIDES = {"right": 1, "left": -1}

HIPS = Vector((0, 0.82, 0))
CHEST = Vector((0, 0.98, 0))
HEAD = Vector((0, 1.32, 0))
HIP = Vector((0.092, 0.8, 0))
KNEE = Vector((0.098, 0.45, 0.012))
ANKLE = Vector((0.1, 0.09, 0))
SHOULDER = Vector((0.19, 1.225, 0))
ELBOW = Vector((0.25, 1.01, -0.01))
WRIST = Vector((0.275, 0.81, 0.01))
PALM = Vector((0.272, 0.745, 0.015))
# The ends of the sole, ahead of the ankle.
HEEL = -0.07
TOE = 0.15
ABOVE_HEAD = Vector((0, 2.0, 0))


def on_side(point, sign):
    return Vector((point[0] * sign, point[1], point[2]))


def build():
    joints = {"hips": (None, HIPS), "chest": ("hips", CHEST), "head": ("chest", HEAD)}
    limbs = (
        ("hips", {"thigh": HIP, "shin": KNEE, "foot": ANKLE}),
        ("chest", {"arm": SHOULDER, "forearm": ELBOW, "wrist": WRIST}),
    )
    for side, sign in SIDES.items():
        for parent, chain in limbs:
            for bone, position in chain.items():
                joints[f"{bone}_{side}"] = (parent, on_side(position, sign))
                parent = f"{bone}_{side}"
    return rig.Skeleton("skeleton", joints)


def add_points(skeleton):
    # The right hand offers things, so its point is upright when the arm is held out. The left
    # carries them, so its point is upright when the arm hangs.
    skeleton.point("hand_right", "wrist_right", PALM, turn=(90, 0, 0))
    skeleton.point("hand_left", "wrist_left", on_side(PALM, -1))
    skeleton.point("info", "hips", ABOVE_HEAD)
