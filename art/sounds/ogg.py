"""Writes and reads Ogg Vorbis files through oggenc and oggdec. Channels are rows."""

import io
import subprocess
import wave

import numpy as np

from synthesis import RATE

FULL_SCALE = 32767
# The encoder would otherwise give each file a random serial number.
SERIAL = 1


def write(path, sound, quality):
    channels = np.atleast_2d(sound)
    pcm = np.round(np.clip(channels.T, -1, 1) * FULL_SCALE).astype("<i2")
    layout = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    encoding = [f"--quality={quality}", f"--serial={SERIAL}", f"--output={path}"]
    subprocess.run(["oggenc", "--quiet", *layout, *encoding, "-"], input=pcm.tobytes(), check=True)


def read(path):
    decoded = subprocess.check_output(["oggdec", "--quiet", "--output", "-", path])
    with wave.open(io.BytesIO(decoded)) as reader:
        pcm = np.frombuffer(reader.readframes(reader.getnframes()), "<i2")
        return pcm.reshape(-1, reader.getnchannels()).T / FULL_SCALE
