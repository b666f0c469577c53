"""The horse's two looping clips."""

from math import cos, pi, sin

from mathutils import Vector

from lib.space import smoothstep

from . import anatomy

IDLE_SECONDS = 8
WALK_SECONDS = 1.2
STRIDE = 0.5
STEP_HEIGHT = 0.11
# The share of a stride that a hoof spends in the air, and when each leaves the ground.
SWING = 0.36
FOOTFALLS = {"back_left": 0, "front_left": 0.25, "back_right": 0.5, "front_right": 0.75}


def record(bones):
    bones.clip("idle", IDLE_SECONDS, _idle)
    bones.clip("walk", WALK_SECONDS, _walk)


def _pulse(time, start, end):
    middle = (start + end) / 2
    return smoothstep(start, middle, time) * smoothstep(end, middle, time)


def _idle(pose, time):
    """The body and legs keep still, because the player grooms and shoes them."""
    cycle = 2 * pi * time / IDLE_SECONDS
    breath = sin(3 * cycle)
    dip = _pulse(time, 3.5, 7.5)
    pose.set("body", shift=(0, 0.002 * breath, 0))
    pose.set("neck", (0.7 * breath + 5 * dip, 0, 0))
    pose.set("upper_neck", (6 * dip, 4 * sin(cycle), 0))
    pose.set("head", (2 * sin(2 * cycle) - 3 * dip, 3 * sin(cycle), 0))
    pose.set("ear_left", (0, -50 * _pulse(time, 1, 2.2), 14 * _pulse(time, 5, 5.4)))
    pose.set("ear_right", (0, 50 * _pulse(time, 5.8, 7.2), -14 * _pulse(time, 2.6, 3)))
    swish = 5 + 11 * _pulse(time, 0.5, 4)
    pose.set("tail", (0, 0, swish * sin(4 * cycle)))
    pose.set("tail_tip", (0, 0, swish * sin(4 * cycle - 1)))


def _walk(pose, time):
    share = time / WALK_SECONDS
    cycle = 2 * pi * share
    pose.set("body", (0, 0, 1.2 * sin(cycle)), (0, -0.035 + 0.007 * cos(2 * cycle), 0))
    pose.set("neck", (7 + 3 * sin(2 * cycle), 0, 0))
    pose.set("head", (-4 - 2 * sin(2 * cycle), 0, 0))
    pose.set("tail", (6, 0, 7 * sin(cycle)))
    pose.set("tail_tip", (0, 0, 9 * sin(cycle - 1)))
    for leg in anatomy.LEGS:
        phase = (share - FOOTFALLS[leg.name]) % 1
        if phase < SWING:
            forward, lift = smoothstep(0, SWING, phase), sin(pi * phase / SWING)
        else:
            forward, lift = (1 - phase) / (1 - SWING), 0
        step = Vector((0, STEP_HEIGHT * lift, STRIDE * (forward - 0.5)))
        pose.reach(leg.bones[-1], leg.joints[-1] + step, (0, 0, 1 if leg.is_front else -1))
        pose.orient(leg.bones[-1], (50 * lift, 0, 0))
