"""The two tunes, written out: chords, melody, form and picking patterns.

Bars are divided by "|". A melody note is "name:beats", or just its name when it
lasts one beat; "-" is a rest.
"""

from dataclasses import dataclass
from typing import Callable

from instruments import banjo, guitar, harmonica, slide_guitar

# The bass's root and fifth, then five guitar strings from low to high.
CHORDS = {
    "G": ("G2 D2", "G2 D3 G3 B3 D4"),
    "G7": ("G2 D2", "G2 D3 G3 B3 F4"),
    "C": ("C2 G2", "C3 E3 G3 C4 E4"),
    "D": ("D2 A2", "D3 A2 A3 D4 F#4"),
    "D7": ("D2 A2", "D3 A2 A3 C4 F#4"),
    "Em": ("E2 B2", "E2 E3 G3 B3 E4"),
    "Am": ("A2 E2", "A2 E3 A3 C4 E4"),
    "A": ("A2 E2", "A2 E3 A3 C#4 E4"),
    "A7": ("A2 E2", "A2 E3 G3 C#4 E4"),
    "Bm": ("B2 F#2", "B2 F#3 B3 D4 F#4"),
    "E7": ("E2 B2", "E2 D3 G#3 B3 E4"),
}


@dataclass(frozen=True)
class Phrase:
    chords: str
    melody: str


@dataclass(frozen=True)
class Picking:
    """One bar of accompaniment. Each stroke is (beat, strings, force, beats it rings)."""

    instrument: Callable
    strokes: tuple


@dataclass(frozen=True)
class Section:
    phrase: Phrase
    lead: Callable
    pickings: tuple


@dataclass(frozen=True)
class Tune:
    tempo: float  # beats a minute
    beats_per_bar: int
    swing: float  # where in its beat an off-beat note falls; 0.5 is straight
    bass_beats: tuple
    brush_beats: tuple
    form: tuple


THUMB_AND_FINGERS = Picking(
    guitar,
    (
        (0, (0, 4), 0.9, 1.5),
        (1, (1,), 0.7, 1.5),
        (1.5, (3,), 0.65, 2),
        (2, (0,), 0.75, 1),
        (2.5, (4,), 0.65, 1.5),
        (3, (1,), 0.65, 1),
        (3.5, (2,), 0.55, 0.5),
    ),
)
BANJO_ROLL = Picking(
    banjo,
    (
        (0, (2,), 1, 1.5),
        (0.5, (3,), 0.6, 1.5),
        (1, (4,), 0.7, 1.5),
        (1.5, (2,), 0.9, 1.5),
        (2, (3,), 0.6, 1.5),
        (2.5, (4,), 0.7, 1),
        (3, (2,), 0.9, 1),
        (3.5, (4,), 0.6, 0.5),
    ),
)
WALTZ_STRUM = Picking(
    guitar,
    (
        (0, (0,), 1, 2.5),
        (1, (2, 3, 4), 0.55, 0.9),
        (2, (2, 3, 4), 0.45, 0.5),
        (2.5, (4, 3), 0.3, 0.45),
    ),
)
WALTZ_RIPPLE = Picking(
    banjo,
    ((0.5, (2,), 0.6, 1.5), (1, (3,), 0.7, 1.5), (1.5, (4,), 0.8, 1.5), (2.5, (3,), 0.6, 0.5)),
)

# "Open for Business": an easy shuffle in G.
SHUFFLE_INTRO = Phrase("G | C | G | D7", "-:4 | -:4 | -:4 | -:2 D4 F#4:0.5 A4:0.5")
SHUFFLE_VERSE = Phrase(
    "G | G | C | G | G | Em | A7 | D7",
    """B4 D5:0.5 B4:0.5 A4 G4 | D4 G4 B4:2 | C5 E5:0.5 C5:0.5 G4 A4 | B4:3 - |
       B4 D5:0.5 B4:0.5 A4 G4 | E4 G4 B4:1.5 G4:0.5 | A4 B4:0.5 C#5:0.5 E5 C#5 | D5:3 -""",
)
SHUFFLE_ANSWER = Phrase(
    "G | G7 | C | Am | G | D7 | G | G",
    """B4 D5:0.5 B4:0.5 A4 G4 | D4 G4 B4 D5 | E5:1.5 D5:0.5 C5 G4 | A4:2 -:1 C5 |
       B4 D5:0.5 B4:0.5 G4 B4 | A4:1.5 B4:0.5 A4 F#4 | G4:4 | -:4""",
)
SHUFFLE_BRIDGE = Phrase(
    "C | C | G | G | Em | A7 | D | D7",
    """E5:2 E5 D5 | C5 D5 E5:2 | D5:1.5 B4:0.5 G4 B4 | D5:3 - |
       E5:2 E5 D5 | C#5 B4 A4 C#5 | D5:2 A4 B4 | C5:1.5 B4:0.5 A4 -""",
)

# "Paddock Waltz": a slow turn in D.
WALTZ_VERSE = Phrase(
    "D | D | G | D | D | Bm | Em | A7",
    """F#4:1.5 G4:0.5 A4 | D5:2 A4 | B4:1.5 A4:0.5 G4 | A4:2 - |
       F#4:1.5 G4:0.5 A4 | B4 D5 F#5 | E5:1.5 D5:0.5 B4 | A4:2 -""",
)
WALTZ_ANSWER = Phrase(
    "D | D7 | G | Em | D | A7 | D | D",
    """F#4:1.5 G4:0.5 A4 | D5:2 C5 | B4:1.5 D5:0.5 G5 | E5:2 - |
       F#5:1.5 E5:0.5 D5 | E5 A4 C#5 | D5:3 | -:3""",
)
WALTZ_BRIDGE = Phrase(
    "G | G | D | D | Em | A7 | D | D7 | G | A | D | Bm | E7 | E7 | A | A7",
    """B4:2 D5 | G5:2 E5 | F#5:1.5 E5:0.5 D5 | A4:2 - |
       G4 B4 E5 | E5:1.5 D5:0.5 C#5 | D5 E5 F#5 | A4:2 - |
       B4:2 D5 | E5:2 C#5 | D5:1.5 E5:0.5 F#5 | D5:2 - |
       B4:1.5 C#5:0.5 D5 | E5 D5 B4 | C#5:3 | - A4 G4""",
)

TUNES = {
    "music_default": Tune(
        tempo=100,
        beats_per_bar=4,
        swing=0.6,
        bass_beats=(0, 2),
        brush_beats=(1, 3),
        form=(
            Section(SHUFFLE_INTRO, slide_guitar, (THUMB_AND_FINGERS, BANJO_ROLL)),
            Section(SHUFFLE_VERSE, slide_guitar, (THUMB_AND_FINGERS,)),
            Section(SHUFFLE_ANSWER, slide_guitar, (THUMB_AND_FINGERS,)),
            Section(SHUFFLE_BRIDGE, harmonica, (THUMB_AND_FINGERS, BANJO_ROLL)),
            Section(SHUFFLE_ANSWER, slide_guitar, (THUMB_AND_FINGERS, BANJO_ROLL)),
        ),
    ),
    "music_level1": Tune(
        tempo=108,
        beats_per_bar=3,
        swing=0.56,
        bass_beats=(0,),
        brush_beats=(1, 2),
        form=(
            Section(WALTZ_VERSE, harmonica, (WALTZ_STRUM,)),
            Section(WALTZ_ANSWER, harmonica, (WALTZ_STRUM,)),
            Section(WALTZ_BRIDGE, slide_guitar, (WALTZ_STRUM, WALTZ_RIPPLE)),
            Section(WALTZ_VERSE, guitar, (WALTZ_STRUM,)),
            Section(WALTZ_ANSWER, harmonica, (WALTZ_STRUM, WALTZ_RIPPLE)),
        ),
    ),
}
