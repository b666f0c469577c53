"""One face of a wall, and the means to cover it and to hang things on it."""

from typing import NamedTuple

from lib import shapes
from lib.mesh import Mesh

from . import props
from .layout import FACING_EAST, FACING_NORTH, FACING_SOUTH


class Patch(NamedTuple):
    """A rectangle on a wall. `start` and `end` are world x or z, whichever the wall runs along."""

    start: float
    end: float
    bottom: float
    top: float

    @property
    def middle(self):
        return (self.start + self.end) / 2, (self.bottom + self.top) / 2

    @property
    def size(self):
        return self.end - self.start, self.top - self.bottom

    def holds(self, along, y):
        return self.start < along < self.end and self.bottom < y < self.top


def steps(start, end, step):
    """Evenly spaced stops about `step` apart, both ends included."""
    count = max(1, round((end - start) / step))
    return [start + (end - start) * index / count for index in range(count + 1)]


class Wall(NamedTuple):
    """`plane` is the wall's world z if it faces north or south, else its world x."""

    facing: float
    plane: float
    start: float
    end: float
    holes: tuple = ()

    @property
    def runs_along_x(self):
        return self.facing in (FACING_NORTH, FACING_SOUTH)

    def point(self, along, y, out=0.0):
        plane = self.plane + (out if self.facing in (FACING_NORTH, FACING_EAST) else -out)
        return (along, y, plane) if self.runs_along_x else (plane, y, along)

    def mount(self, mesh, along, y, out=0.0):
        """Hangs a copy of a mesh that faces +Z."""
        return mesh.copy().place(self.point(along, y, out), self.facing)

    def panel(self, patch, colour, out=0.0):
        return self.mount(shapes.panel((0, 0, 0), patch.size, colour), *patch.middle, out)

    def board(self, patch, depth, colour, bevel=0.0):
        box = shapes.box((0, 0, depth / 2), (*patch.size, depth), colour, bevel, omit=("-z",))
        return self.mount(box, *patch.middle)

    def frame(self, patch, width, depth, colour):
        """Boards round a patch, with a sill unless it reaches the floor."""
        start, end, bottom, top = patch
        left, right = start - width, end + width
        mesh = Mesh(
            self.board(Patch(left, start, bottom, top), depth, colour),
            self.board(Patch(end, right, bottom, top), depth, colour),
            self.board(Patch(left - 0.03, right + 0.03, top, top + width), depth + 0.02, colour),
        )
        if bottom > 0:
            sill = Patch(left - 0.03, right + 0.03, bottom - width * 0.7, bottom)
            mesh.add(self.board(sill, depth + 0.03, colour))
        return mesh

    def cells(self, levels, step):
        """Patches that tile the wall between `levels`, about `step` long, and spare its holes."""
        edges = {edge for hole in self.holes for edge in (hole.start, hole.end)}
        edges = sorted(edges | {self.start, self.end})
        stops = [stop for pair in zip(edges, edges[1:]) for stop in steps(*pair, step)[:-1]]
        stops.append(self.end)
        heights = {y for hole in self.holes for y in (hole.bottom, hole.top)}
        heights = {y for y in heights if levels[0] < y < levels[-1]} | set(levels)
        heights = sorted({round(y, 4) for y in heights})
        for start, end in zip(stops, stops[1:]):
            for bottom, top in zip(heights, heights[1:]):
                cell = Patch(start, end, bottom, top)
                if not any(hole.holds(*cell.middle) for hole in self.holes):
                    yield cell

    def hang_sign(self, site, key, patch, chunk=None, colour="green"):
        board = props.sign_board(*patch.size, colour, omit=("-z",))
        site.add(self.mount(board, *patch.middle, 0.03), chunk)
        width, height = patch.size
        site.text(key, self.point(*patch.middle, 0.09), (width * 0.92, height * 0.8), self.facing)
