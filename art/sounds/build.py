"""Synthesises the game's sounds into assets/sounds, the same bytes on every run.

    /usr/bin/python3 art/sounds/build.py [CLIP ...]

With no names it builds every clip. Each file is decoded again and measured, and
a fault fails the run. Needs python3-numpy, python3-scipy and vorbis-tools.
"""

import sys
from pathlib import Path

import ogg
from effects import EFFECTS, render_effect
from inspection import describe, effect_faults, loop_faults
from music import render_music
from tunes import TUNES

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
EFFECT_QUALITY = 6
MUSIC_QUALITY = 3


def build(name):
    """Writes one clip and returns what is wrong with it."""
    if name in TUNES:
        render, quality, find_faults = render_music, MUSIC_QUALITY, loop_faults
    else:
        render, quality, find_faults = render_effect, EFFECT_QUALITY, effect_faults
    path = OUTPUT / f"{name}.ogg"
    ogg.write(path, render(name), quality)
    decoded = ogg.read(path)
    print(f"{name:26}{describe(decoded)}{path.stat().st_size / 1000:7.0f} kB")
    return [f"{name}: {fault}" for fault in find_faults(decoded)]


def main(names):
    known = [*EFFECTS, *TUNES]
    unknown = [name for name in names if name not in known]
    if unknown:
        sys.exit(f"no such clip: {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    faults = [fault for name in names or known for fault in build(name)]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main(sys.argv[1:])
