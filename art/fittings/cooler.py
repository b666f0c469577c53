"""The open-fronted cabinet that the fridge and the freezer are both made from."""

from typing import NamedTuple

from lib import palette, shapes
from lib.mesh import Mesh

from . import points

WIDTH, DEPTH = 1.6, 0.56
INNER_HALF_WIDTH = 0.72
BACK, FRONT = -0.22, 0.22
FACE = DEPTH / 2
BOARD_THICKNESS = 0.045
HEADROOM = 0.02
HEADER_HEIGHT = 0.26
KICK_HEIGHT = 0.06


class Cooler(NamedTuple):
    """The heights of its floors, from the bottom up, and its colours."""

    floors: tuple
    casing: str
    trim: str
    lining: str

    def ceiling(self, space):
        return self.floors[-1] + space.y + HEADROOM

    def badge_centre(self, space):
        return 0, self.ceiling(space) + HEADER_HEIGHT / 2, FACE + 0.003

    def build(self, space):
        ceiling = self.ceiling(space)
        height = ceiling + HEADER_HEIGHT
        columns = (INNER_HALF_WIDTH / 2, -INNER_HALF_WIDTH / 2)
        points.add_spaces(space, columns, self.floors, FRONT)
        points.add_shell((WIDTH, height, DEPTH), INNER_HALF_WIDTH, self.floors[0], ceiling, BACK)
        header = (0, ceiling + HEADER_HEIGHT / 2, 0), (WIDTH, HEADER_HEIGHT, DEPTH)
        return Mesh(
            shapes.box(*header, self.trim, 0.035),
            self._side(ceiling),
            self._side(ceiling).scale((-1, 1, 1)),
            self._back(ceiling),
            self._base(),
            *(self._board(floor) for floor in self.floors),
        )

    def _side(self, ceiling):
        top = ceiling + 0.04
        low, high = (INNER_HALF_WIDTH, 0, 0.015 - FACE), (WIDTH / 2 - 0.01, top, FACE - 0.015)
        cuts = (0, [floor - top / 2 for floor in self.floors[::2]], 0)
        side = shapes.box_between(low, high, self.casing, bevel=0.02, cuts=cuts, omit=("-y", "+y"))
        stripe = shapes.panel((high[0] + 0.002, top / 2, 0), (0.14, top), self.trim, turn=90)
        return side.add(stripe)

    def _back(self, ceiling):
        width = 2 * INNER_HALF_WIDTH
        back = shapes.panel((0, ceiling / 2, BACK - 0.02), (width, ceiling), "steel", turn=180)
        for low, high in zip(self.floors, (*self.floors[1:], ceiling)):
            centre = (0, (low + high) / 2, BACK)
            back.add(shapes.grid(centre, (width, high - low), self.lining, (3, 2), turn=(90, 0, 0)))
        return back

    def _base(self):
        width, top = 2 * INNER_HALF_WIDTH, self.floors[0] - BOARD_THICKNESS
        front = FRONT - 0.01
        base = Mesh(
            shapes.panel((0, top / 2, front), (width, top), self.casing),
            shapes.panel((0, KICK_HEIGHT / 2, front + 0.003), (width, KICK_HEIGHT), "charcoal"),
        )
        pitch = 0.05
        for row in range(int((top - KICK_HEIGHT - 0.04) / pitch)):
            y = KICK_HEIGHT + 0.04 + row * pitch
            for x in (-0.35, 0.35):
                base.add(shapes.panel((x, y, front + 0.003), (0.56, 0.02), "iron"))
        return base

    def _board(self, floor):
        def colour(_, centre):
            return self.trim if centre.z > FRONT - 0.001 else palette.mix("white", self.lining, 0.3)

        low = (-INNER_HALF_WIDTH, floor - BOARD_THICKNESS, BACK)
        high = (INNER_HALF_WIDTH, floor, FRONT)
        cuts = ([-0.5, 0.5], 0, 0)
        return shapes.box_between(low, high, colour, cuts=cuts, omit=("-x", "+x", "-z"))
