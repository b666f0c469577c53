"""Paints the gold coin and the blue gem that stand beside prices, into assets/textures/.

Shapes are masks over a square from -1 to 1, y upwards, painted large and then averaged down.
"""

import struct
import zlib
from pathlib import Path

import numpy as np

SIDE = 128
OVERSAMPLING = 4
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "textures"

_steps = (np.arange(SIDE * OVERSAMPLING) + 0.5) / (SIDE * OVERSAMPLING) * 2 - 1
X, Y = np.meshgrid(_steps, -_steps)


def rgba(colour):
    return np.array([colour >> 16, colour >> 8 & 0xFF, colour & 0xFF, 255]) / 255


def paint(picture, mask, top, bottom=None):
    """Fills the mask with one colour, or with a blend from the top left to the bottom right."""
    share = np.clip(0.5 + 0.25 * X - 0.55 * Y, 0, 1)[mask][:, None]
    picture[mask] = rgba(top) * (1 - share) + rgba(top if bottom is None else bottom) * share


def disc(radius, y=0.0):
    return np.hypot(X, Y - y) <= radius


def polygon(corners, grow=0.0):
    """Any simple polygon; growing it rounds its corners."""
    inside = np.zeros(X.shape, bool)
    near = np.zeros(X.shape, bool)
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        dx, dy = bx - ax, by - ay
        if dy:
            inside ^= ((ay > Y) != (by > Y)) & (X < ax + (Y - ay) * dx / dy)
        along = np.clip(((X - ax) * dx + (Y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        near |= np.hypot(X - ax - along * dx, Y - ay - along * dy) <= grow
    return inside | near


def star(radius, y):
    angles = np.arange(10) * np.pi / 5
    radii = np.tile([radius, radius * 0.48], 5)
    return polygon(list(zip(radii * np.sin(angles), y + radii * np.cos(angles))), grow=0.04)


def glint(x, y, radius):
    return np.abs(X - x) ** 0.6 + np.abs(Y - y) ** 0.6 <= radius**0.6


def coin(picture):
    paint(picture, disc(0.92, -0.05) | disc(0.92, 0.05), 0x8A5410)
    paint(picture, disc(0.84, -0.05), 0xC77F14)
    paint(picture, disc(0.84, 0.05), 0xFFEB96, 0xF2B632)
    paint(picture, disc(0.66, 0.05), 0xC9861A)
    paint(picture, disc(0.66, 0.05) & disc(0.64, 0.0), 0xF2B632, 0xE8A020)
    paint(picture, star(0.43, -0.05), 0xC9861A)
    paint(picture, star(0.43, 0.01), 0xFFF6C8, 0xFFD95A)
    paint(picture, glint(-0.5, 0.58, 0.26), 0xFFFFFF)


def gem(picture):
    table = [(x, 0.72) for x in (-0.5, 0.0, 0.5)]
    girdle = [(x, 0.24) for x in (-0.88, -0.33, 0.33, 0.88)]
    tip = (0.0, -0.82)
    paint(picture, polygon([*table, girdle[3], tip, girdle[0]], grow=0.09), 0x1A4C9C, 0x12337A)
    facets = [
        ([girdle[0], table[0], girdle[1]], 0x8FE0FF, 0x5CC4FA),
        ([table[0], table[1], girdle[1]], 0xE0F8FF, 0xA8E8FF),
        ([girdle[1], table[1], girdle[2]], 0x7AD6FF, 0x4DBAF7),
        ([table[1], table[2], girdle[2]], 0xBDEEFF, 0x7AD0FC),
        ([girdle[2], table[2], girdle[3]], 0x4AB0F5, 0x2F8FE8),
        ([girdle[0], girdle[1], tip], 0x3FA9F5, 0x2A84E3),
        ([girdle[1], girdle[2], tip], 0xA5E6FF, 0x35A2F2),
        ([girdle[2], girdle[3], tip], 0x2A82E2, 0x1B5CC4),
    ]
    for corners, top, bottom in facets:
        paint(picture, polygon(corners, grow=0.004), top, bottom)
    paint(picture, glint(-0.42, 0.42, 0.32), 0xFFFFFF)


def write_png(path, picture):
    small = picture.reshape(SIDE, OVERSAMPLING, SIDE, OVERSAMPLING, 4).mean(axis=(1, 3))
    # Averaging with clear pixels premultiplied the colours, and PNG wants them straight.
    small[..., :3] /= np.maximum(small[..., 3:], 1e-6)
    rows = b"".join(b"\0" + row.tobytes() for row in np.round(small * 255).astype(np.uint8))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIDE, SIDE, 8, 6, 0, 0, 0)
    body = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + body)


def main():
    OUTPUT.mkdir(exist_ok=True)
    for subject in (coin, gem):
        picture = np.zeros((*X.shape, 4))
        subject(picture)
        write_png(OUTPUT / f"{subject.__name__}.png", picture)


if __name__ == "__main__":
    main()
