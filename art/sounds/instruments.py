"""The band's instruments. Each plays one note: (frequency, seconds held, generator) to a signal."""

from dataclasses import dataclass

import numpy as np

from synthesis import (
    band_pass,
    burst,
    decay,
    faded,
    harmonics,
    mix,
    noise,
    normalised,
    phase_of,
    swell,
    timeline,
)

RELEASE = 0.09
VIBRATO_RATE = 5.2
VIBRATO_DELAY = 0.25
VIBRATO_GROWTH = 0.4
SLIDE_TIME = 0.035
# Shorter notes are played straight: a slide would leave them no time in tune.
SHORTEST_SLIDE = 0.8


def _bend(time, vibrato_cents, slide_cents):
    """The pitch as a ratio: a long note is slid up to, and any held note starts to waver."""
    depth = np.clip((time - VIBRATO_DELAY) / VIBRATO_GROWTH, 0, 1)
    cents = vibrato_cents * depth * np.sin(2 * np.pi * VIBRATO_RATE * time)
    if time[-1] > SHORTEST_SLIDE:
        cents -= slide_cents * np.exp(-((time / SLIDE_TIME) ** 2) / 2)
    return 2 ** (cents / 1200)


@dataclass(frozen=True)
class PluckedString:
    """A string as a sum of partials, which keeps it in tune at any pitch."""

    pluck_point: float  # share of the string's length from the bridge
    brightness: float  # partials above this frequency are weak from the start
    sustain: float  # decay time of the lowest partials
    damping: float  # a partial of this frequency dies twice as fast
    body: tuple  # resonances, each (low, high, level)
    pick_noise: float
    attack: float = 0.002
    vibrato_cents: float = 0
    slide_cents: float = 0

    def __call__(self, frequency, seconds, random):
        time = timeline(seconds + RELEASE)
        phase = phase_of(frequency * _bend(time, self.vibrato_cents, self.slide_cents))
        pluck_point = self.pluck_point * random.uniform(0.9, 1.1)
        string = np.zeros_like(time)
        for number in range(1, int(3 * self.brightness / frequency) + 1):
            partial = frequency * number
            level = np.sin(np.pi * number * pluck_point) / number**1.2
            level /= 1 + (partial / self.brightness) ** 2
            ring = self.sustain / (1 + (partial / self.damping) ** 1.5)
            # A string swings in two planes, and the bridge drains one of them quickly.
            envelope = decay(time, ring) + 0.8 * decay(time, ring / 6)
            string += level * envelope * np.sin(number * phase + random.uniform(-1, 1))
        pick = burst(random, 0.03, 150, self.brightness * 1.5)
        dry = mix((0, 1, normalised(string)), (0, self.pick_noise, pick))
        sound = dry + sum(level * band_pass(dry, low, high) for low, high, level in self.body)
        return faded(normalised(sound), self.attack, RELEASE)


guitar = PluckedString(
    pluck_point=0.16,
    brightness=2600,
    sustain=4.5,
    damping=1100,
    body=((90, 125, 0.4), (185, 240, 0.5), (380, 480, 0.3)),
    pick_noise=0.12,
)
banjo = PluckedString(
    pluck_point=0.09,
    brightness=3200,
    sustain=1.3,
    damping=2400,
    body=((330, 480, 0.6), (750, 1200, 0.9), (2300, 3200, 0.4)),
    pick_noise=0.25,
)
upright_bass = PluckedString(
    pluck_point=0.22,
    brightness=480,
    sustain=3.2,
    damping=380,
    body=((140, 320, 0.7),),
    pick_noise=0.06,
    attack=0.008,
)
slide_guitar = PluckedString(
    pluck_point=0.19,
    brightness=2300,
    sustain=7,
    damping=1400,
    body=((700, 1300, 0.4),),
    pick_noise=0.05,
    attack=0.005,
    vibrato_cents=13,
    slide_cents=100,
)


def harmonica(frequency, seconds, random):
    """A reed in cupped hands: it brightens as the breath builds."""
    time = timeline(seconds + RELEASE / 2)
    phase = phase_of(frequency * _bend(time, vibrato_cents=8, slide_cents=40))
    breath = (1 - np.exp(-time / 0.05)) * (0.6 + 0.4 * np.exp(-time / 0.9))
    hands = 1 + 0.15 * np.clip(time, 0, 1) * np.sin(2 * np.pi * VIBRATO_RATE * time)
    warmth = harmonics(phase, (1, 0.4))
    edge = harmonics(phase, (0, 0, 0.5, 0.2, 0.2, 0.08, 0.06, 0.025, 0.015))
    air = 0.04 * noise(random, seconds + RELEASE / 2, 1200, 4000)
    return faded(breath * (warmth + breath * hands * edge + air), 0.015, RELEASE)


def brush_tap(random):
    wires = burst(random, 0.2, 1800, 7500, attack=0.005)
    drumhead = burst(random, 0.1, 180, 420)
    return mix((0, 1, wires), (0, 0.4, drumhead))


def brush_sweep(seconds, random):
    return swell(random, seconds, 2200, 7000, crest=0.55)
