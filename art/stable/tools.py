"""The hand tools. Each has its origin where it touches the horse."""

from lib import palette, shapes
from lib.mesh import Mesh

ORIGIN = (0, 0, 0)
# Where the hand holds the hammer, which is what it swings about.
HAMMER_GRIP = (-0.16, -0.135, 0.04)


def brush():
    """Bristles down, long along Z."""

    def tufts(point, centre):
        tuft = palette.shade("straw", 1.15 if int(centre.z * 75 + 20) % 2 else 0.8)
        return palette.mix(tuft, "wood", point.y * 14)

    bristles = shapes.lathe(ORIGIN, [(0, 0.052), (0.04, 0.042)], tufts, sides=18, smooth=False)
    back = shapes.lathe(ORIGIN, [(0.036, 0.05), (0.054, 0.052), (0.064, 0.04)], "wood_light", 14)
    arch = ((-0.053, 0.045), (-0.043, 0.076), (0, 0.092), (0.043, 0.076), (0.053, 0.045))
    strap = shapes.loft([(x, y, 0, 0.028, 0.005) for x, y in arch], "barn_red", 4, across=(0, 0, 1))
    return Mesh(bristles, back).scale((1, 1, 2)).add(strap)


def sponge():
    """Its working face down, long along Z, with pores and a few suds."""
    mesh = shapes.box((0, 0.033, 0), (0.115, 0.066, 0.175), "#FAD040", bevel=0.016)
    pores = ((-0.025, -0.05, 9), (0.02, -0.03, 6), (-0.012, 0, 7), (0.026, 0.012, 8))
    for x, z, millimetres in pores:
        radius = millimetres / 1000
        mesh.add(shapes.disc((x, 0.0665, z), radius, "#D09A20", 6, (-90, 0, 0)))
        for side in (-1, 1):
            at = (side * 0.058, 0.033 + x * 0.35, z + 0.02)
            mesh.add(shapes.disc(at, radius * 0.8, "#D09A20", 5, 90 * side))
    for x, z, radius in ((-0.02, 0.055, 0.02), (0.008, 0.066, 0.015), (-0.038, 0.034, 0.012)):
        mesh.add(shapes.ball((x, 0.068, z), radius, "#F2FAFF", sides=6, bands=3))
    return mesh


def flat_pincers():
    """Jaws at the origin, handles straight back along -Z."""
    jaw = [(0.002, 0), (0.02, -0.006), (0.025, -0.026), (0, -0.056), (-0.015, -0.1)]
    depths = (0.017, 0.017, 0.014, 0.009, 0.008)
    rows = [(x, 0, z, depth, 0.007) for (x, z), depth in zip(jaw, depths)]
    grip = [(-0.014, 0, -0.095), (-0.028, 0, -0.17), (-0.031, 0, -0.25)]
    half = Mesh(
        shapes.loft(rows, "#9AA4B0", sides=4, across=(0, 1, 0), smooth=False),
        shapes.loft([(*at, 0.01, 0.01) for at in grip], "barn_red", sides=6),
    )
    rivet = shapes.cylinder((0, -0.011, -0.056), 0.01, 0.022, "brass", sides=6)
    return Mesh(half, half.copy().place(turn=(0, 0, 180)), rivet)


def pincers():
    """The handles droop, or they would point straight at the close-up's camera."""
    return flat_pincers().place(turn=(-52, 0, 0))


def hammer():
    """Strikes along -Z. The close-up sees it from +Z, where -X is the right of the screen."""
    profile = [(0, 0.014), (0.004, 0.018), (0.02, 0.018), (0.026, 0.012)]
    rows = [(0, 0, 0.024, 0.019, 0.019), (0, 0, 0.058, 0.021, 0.021), (0, 0, 0.098, 0.016, 0.005)]
    shaft = [(0, 0.022, 0.04, 0.008, 0.009), (0, -0.16, 0.04, 0.009, 0.011)]
    grip = [(0, -0.15, 0.04, 0.012, 0.014), (0, -0.25, 0.04, 0.013, 0.015)]
    return Mesh(
        shapes.lathe(ORIGIN, profile, "steel", sides=8, turn=(90, 0, 0)),
        shapes.loft(rows, "#8892A0", sides=4, smooth=False),
        shapes.loft(shaft, "wood_light", sides=6),
        shapes.loft(grip, "green", sides=6),
    ).place(turn=(0, 0, -50))
