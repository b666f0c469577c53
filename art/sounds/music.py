"""Plays a written tune into a stereo loop.

The tracks are circles: a note or an echo that runs past the end comes back at
the start, so the loop has no seam.
"""

from collections import defaultdict

import numpy as np

from instruments import banjo, brush_sweep, brush_tap, guitar, upright_bass
from loudness import average_loudness
from synthesis import burst, gain, mix, pitch, random_for, samples
from tunes import CHORDS, TUNES

MUSIC_LOUDNESS = -30
# The loop is cut just ahead of the first beat, where the encoder has least to get wrong.
LEAD_IN = 0.04
TIMING_SPREAD = 0.006
FORCE_SPREAD = 0.1
STRUM_SPACING = 0.012
BASS_LENGTH = 0.85  # share of the time to the next bass note
ROOM_PRE_DELAY = 0.015
ROOM_LEVEL = gain(-10)

LEAD = "lead"
BRUSHES = "brushes"
# Each part's loudness against the lead while it plays, and its place from left (-1) to right (1).
SEATING = {
    LEAD: (0, 0.1),
    guitar: (-2.5, -0.4),
    banjo: (-7.5, 0.55),
    upright_bass: (-5, 0),
    BRUSHES: (-17, 0.25),
}


def _bars(text):
    return [bar.split() for bar in text.split("|")]


class Performance:
    """A tune played through once, with a mono track for each player."""

    def __init__(self, tune, random):
        self.tune = tune
        self.random = random
        self.beat_time = 60 / tune.tempo
        bars = [
            (section, chord, melody)
            for section in tune.form
            for (chord,), melody in zip(
                _bars(section.phrase.chords), _bars(section.phrase.melody), strict=True
            )
        ]
        self.length = samples(len(bars) * tune.beats_per_bar * self.beat_time)
        # Keyed by (seat, instrument), so that every lead is levelled on its own.
        self.tracks = defaultdict(lambda: np.zeros(self.length))

        fifth_is_due = False
        previous_chord = None
        for index, (section, chord, melody) in enumerate(bars):
            downbeat = index * tune.beats_per_bar
            bass_notes, strings = (notes.split() for notes in CHORDS[chord])
            self._play_melody(downbeat, melody, section.lead)
            for picking in section.pickings:
                self._pick(downbeat, strings, picking)
            self._brush(downbeat)
            # The bass greets a new chord with its root, then rocks between root and fifth.
            fifth_is_due = fifth_is_due and chord == previous_chord
            for beat in tune.bass_beats:
                self._play_bass(downbeat + beat, bass_notes[fifth_is_due])
                fifth_is_due = not fifth_is_due
            previous_chord = chord

    def _time_of(self, beat):
        whole, fraction = divmod(beat, 1)
        swung = np.interp(fraction, (0, 0.5, 1), (0, self.tune.swing, 1))
        return LEAD_IN + (whole + swung) * self.beat_time

    def _add(self, player, time, force, sound):
        """Adds a sound with a human's slight unevenness."""
        time += self.random.uniform(-TIMING_SPREAD, TIMING_SPREAD)
        force *= 1 + self.random.uniform(-FORCE_SPREAD, FORCE_SPREAD)
        positions = (samples(time) + np.arange(len(sound))) % self.length
        self.tracks[player][positions] += force * sound

    def _play(self, seat, instrument, note, beat, beats, force=1, delay=0):
        start = self._time_of(beat)
        sound = instrument(pitch(note), self._time_of(beat + beats) - start, self.random)
        self._add((seat, instrument), start + delay, force, sound)

    def _play_melody(self, downbeat, melody, instrument):
        beat = 0
        for written in melody:
            note, _, length = written.partition(":")
            beats = float(length or 1)
            if note != "-":
                force = 1 if beat == 0 else 0.85
                self._play(LEAD, instrument, note, downbeat + beat, beats, force)
            beat += beats
        if beat != self.tune.beats_per_bar:
            raise ValueError(f"the bar {melody} lasts {beat} beats")

    def _pick(self, downbeat, strings, picking):
        instrument = picking.instrument
        for beat, struck_strings, force, beats in picking.strokes:
            for order, string in enumerate(struck_strings):
                note = strings[string]
                delay = order * STRUM_SPACING
                self._play(instrument, instrument, note, downbeat + beat, beats, force, delay)

    def _play_bass(self, beat, note):
        beats = BASS_LENGTH * self.tune.beats_per_bar / len(self.tune.bass_beats)
        self._play(upright_bass, upright_bass, note, beat, beats)

    def _brush(self, downbeat):
        for beat in range(self.tune.beats_per_bar):
            if beat in self.tune.brush_beats:
                force, sound = 1, brush_tap(self.random)
            else:
                force, sound = 0.25, brush_sweep(self.beat_time, self.random)
            self._add((BRUSHES, None), self._time_of(downbeat + beat), force, sound)


def _seated(track, seat):
    """The track in stereo, at its seat's loudness and place."""
    loudness, pan = SEATING[seat]
    while_playing = track[track != 0]
    angle = (pan + 1) * np.pi / 4
    level = gain(loudness - average_loudness(while_playing))
    return np.outer((np.cos(angle), np.sin(angle)), track * level)


def _room_echo(sound, random):
    """What one ear hears of a small wooden room, whose highs die first."""
    response = mix(
        (ROOM_PRE_DELAY, 1, burst(random, 1.1, 250, 1800, attack=0.01)),
        (ROOM_PRE_DELAY, 0.6, burst(random, 0.6, 1800, 5500, attack=0.01)),
    )
    # Multiplying whole spectra convolves in a circle, which wraps the tail round.
    spectrum = np.fft.rfft(sound) * np.fft.rfft(response, len(sound))
    echo = np.fft.irfft(spectrum, len(sound))
    return echo * ROOM_LEVEL * sound.std() / echo.std()


def render_music(name):
    """The finished loop, with the left and right channels as rows."""
    random = random_for(name)
    performance = Performance(TUNES[name], random)
    band = sum(_seated(track, seat) for (seat, _), track in performance.tracks.items())
    band += np.array([_room_echo(channel, random) for channel in band])
    band -= band.mean(axis=1, keepdims=True)
    return band * gain(MUSIC_LOUDNESS - average_loudness(band))
