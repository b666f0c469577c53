"""Perceived loudness in LUFS (K-weighted power, ungated) and peak level in dBFS."""

import numpy as np
from scipy import signal

from synthesis import RATE, samples

# The K curve at 44.1 kHz: a shelf for the head, then a roll-off for the ear's weak bass.
K_WEIGHTING = [
    [1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543],
    [1, -2, 1, 1, -1.98916967, 0.98919904],
]
assert RATE == 44100, "K_WEIGHTING holds for one sample rate only"
CALIBRATION = -0.691
# The ear sums a short sound over about this long.
INTEGRATION_TIME = 0.15


def _power(sound):
    weighted = signal.sosfilt(K_WEIGHTING, np.atleast_2d(sound))
    return (weighted**2).sum(axis=0)


def _lufs(power):
    return CALIBRATION + 10 * np.log10(power)


def average_loudness(sound):
    """How loud a long sound is on the whole. Channels are rows."""
    return _lufs(_power(sound).mean())


def loudest_moment(sound):
    """How loud a short sound seems, however long its tail rings on."""
    window = samples(INTEGRATION_TIME)
    return _lufs(signal.fftconvolve(_power(sound), np.ones(window) / window).max())


def peak_level(sound):
    return 20 * np.log10(np.abs(sound).max())
