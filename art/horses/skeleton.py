"""The horse's bones, how the skin follows them, and the points and colliders that they carry."""

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from lib import markers, rig
from lib.space import smoothstep

from . import anatomy, body, hoof

SPINE = {
    "body": (None, (0, 1.2, 0)),
    "neck": ("body", (0, 1.38, 0.55)),
    "upper_neck": ("neck", (0, 1.7, 0.81)),
    "head": ("upper_neck", (0, 1.93, 1.04)),
    "ear_left": ("head", (-0.06, 2.02, 1.07)),
    "ear_right": ("head", (0.06, 2.02, 1.07)),
    "tail": ("body", (0, 1.43, -0.82)),
    "tail_tip": ("tail", (0, 1.15, -1.03)),
}
CAMERA_DISTANCE = 0.45
LAYER = "interactable"
# Bone, centre and radius. Spheres give the brush a normal that turns as smoothly as the coat.
BALLS = [
    ("body", (0, 1.24, -0.58), 0.3),
    ("body", (0, 1.22, -0.36), 0.29),
    ("body", (0, 1.18, -0.14), 0.305),
    ("body", (0, 1.17, 0.06), 0.31),
    ("body", (0, 1.18, 0.27), 0.31),
    ("body", (0, 1.19, 0.49), 0.285),
    ("head", (0, 1.87, 1.14), 0.15),
]
# Bone, centre, size and pitch.
BOXES = [
    ("neck", (0, 1.5, 0.65), (0.26, 0.4, 0.42), 38),
    ("upper_neck", (0, 1.79, 0.88), (0.19, 0.36, 0.29), 40),
    ("head", (0, 1.64, 1.36), (0.15, 0.42, 0.18), -42),
]


def build():
    joints = dict(SPINE)
    for leg in anatomy.LEGS:
        joints.update(zip(leg.bones, zip(["body", *leg.bones], leg.joints)))
        # A bone and not a point, because the exporter drops the children of a bone's points.
        joints[f"hoof_{leg.name}"] = leg.bones[-1], leg.sole
    return rig.Skeleton("horse_rig", joints)


def spine_weights(point):
    along_neck = 0.7 * point.y + 0.7 * point.z
    neck = smoothstep(1.28, 1.58, along_neck)
    upper = smoothstep(1.62, 1.9, along_neck)
    head = smoothstep(0.96, 1.1, point.z)
    return {
        "body": 1 - neck,
        "neck": neck * (1 - upper),
        "upper_neck": upper * (1 - head),
        "head": upper * head,
    }


def weigh(skin):
    """A point follows a leg where it is low down and nearer to that leg than to the barrel."""
    barrel = _distance_to(anatomy.BARREL)
    legs = {leg: _distance_to(leg.rows) for leg in anatomy.LEGS}

    def weights(point):
        if point.y > 1.1:
            return spine_weights(point)
        leg = min(legs, key=lambda each: legs[each](point))
        share = smoothstep(1.1, 0.85, point.y)
        share *= smoothstep(-0.05, 0.07, barrel(point) - legs[leg](point))
        _, knee, fetlock = leg.joints
        lower = smoothstep(knee.y + 0.06, knee.y - 0.06, point.y)
        foot = smoothstep(fetlock.y + 0.05, fetlock.y - 0.04, point.y)
        shares = share * (1 - lower), share * lower * (1 - foot), share * foot
        return {"body": 1 - share, **dict(zip(leg.bones, shares))}

    return skin.weigh(weights)


def _distance_to(rows):
    limb = body.limb(rows)
    tree = BVHTree.FromPolygons(limb.points, [face.corners for face in limb.faces])
    return lambda point: tree.find_nearest(point)[3]


def lifted(leg):
    """Where a farrier holds the fetlock, how the hoof is turned, and where the knee points. The sole is held high
    and turned back nearly level, so that seen from behind it the hoof stands clear of the straw."""
    side = leg.side
    if leg.is_front:
        return (0.31 * side, 0.7, 0.35), (104, -38 * side, 0), (0.16 * side, 0.5, 1.1)
    return (0.29 * side, 0.62, -1.16), (100, -28 * side, 0), (0.2 * side, 1.2, -1.3)


def add_points(bones):
    markers.point("info", (0, 2.35, 1.0))
    markers.point("indicators", (0, 1.95, -0.2))
    for leg in anatomy.LEGS:
        target, turn, hint = lifted(leg)
        markers.point(f"ik_target_{leg.name}", target, turn)
        markers.point(f"ik_hint_{leg.name}", hint)
        sole = f"hoof_{leg.name}"
        below = leg.sole - Vector((0, CAMERA_DISTANCE, 0))
        bones.point(f"camera_{leg.name}", sole, below, (-90, 0, 0))
        for name, side in anatomy.SIDES.items():
            grip = hoof.rim(80 * side, 0.85, -anatomy.SHOE_THICKNESS)
            bones.point(f"take_out_{name}_{leg.name}", sole, leg.sole + grip)


def add_colliders(bones):
    boxes = list(BOXES)
    for leg in anatomy.LEGS:
        upper, lower, _ = leg.bones
        x = leg.sole.x
        if leg.is_front:
            boxes.append((upper, (x * 1.1, 0.8, 0.5), (0.15, 0.52, 0.17), 0))
            boxes.append((lower, (x, 0.28, 0.505), (0.1, 0.54, 0.11), 0))
        else:
            boxes.append((upper, (x * 1.08, 0.87, -0.62), (0.19, 0.6, 0.24), 20))
            boxes.append((lower, (x, 0.32, -0.76), (0.1, 0.62, 0.12), 0))
    for index, (bone, at, radius) in enumerate(BALLS):
        ball = bones.point(f"collider_ball_{index}", bone, at)
        ball.id_properties_ensure().update(dict(collider="sphere", radius=radius, layer=LAYER))
    for index, (bone, at, size, pitch) in enumerate(boxes):
        box = bones.point(f"collider_box_{index}", bone, at, (pitch, 0, 0))
        box.id_properties_ensure().update(dict(collider="box", size=size, layer=LAYER))
