"""Measures decoded clips for the faults that a listener would notice. Channels are rows."""

import numpy as np

from loudness import average_loudness, loudest_moment, peak_level
from synthesis import RATE, gain, samples

HIGHEST_PEAK = -3
HIGHEST_OFFSET = gain(-60)
HIGHEST_END_SAMPLE = gain(-46)
LONGEST_LEADING_SILENCE = 0.01
AUDIBLE_SHARE_OF_PEAK = gain(-34)
SEAM_SURROUNDINGS = 0.02
# How far the jump at the seam may stand out from the steps between its neighbours.
LARGEST_SEAM_RATIO = 1.5


def describe(clip):
    return (
        f"{clip.shape[1] / RATE:6.2f} s  peak {peak_level(clip):5.1f} dBFS  "
        f"loudest {loudest_moment(clip):5.1f}, average {average_loudness(clip):5.1f} LUFS"
    )


def _level_faults(clip):
    if peak_level(clip) > HIGHEST_PEAK:
        yield f"peaks above {HIGHEST_PEAK} dBFS"
    if np.abs(clip.mean(axis=1)).max() > HIGHEST_OFFSET:
        yield "has a DC offset"


def effect_faults(clip):
    yield from _level_faults(clip)
    level = np.abs(clip[0])
    if max(level[0], level[-1]) > HIGHEST_END_SAMPLE:
        yield "clicks at an end"
    if level[: samples(LONGEST_LEADING_SILENCE)].max() < AUDIBLE_SHARE_OF_PEAK * level.max():
        yield "starts late"


def loop_faults(clip):
    yield from _level_faults(clip)
    reach = samples(SEAM_SURROUNDINGS)
    steps = np.abs(np.diff(np.hstack([clip[:, -reach:], clip[:, :reach]]))).max(axis=0)
    seam = reach - 1
    if steps[seam] > LARGEST_SEAM_RATIO * np.delete(steps, seam).max():
        yield "clicks where it loops"
