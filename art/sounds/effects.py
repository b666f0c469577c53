"""The sound effects: one recipe to a clip, and the table of their names and levels.

The friendly jingles keep to notes that the keys of both pieces of music share.
"""

import numpy as np

from loudness import loudest_moment
from synthesis import (
    burst,
    crackle,
    faded,
    gain,
    harmonics,
    high_pass,
    low_pass,
    mix,
    noise,
    phase_of,
    pitch,
    random_for,
    samples,
    struck,
    swell,
    timeline,
)

# Loudness in LUFS. What is heard most often is softest.
NORMAL = -20
SOFT = -23
CLICK = -26
STEP = -29

RUMBLE_CUTOFF = 60
HISS_CUTOFF = 11000
SILENT_LEAD = gain(-40)
SILENT_TAIL = gain(-54)
FADE_IN = 0.001
FADE_OUT = 0.015

# Materials, as modes of (frequency ratio, level, share of the decay time).
PLANK = [(1, 1, 1), (1.58, 0.8, 0.8), (2.43, 0.7, 0.6), (3.71, 0.5, 0.45), (5.9, 0.3, 0.3)]
CARTON = [(1, 1, 1), (1.41, 0.9, 0.8), (2.1, 0.9, 0.7), (2.9, 0.8, 0.55), (4.3, 0.6, 0.45)]
BLOCK = [(1, 1, 1), (1.83, 0.35, 0.6), (2.92, 0.2, 0.4)]
MARIMBA = [(1, 1, 1), (2, 0.12, 0.6), (4, 0.35, 0.35), (9.9, 0.08, 0.12)]
CHIME = [(1, 1, 1), (2, 0.22, 0.6), (3, 0.08, 0.4), (5.4, 0.05, 0.15)]
# Bells and coins are never quite round, so their modes come in pairs that beat.
BELL = [(1, 1, 1), (1.003, 0.4, 0.9), (2.32, 0.45, 0.6), (2.329, 0.2, 0.6), (4.17, 0.2, 0.3)]
COIN = [(1, 1, 1), (1.012, 0.5, 0.9), (1.73, 0.6, 0.7), (2.33, 0.5, 0.6), (3.91, 0.2, 0.4)]


def knock(random, frequency, decay_time, material):
    """A body's ring together with the noise of the blow."""
    return mix(
        (0, 1, struck(frequency, decay_time, material, contact=0.002)),
        (0, 0.35, burst(random, decay_time / 2, frequency * 2, frequency * 9)),
    )


def beep(note, seconds, levels=(1, 0.08, 0.12)):
    phase = 2 * np.pi * pitch(note) * timeline(seconds)
    return faded(harmonics(phase, levels), 0.004, 0.02)


def run(notes, spacing, decay_time, material):
    """Notes struck one after another. The last is stressed and rings longest."""
    *leading, last = notes.split()
    layers = [
        (index * spacing, 0.7, struck(pitch(note), decay_time * 0.55, material))
        for index, note in enumerate(leading)
    ]
    return mix(*layers, (len(leading) * spacing, 1, struck(pitch(last), decay_time, material)))


def footstep(random, frequency, toe_delay):
    """A boot's heel, then its sole. Dull enough to pass for both floor and pavement."""
    return mix(
        (0, 0.7, struck(frequency, 0.11, PLANK, contact=0.004)),
        (0, 0.8, burst(random, 0.12, 220, 1300, attack=0.004)),
        (toe_delay, 0.4, burst(random, 0.14, 350, 1900, attack=0.012)),
        (0.01, 0.1, crackle(random, 0.15, 1500, 4500, 900)),
    )


def left_step(random):
    return footstep(random, 128, 0.055)


def right_step(random):
    return footstep(random, 146, 0.064)


def open_box(random):
    """Tape rips and two flaps fall open."""
    time = timeline(0.2)
    quickening_rasp = 0.6 + 0.4 * np.sin(phase_of(70 + 450 * time))
    rip = faded(noise(random, 0.2, 700, 3400) * quickening_rasp, 0.015, 0.06)
    return mix(
        (0, 0.9, rip),
        (0.19, 0.7, knock(random, 215, 0.12, CARTON)),
        (0.2, 0.25, swell(random, 0.12, 400, 1800)),
        (0.3, 0.55, knock(random, 180, 0.14, CARTON)),
    )


def throw(random):
    """A whoosh that rises as the arm swings and falls as the box flies off."""
    return mix(
        (0, 0.7, swell(random, 0.14, 350, 700)),
        (0.03, 1, swell(random, 0.16, 700, 1400)),
        (0.06, 0.6, swell(random, 0.14, 1300, 2400)),
        (0.1, 0.6, swell(random, 0.22, 600, 1100, crest=0.25)),
        (0.15, 0.35, swell(random, 0.26, 300, 600, crest=0.25)),
    )


def put_on_shelf(random):
    """A product meets the board and rocks once."""
    return mix(
        (0, 1, knock(random, 370, 0.17, PLANK)),
        (0.05, 0.4, knock(random, 440, 0.12, PLANK)),
    )


def drop(random):
    """A box lands and settles."""
    return mix(
        (0, 1, knock(random, 140, 0.3, CARTON)),
        (0, 0.8, burst(random, 0.24, 250, 1400)),
        (0.085, 0.55, knock(random, 190, 0.2, CARTON)),
        (0.08, 0.15, crackle(random, 0.2, 700, 3000, 500)),
    )


def pick_up(random):
    """Hands scuff on cardboard, with a small upward lilt."""
    time = timeline(0.13)
    lift = faded(harmonics(phase_of(260 * 2 ** (time / 0.13)), (1, 0.25)), 0.03, 0.08)
    return mix(
        (0, 0.6, knock(random, 240, 0.08, CARTON)),
        (0, 0.55, swell(random, 0.17, 600, 2600, crest=0.3)),
        (0.025, 0.45, lift),
    )


def scan(_random):
    return beep("B6", 0.12)


def cashier_drawer(random):
    """The latch lets go, the drawer rolls out, and the change jumps as it stops."""
    rollers = 0.65 + 0.35 * np.sin(2 * np.pi * 42 * timeline(0.28))
    change = [
        (0.3 + random.uniform(0, 0.13), 0.16, struck(random.uniform(2800, 4600), 0.2, COIN))
        for _ in range(7)
    ]
    return mix(
        (0, 0.7, knock(random, 620, 0.06, PLANK)),
        (0.02, 0.6, swell(random, 0.28, 350, 2000, crest=0.7) * rollers),
        (0.29, 0.9, knock(random, 185, 0.18, PLANK)),
        *change,
    )


def payment_ok(random):
    """The till's ratchet and its bell."""
    return mix(
        (0, 0.8, knock(random, 520, 0.07, PLANK)),
        (0.01, 0.6, crackle(random, 0.09, 1800, 6000, 1200)),
        (0.085, 0.5, struck(pitch("A6"), 0.5, BELL)),
        (0.125, 1, struck(pitch("D7"), 1.3, BELL)),
    )


def payment_wrong(_random):
    """Two low, rounded buzzes from the till."""
    buzzer = (1, 0.3, 0.7, 0.2, 0.35, 0.08, 0.12)
    return mix((0, 1, beep("A3", 0.11, buzzer)), (0.15, 1, beep("A3", 0.22, buzzer)))


def bill(random):
    """A note slides off the pile and flicks free."""
    return mix(
        (0, 0.6, swell(random, 0.17, 1500, 5500, crest=0.5)),
        (0, 0.6, crackle(random, 0.16, 1800, 7000, 1100)),
        (0.125, 0.8, burst(random, 0.1, 800, 4500)),
    )


def coin(_random):
    """A coin bounces, ever sooner and more lightly."""
    bounces = [(0, 1, 3140), (0.075, 0.6, 3520), (0.125, 0.35, 3140), (0.158, 0.2, 3520)]
    rings = [(start, level, struck(frequency, 0.34, COIN)) for start, level, frequency in bounces]
    return mix((0, 0.4, struck(700, 0.04, BLOCK)), *rings)


def terminal_start(random):
    """A card is swiped and the reader wakes."""
    return mix(
        (0, 0.8, swell(random, 0.13, 1200, 4000)),
        (0.12, 0.8, beep("D6", 0.065)),
        (0.2, 0.8, beep("A6", 0.11)),
    )


def put_on_checkout(random):
    """Goods are set down on the rubber belt."""
    return mix(
        (0, 1, struck(225, 0.18, PLANK, contact=0.005)),
        (0, 0.4, burst(random, 0.12, 300, 1500, attack=0.004)),
        (0.015, 0.14, crackle(random, 0.13, 1500, 4500, 700)),
    )


def brush_stroke(random):
    """Dry bristles sweep through hair."""
    return mix(
        (0, 1, swell(random, 0.3, 900, 4200, crest=0.35)),
        (0, 0.5, crackle(random, 0.28, 2000, 7000, 1600)),
    )


def sponge_stroke(random):
    """A wet wipe, and a few bubbles that rise in pitch as they burst."""
    time = timeline(0.045)
    pitches = (random.uniform(500, 1300) * 2 ** (time / 0.06) for _ in range(6))
    bubbles = [
        (random.uniform(0.03, 0.26), 0.3, faded(np.sin(phase_of(rising)), 0.004, 0.03))
        for rising in pitches
    ]
    return mix((0, 1, swell(random, 0.32, 400, 2200)), *bubbles)


def pull_nails(random):
    """Iron creaks and three nails ping free."""
    creak = noise(random, 0.14, 900, 2400) * (0.5 + 0.5 * np.sin(2 * np.pi * 60 * timeline(0.14)))
    pings = [(0.1 + 0.05 * i, 0.7, struck(2500 + 430 * i, 0.25, COIN)) for i in range(3)]
    return mix((0, 0.6, faded(creak, 0.01, 0.04)), *pings)


def shoe_clink(random):
    """Iron meets horn."""
    return mix((0, 1, knock(random, 480, 0.1, BLOCK)), (0, 0.6, struck(1150, 0.4, COIN)))


def hammer_blow(random):
    return mix((0, 1, knock(random, 330, 0.09, PLANK)), (0, 0.8, struck(2100, 0.22, BELL)))


def spray_mist(random):
    """The trigger clicks and the mist hisses out."""
    hiss = faded(noise(random, 0.6, 3000, 9000), 0.02, 0.25)
    return mix((0, 0.5, knock(random, 1800, 0.02, BLOCK)), (0.03, 1, hiss))


def wrench_ratchet(random):
    """A ratchet's pawl clicks over five teeth."""
    return mix(*((0.11 * i, 0.8, knock(random, 1500 + 120 * (i % 2), 0.06, BLOCK)) for i in range(5)))


def tutorial_done(_random):
    """A small fanfare: a marimba run up to a chord of chimes."""
    chord = [(0.36, 0.4, struck(pitch(note), 1.4, CHIME)) for note in ("B5", "D6", "G6")]
    return mix((0, 1, run("G4 B4 D5 E5 G5", 0.09, 0.9, MARIMBA)), *chord)


def terminal_click(random):
    return mix((0, 1, burst(random, 0.015, 1500, 5000)), (0.003, 0.6, beep("E6", 0.05)))


def click(random):
    return knock(random, pitch("A5"), 0.09, BLOCK)


def show_shop(random):
    """A page sweeps in on three bright notes."""
    return mix(
        (0, 0.3, swell(random, 0.22, 900, 3800)),
        (0.02, 1, run("D5 E5 A5", 0.06, 0.5, MARIMBA)),
    )


def notification(_random):
    """A doorbell's falling third."""
    return run("D6 B5", 0.14, 0.9, CHIME)


def completed(_random):
    return run("G5 B5 D6 G6", 0.065, 0.85, CHIME)


def wrong(_random):
    """A wooden "uh-oh", down a sour tritone."""
    return run("A#4 E4", 0.13, 0.42, MARIMBA)


EFFECTS = {
    "walk_0": (left_step, STEP),
    "walk_1": (right_step, STEP),
    "player_open": (open_box, NORMAL),
    "player_throw": (throw, NORMAL),
    "player_put_on_shelf": (put_on_shelf, SOFT),
    "player_drop": (drop, NORMAL),
    "player_scan": (scan, NORMAL),
    "player_cashier_drawer": (cashier_drawer, NORMAL),
    "player_payment_ok": (payment_ok, NORMAL),
    "player_payment_wrong": (payment_wrong, NORMAL),
    "player_bill": (bill, SOFT),
    "player_coin": (coin, SOFT),
    "player_pick_up": (pick_up, NORMAL),
    "player_terminal_start": (terminal_start, NORMAL),
    "gameplay_put_on_checkout": (put_on_checkout, SOFT),
    "gameplay_tutorial_done": (tutorial_done, NORMAL),
    "care_brush": (brush_stroke, CLICK),
    "care_sponge": (sponge_stroke, CLICK),
    "care_pull_nails": (pull_nails, SOFT),
    "care_shoe": (shoe_clink, SOFT),
    "care_hammer": (hammer_blow, SOFT),
    "gym_spray": (spray_mist, SOFT),
    "gym_wrench": (wrench_ratchet, SOFT),
    "ui_terminal_click": (terminal_click, CLICK),
    "ui_click": (click, CLICK),
    "ui_show_shop": (show_shop, NORMAL),
    "ui_notification": (notification, NORMAL),
    "ui_completed": (completed, NORMAL),
    "ui_wrong": (wrong, NORMAL),
}


def _trimmed(sound):
    level = np.abs(sound) / np.abs(sound).max()
    first = np.flatnonzero(level > SILENT_LEAD)[0]
    last = np.flatnonzero(level > SILENT_TAIL)[-1]
    return sound[max(0, first - samples(FADE_IN)) : last + samples(FADE_OUT)]


def render_effect(name):
    """The finished mono clip: filtered, trimmed, faded and levelled."""
    recipe, loudness = EFFECTS[name]
    sound = np.pad(recipe(random_for(name)), (0, samples(FADE_OUT)))
    sound = low_pass(high_pass(sound, RUMBLE_CUTOFF), HISS_CUTOFF)
    sound = faded(_trimmed(sound), FADE_IN, FADE_OUT)
    return sound * gain(loudness - loudest_moment(sound))
