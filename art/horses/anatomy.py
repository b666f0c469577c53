"""The horse's proportions, as cross-sections of (x, y, z, half width, half depth)."""

from typing import NamedTuple

from mathutils import Vector

BARREL = [
    (0, 1.27, -0.85, 0.05, 0.07),
    (0, 1.26, -0.79, 0.17, 0.19),
    (0, 1.26, -0.62, 0.27, 0.28),
    (0, 1.24, -0.38, 0.275, 0.27),
    (0, 1.17, -0.10, 0.30, 0.30),
    (0, 1.16, 0.20, 0.29, 0.325),
    (0, 1.19, 0.45, 0.24, 0.34),
    (0, 1.19, 0.65, 0.21, 0.26),
    (0, 1.19, 0.76, 0.10, 0.13),
]
NECK = [
    (0, 1.25, 0.40, 0.18, 0.28),
    (0, 1.47, 0.63, 0.15, 0.265),
    (0, 1.71, 0.80, 0.11, 0.195),
    (0, 1.88, 0.95, 0.09, 0.14),
    (0, 1.96, 1.07, 0.07, 0.09),
]
HEAD = [
    (0, 2.00, 1.02, 0.05, 0.05),
    (0, 1.94, 1.09, 0.108, 0.128),
    (0, 1.83, 1.17, 0.122, 0.165),
    (0, 1.72, 1.29, 0.087, 0.114),
    (0, 1.61, 1.39, 0.073, 0.089),
    (0, 1.54, 1.45, 0.082, 0.094),
    (0, 1.49, 1.495, 0.048, 0.058),
]
FORELEG = [
    (0.13, 1.38, 0.45, 0.05, 0.10),
    (0.16, 1.10, 0.52, 0.108, 0.17),
    (0.155, 0.86, 0.50, 0.082, 0.108),
    (0.145, 0.63, 0.50, 0.053, 0.06),
    (0.14, 0.52, 0.51, 0.061, 0.066),
    (0.14, 0.42, 0.50, 0.043, 0.047),
    (0.14, 0.26, 0.50, 0.041, 0.046),
    (0.14, 0.17, 0.50, 0.056, 0.061),
    (0.14, 0.07, 0.525, 0.053, 0.058),
]
HIND_LEG = [
    (0.12, 1.42, -0.56, 0.07, 0.13),
    (0.16, 1.19, -0.56, 0.14, 0.26),
    (0.18, 0.96, -0.55, 0.11, 0.195),
    (0.17, 0.75, -0.66, 0.068, 0.10),
    (0.16, 0.59, -0.77, 0.058, 0.078),
    (0.16, 0.46, -0.77, 0.044, 0.052),
    (0.16, 0.26, -0.76, 0.042, 0.047),
    (0.16, 0.17, -0.755, 0.056, 0.061),
    (0.16, 0.07, -0.73, 0.053, 0.058),
]
# The soles stand this far off the ground, on their shoes.
SHOE_THICKNESS = 0.008
SIDES = {"left": -1, "right": 1}


class Leg(NamedTuple):
    name: str
    side: int
    is_front: bool

    @property
    def rows(self):
        return [(x * self.side, *rest) for x, *rest in (FORELEG if self.is_front else HIND_LEG)]

    @property
    def bones(self):
        return [f"{part}_{self.name}" for part in ("upper", "lower", "foot")]

    @property
    def joints(self):
        """The elbow or stifle, the knee or hock, and the fetlock."""
        top, middle, fetlock = (Vector(self.rows[row][:3]) for row in (2, 4, 7))
        top.y = 0.98
        return top, middle, fetlock

    @property
    def sole(self):
        x, _, z = self.rows[-1][:3]
        return Vector((x, SHOE_THICKNESS, z + 0.018))


LEGS = [
    Leg(f"{end}_{name}", side, end == "front")
    for end in ("front", "back")
    for name, side in SIDES.items()
]
