"""The building blocks of every sound: envelopes, filters, resonators and mixing.

A signal is a numpy array at RATE samples a second. Times are in seconds and
frequencies in hertz.
"""

import re
import zlib

import numpy as np
from scipy import signal

RATE = 44100
HIGHEST_PARTIAL = 16000
# A decay time is the time to fall by 60 dB, which is this many nepers.
DECAY_NEPERS = np.log(1000)
SEMITONES_ABOVE_C = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def random_for(name):
    """A generator seeded by name, so that editing one clip leaves the others alone."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def pitch(note):
    """The equal-tempered frequency of a note written like "A4" or "F#3"."""
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    semitones_above_c4 = SEMITONES_ABOVE_C[letter] + len(sharp) + 12 * (int(octave) - 4)
    return 440 * 2 ** ((semitones_above_c4 - SEMITONES_ABOVE_C["A"]) / 12)


def decay(time, decay_time):
    return np.exp(-DECAY_NEPERS * time / decay_time)


def faded(sound, fade_in, fade_out):
    """The sound eased up from silence and back down to it."""
    time = np.arange(len(sound)) / RATE
    rise = np.clip(time / fade_in, 0, 1)
    fall = np.clip(time[::-1] / fade_out, 0, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def normalised(sound):
    return sound / np.abs(sound).max()


def _butterworth(sound, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound)


def low_pass(sound, cutoff):
    return _butterworth(sound, "lowpass", cutoff)


def high_pass(sound, cutoff):
    return _butterworth(sound, "highpass", cutoff)


def band_pass(sound, low, high):
    return _butterworth(sound, "bandpass", (low, high))


def phase_of(frequencies):
    """The running phase of an oscillator given its frequency at every sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def harmonics(phase, levels):
    """A periodic wave from the levels of its harmonics, the fundamental first."""
    return sum(level * np.sin(number * phase) for number, level in enumerate(levels, 1))


def struck(frequency, decay_time, modes, contact=0.001):
    """A struck body. Each mode is (frequency ratio, level, share of the decay time).

    A longer contact is a softer mallet.
    """
    time = timeline(decay_time)
    sound = np.zeros_like(time)
    for ratio, level, share in modes:
        if frequency * ratio < HIGHEST_PARTIAL:
            wave = np.sin(2 * np.pi * frequency * ratio * time)
            sound += level * wave * decay(time, decay_time * share)
    return normalised(faded(sound, contact, decay_time / 10))


def noise(random, seconds, low, high):
    return normalised(band_pass(random.standard_normal(samples(seconds)), low, high))


def burst(random, seconds, low, high, attack=0.002):
    """Noise that starts at once and dies away: the contact of two surfaces."""
    sound = noise(random, seconds, low, high) * decay(timeline(seconds), seconds)
    return normalised(faded(sound, attack, seconds / 10))


def swell(random, seconds, low, high, crest=0.4):
    """Noise that is loudest at `crest`, a share of its length: one surface sliding on another."""
    return faded(noise(random, seconds, low, high), seconds * crest, seconds * (1 - crest))


def crackle(random, seconds, low, high, grains_per_second):
    """A swell made of separate tiny snaps, as of paper fibres or grit."""
    count = samples(seconds)
    snaps = random.random(count) < grains_per_second / RATE
    grains = band_pass(snaps * random.uniform(-1, 1, count), low, high)
    return normalised(faded(grains, seconds * 0.2, seconds * 0.7))


def mix(*layers):
    """The sum of layers, each (start time, level, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        first = samples(start)
        result[first : first + len(sound)] += level * sound
    return result
