"""How people move. Feet and reaching hands are placed, and the limbs bend to follow."""

from math import cos, pi, sin, tau

from mathutils import Vector

from lib import space
from lib.rig import keyed
from lib.space import smoothstep

from .skeleton import ANKLE, HEEL, SIDES, TOE, on_side

WALK_SPEED = 1.3
WALK_SECONDS = 26 / 30
# The share of a stride that a foot spends on the ground, and how far ahead it lands.
STANCE = 0.56
LANDING = 0.27
HEEL_STRIKE_PITCH = -18
TOE_OFF_PITCH = 38
STEP_HEIGHT = 0.045

IDLE_SECONDS = 4
TAKE_SECONDS = 2.4
GIVE_SECONDS = 1.5
SCAN_SECONDS = 1.2
CURL_SECONDS = 2.0

FORWARD = (0, 0, 1)
ELBOW_BEND = (0.45, -0.5, -1)
RESTING_WRIST = (0.28, 0.815, 0.045)
STANDING_DIP = Vector((0, -0.004, 0))


def _ankle_over(z, pitch):
    """Where the ankle is when a foot that lay flat at `z` rocks on its heel or its toe."""
    pivot = Vector((0, 0, TOE if pitch > 0 else HEEL))
    return Vector((0, 0, z)) + pivot + space.rotation((pitch, 0, 0)) @ (ANKLE - pivot)


def _step(phase):
    """The right ankle's position and pitch; at phase 0 the heel lands."""
    stride = WALK_SPEED * WALK_SECONDS
    if phase < STANCE:
        pitch = HEEL_STRIKE_PITCH * smoothstep(0.12, 0, phase)
        pitch += TOE_OFF_PITCH * max(0, (phase - 0.3) / (STANCE - 0.3)) ** 2
        return _ankle_over(LANDING - stride * phase, pitch), pitch
    swing = (phase - STANCE) / (1 - STANCE)
    # Over the ground the foot eases from one footprint to the next, so it never skids.
    ease = smoothstep(0, 1, swing)
    pitch = TOE_OFF_PITCH + (HEEL_STRIKE_PITCH - TOE_OFF_PITCH) * smoothstep(0.15, 1, swing)
    ankle = _ankle_over(LANDING + stride * (ease - phase), pitch)
    ankle.y += STEP_HEIGHT * sin(pi * swing)
    return ankle, pitch


def walk(pose, time):
    phase = time / WALK_SECONDS
    swing = cos(tau * phase)
    dip = -0.016 - 0.014 * cos(2 * tau * (phase - 0.02))
    pose.set("hips", (0, -5 * swing, 0), (0.012 * sin(tau * phase), dip, 0))
    pose.set("chest", (3, 10 * swing, 1.5 * sin(tau * phase)))
    pose.orient("head", (-1, 1.5 * swing, 0))
    for side, sign in SIDES.items():
        ankle, pitch = _step((phase + (0 if sign > 0 else 0.5)) % 1)
        pose.reach(f"foot_{side}", on_side(ankle, sign), FORWARD)
        pose.orient(f"foot_{side}", (pitch, 0, 0))
        pose.set(f"arm_{side}", (22 * swing * sign + 2, 0, 0))
        pose.set(f"forearm_{side}", (10 * swing * sign - 20, 0, 0))


def _stand(pose, sway=(0, 0, 0), lean=(0, 0, 0)):
    """Feet planted and arms loose, under hips shifted by `sway` and a chest turned by `lean`."""
    pose.set("hips", shift=STANDING_DIP + Vector(sway))
    pose.set("chest", lean)
    for side, sign in SIDES.items():
        pose.reach(f"foot_{side}", on_side(ANKLE, sign), FORWARD)
        pose.orient(f"foot_{side}", (0, 7 * sign, 0))
        wrist = on_side(RESTING_WRIST, sign) + Vector(sway)
        pose.reach(f"wrist_{side}", wrist, on_side(ELBOW_BEND, sign))


def idle(pose, time):
    angle = tau * time / IDLE_SECONDS
    breath = sin(2 * angle)
    _stand(pose, (0.014 * sin(angle), 0, 0), (1.2 * breath, 0, 1.5 * sin(angle)))
    pose.set("head", (-2 - breath, 11 * sin(angle), -2.5 * sin(angle)))


def take(pose, time):
    """Reaches a shelf at 1 s, looks at the thing, and by 2 s has brought it in."""
    still = (0, 0, 0)
    lean = keyed(time, (0.1, still), (0.95, (11, -14, 0)), (1.1, (11, -14, 0)), (1.8, still))
    _stand(pose, lean=lean)
    wrist = keyed(
        time,
        (0.05, RESTING_WRIST),
        (0.95, (0.13, 1.17, 0.49)),
        (1.08, (0.13, 1.17, 0.49)),
        (1.55, (0.12, 1.08, 0.29)),
        (1.95, (0.14, 1.04, 0.25)),
        (TAKE_SECONDS, RESTING_WRIST),
    )
    # On the way out and back the hand swings round the hip, not through it.
    wrist.x += 0.06 * sin(pi * smoothstep(1.95, TAKE_SECONDS, time))
    pose.reach("wrist_right", wrist, ELBOW_BEND)
    gaze = keyed(
        time, (0, still), (0.7, (6, 4, 0)), (1.1, (6, 4, 0)), (1.6, (16, 8, 4)), (2.3, still)
    )
    pose.orient("head", gaze)


def give(pose, time):
    """Holds the right hand out, level, from 0.6 s on."""
    out = smoothstep(0, 0.6, time)
    _stand(pose, lean=Vector((5, -10, 0)) * out)
    pose.reach("wrist_right", Vector(RESTING_WRIST).lerp((0.16, 1.16, 0.44), out), ELBOW_BEND)
    loose = pose.own["wrist_right"].copy()
    pose.orient("wrist_right", (-90, 0, 0))
    pose.own["wrist_right"] = loose.lerp(pose.own["wrist_right"], out)
    pose.orient("head", (-3 * out, 0, 4 * out))


def scan(pose, time):
    """Loops: picks from the belt on the right, sweeps over the scanner and lets go on the left."""
    angle = tau * time / SCAN_SECONDS
    across = cos(angle)
    _stand(pose, lean=(10, 12 * across - 4, 0))
    wrist = (0.13 + 0.2 * across, 1.07 - 0.035 * sin(angle), 0.4)
    pose.reach("wrist_right", wrist, ELBOW_BEND)
    pose.reach("wrist_left", (-0.24, 1.0, 0.3), on_side(ELBOW_BEND, -1))
    pose.orient("head", (12, 14 * across, 0))


def train_run(pose, time):
    """A jog on the spot: a walk whose feet the belt carries back, with the elbows bent."""
    walk(pose, time)
    phase = time / WALK_SECONDS
    swing = cos(tau * phase)
    for side, sign in SIDES.items():
        pose.set(f"arm_{side}", (30 * swing * sign + 5, 0, 0))
        pose.set(f"forearm_{side}", (-75, 0, 0))


def train_curl(pose, time):
    """Both hands bring a dumbbell up to the shoulders and lower it again, elbows at the sides."""
    lift = 0.5 - 0.5 * cos(tau * time / CURL_SECONDS)
    _stand(pose, lean=(-2 * lift, 0, 0))
    for side, sign in SIDES.items():
        low, high = Vector((0.2, 0.86, 0.14)), Vector((0.2, 1.26, 0.16))
        pose.reach(f"wrist_{side}", on_side(low.lerp(high, lift), sign), on_side((0.3, -0.6, -1), sign))
        pose.orient(f"wrist_{side}", (-90 + 40 * lift, 0, 0))
    pose.orient("head", (-2, 0, 0))


def record(skeleton):
    skeleton.clip("walk", WALK_SECONDS, walk)
    skeleton.clip("idle", IDLE_SECONDS, idle)
    skeleton.clip("take", TAKE_SECONDS, take)
    skeleton.clip("give", GIVE_SECONDS, give)
    skeleton.clip("scan", SCAN_SECONDS, scan)
    skeleton.clip("train_run", WALK_SECONDS, train_run)
    skeleton.clip("train_curl", CURL_SECONDS, train_curl)
