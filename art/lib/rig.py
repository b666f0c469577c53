"""Skeletons, poses and clips.

At rest every bone has the model's own axes, so a pose's angles read like any other rotation
and the game can turn a bone, such as the head, without knowing how it was built.
"""

from math import sqrt

import bpy
from mathutils import Matrix, Vector

from . import scene, space

FRAMES_PER_SECOND = 30
BONE_LENGTH = 0.05
# A limb never quite locks, because a straight one has no side to bend to.
LONGEST_REACH = 0.9995


class Skeleton:
    """`joints` maps each bone's name to (parent's name or None, rest position), parents first."""

    def __init__(self, name, joints):
        self.parents = {bone: parent for bone, (parent, _) in joints.items()}
        self.positions = {bone: Vector(position) for bone, (_, position) in joints.items()}
        self.node = scene.link(name, bpy.data.armatures.new(name))
        bpy.context.scene.render.fps = FRAMES_PER_SECOND
        bpy.context.view_layer.objects.active = self.node
        bpy.ops.object.mode_set(mode="EDIT")
        bones = self.node.data.edit_bones
        for bone, (parent, position) in joints.items():
            made = bones.new(bone)
            made.head = space.to_blender(position)
            made.tail = made.head + space.to_blender((0, BONE_LENGTH, 0))
            made.parent = bones[parent] if parent else None
        bpy.ops.object.mode_set(mode="OBJECT")

    def skin(self, name, mesh):
        """Adds a node whose mesh follows the bones given to `Mesh.weigh`."""
        if not all(mesh.weights):
            raise ValueError(f"{name} has points that follow no bone")
        made = scene.node(name, mesh, parent=self.node)
        made.modifiers.new("skin", "ARMATURE").object = self.node
        return made

    def point(self, name, bone, at, turn=space.NO_TURN):
        """A named point that follows `bone`, placed in the resting model's space."""
        made = scene.node(name, parent=self.node)
        made.parent_type = "BONE"
        made.parent_bone = bone
        bpy.context.view_layer.update()
        made.matrix_world = space.matrix_to_blender(space.placement(at, turn))
        return made

    def clip(self, name, seconds, animate):
        """Records a clip, calling `animate(pose, time)` with a resting pose for each frame."""
        animation = self.node.animation_data_create()
        action = animation.action = bpy.data.actions.new(name)
        for frame in range(round(seconds * FRAMES_PER_SECOND) + 1):
            pose = Pose(self)
            animate(pose, frame / FRAMES_PER_SECOND)
            self.show(pose)
            for bone in self.node.pose.bones:
                bone.keyframe_insert("rotation_quaternion", frame=frame)
                bone.keyframe_insert("location", frame=frame)
        animation.action = None
        track = animation.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        self.show(Pose(self))

    def show(self, pose):
        for bone in self.node.pose.bones:
            axes = bone.bone.matrix_local.to_3x3().to_4x4()
            bone.matrix_basis = (
                axes.inverted() @ space.matrix_to_blender(pose.own[bone.name]) @ axes
            )


class Pose:
    """How each bone is moved from rest. Pose parents before their children."""

    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.own = {bone: Matrix() for bone in skeleton.parents}

    def set(self, bone, turn=space.NO_TURN, shift=space.ORIGIN):
        """Turns and shifts a bone relative to its parent."""
        self.own[bone] = space.placement(shift, turn)

    def orient(self, bone, turn):
        """Turns a bone relative to the model, whatever its parents do."""
        inherited = self.frame(self.skeleton.parents[bone]).to_3x3().to_4x4()
        self.own[bone] = inherited.inverted() @ space.rotation(turn)

    def frame(self, bone):
        """The posed bone's matrix in the model's space."""
        parent = self.skeleton.parents[bone]
        offset = self.skeleton.positions[bone] - self.skeleton.positions.get(parent, Vector())
        local = Matrix.Translation(offset) @ self.own[bone]
        return self.frame(parent) @ local if parent else local

    def reach(self, end, target, bend):
        """Bends the two bones above `end` to bring it to `target`, the middle joint to `bend`."""
        parents, positions = self.skeleton.parents, self.skeleton.positions
        lower = parents[end]
        upper = parents[lower]
        upper_length = (positions[lower] - positions[upper]).length
        lower_length = (positions[end] - positions[lower]).length
        root = self.frame(upper).translation
        line = Vector(target) - root
        distance = min(line.length, (upper_length + lower_length) * LONGEST_REACH)
        line.normalize()
        along = (upper_length**2 - lower_length**2 + distance**2) / (2 * distance)
        aside = (Vector(bend) - Vector(bend).project(line)).normalized()
        self._aim(upper, lower, root + line * along + aside * sqrt(upper_length**2 - along**2))
        self._aim(lower, end, root + line * distance)

    def _aim(self, bone, child, target):
        self.own[bone] = Matrix()
        rest = self.skeleton.positions[child] - self.skeleton.positions[bone]
        wanted = self.frame(bone).inverted() @ target
        self.own[bone] = rest.rotation_difference(wanted).to_matrix().to_4x4()


def keyed(time, *keys):
    """Eases through (time, vector) keys, and holds the first and the last."""
    value = Vector(keys[0][1])
    for (start, _), (end, target) in zip(keys, keys[1:]):
        value = value.lerp(target, space.smoothstep(start, end, time))
    return value
