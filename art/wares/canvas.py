"""Flat painting on one side of a package, in millimetres from its top left corner."""

from functools import lru_cache
from math import cos, sin, tau

import cairo
import gi
import numpy as np

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo

from lib import palette

FONT_SIZE = 128
OUTLINE = 3.5
BACKING_COATS = 4


def rgb(colour):
    """A palette name or "#RRGGBB" as sRGB channels."""
    code = palette.COLOURS.get(colour, colour)
    return [int(code[start : start + 2], 16) / 255 for start in (1, 3, 5)]


def lightness(colour):
    red, green, blue = rgb(colour)
    return 0.3 * red + 0.59 * green + 0.11 * blue


def ring_of(x, y, radius, count, phase=0.0):
    """Points evenly spaced round a circle, clockwise from the top; `phase` is in steps."""
    angles = [tau * (step + phase) / count for step in range(count)]
    return [(x + radius * sin(angle), y - radius * cos(angle)) for angle in angles]


class Canvas:
    def __init__(self, context, width, height):
        self._context = context
        self.width = width
        self.height = height
        self.centre = (width / 2, height / 2)
        self.shorter = min(width, height)

    def fill(self, colour):
        self._context.set_source_rgb(*rgb(colour))
        self._context.paint()

    def band(self, top, bottom, colour, alpha=1.0):
        """A stripe right across, between two shares of the height."""
        height = (bottom - top) * self.height
        self._context.rectangle(-self.width, top * self.height, 3 * self.width, height)
        self._fill(colour, alpha)

    def stripe(self, left, right, colour, alpha=1.0):
        """A stripe from top to bottom, between two shares of the width."""
        width = (right - left) * self.width
        self._context.rectangle(left * self.width, -self.height, width, 3 * self.height)
        self._fill(colour, alpha)

    def disc(self, x, y, radius, colour, alpha=1.0):
        self._context.arc(x, y, radius, 0, tau)
        self._fill(colour, alpha)

    def card(self, x, y, width, height, rounding, colour):
        """A rounded rectangle about its centre."""
        for quarter, (right, down) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
            corner = (x + right * (width / 2 - rounding), y + down * (height / 2 - rounding))
            self._context.arc(*corner, rounding, quarter * tau / 4, (quarter + 1) * tau / 4)
        self._fill(colour)

    def polygon(self, points, colour, alpha=1.0):
        self._trace(points)
        self._fill(colour, alpha)

    def line(self, points, thickness, colour, alpha=1.0):
        self._trace(points)
        self._context.set_line_width(thickness)
        self._context.set_line_cap(cairo.LINE_CAP_ROUND)
        self._context.set_source_rgba(*rgb(colour), alpha)
        self._context.stroke()

    def emoji(self, x, y, size, emoji):
        """Outlined, so that a pale picture shows on a pale ground."""
        picture = _lettering(emoji, "Noto Color Emoji")
        scale = size / max(picture.get_width(), picture.get_height())
        for offset in ring_of(0, 0, OUTLINE * scale, 12):
            self._stamp(picture, x + offset[0], y + offset[1], scale, "ink")
        # Some pictures are see-through, and would show the outline's ink.
        for _ in range(BACKING_COATS):
            self._stamp(picture, x, y, scale, "white")
        self._stamp(picture, x, y, scale)

    def word(self, x, y, width, height, text, colour):
        """As large as fits the box about (x, y)."""
        picture = _lettering(text, "Quicksand Bold")
        scale = min(width / picture.get_width(), height / picture.get_height())
        for offset in ring_of(0, 0, 2 * scale, 4):
            self._stamp(picture, x + offset[0], y + offset[1], scale, colour)

    def _trace(self, points):
        for point in points:
            self._context.line_to(*point)

    def _fill(self, colour, alpha=1.0):
        self._context.set_source_rgba(*rgb(colour), alpha)
        self._context.fill()

    def _stamp(self, picture, x, y, scale, colour=None):
        context = self._context
        corner = (-picture.get_width() / 2, -picture.get_height() / 2)
        context.save()
        context.translate(x, y)
        context.scale(scale, scale)
        if colour:
            context.set_source_rgb(*rgb(colour))
            context.mask_surface(picture, *corner)
        else:
            context.set_source_surface(picture, *corner)
            context.paint()
        context.restore()


@lru_cache(maxsize=None)
def _lettering(text, font):
    """The text as a picture, cropped to its ink."""
    width, height = FONT_SIZE * (len(text) + 1), FONT_SIZE * 2
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    layout = PangoCairo.create_layout(context)
    layout.set_font_description(Pango.FontDescription(f"{font} {FONT_SIZE}px"))
    layout.set_text(text, -1)
    if layout.get_unknown_glyphs_count():
        raise ValueError(f"{font} cannot draw {text}")
    PangoCairo.show_layout(context, layout)
    surface.flush()
    pixels = np.ndarray((height, width), np.uint32, surface.get_data())
    rows, columns = pixels.nonzero()
    ink = pixels[rows.min() : rows.max() + 1, columns.min() : columns.max() + 1].copy()
    return cairo.ImageSurface.create_for_data(ink, cairo.FORMAT_ARGB32, *ink.shape[::-1])
