"""The doorways and windows, which the inside and the outside of the store have to agree on."""

from .walls import Patch

DOORWAY = Patch(-1.1, 1.1, 0, 2.5)
SHOP_WINDOWS = (Patch(-5.7, -3.2, 0.75, 2.5), Patch(3.2, 5.7, 0.75, 2.5))
GYM_WINDOW = Patch(-9.7, -7.5, 1.25, 2.25)
WINDOWS = (*SHOP_WINDOWS, GYM_WINDOW)
GYM_DOORWAY = Patch(1.6, 4.6, 0, 2.35)
HATCH = Patch(7.4, 9.6, 0.75, 2.0)
