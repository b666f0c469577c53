"""Trees, bushes, flowers and crops. Each stands on the origin; `random` varies its shape."""

from math import cos, pi, sin

from lib import palette, shapes
from lib.mesh import Mesh

from . import props

GREENS = (("#459440", "#7EC454"), ("#3C8A48", "#6ABA5C"), ("#5A9C3C", "#A0CE56"))
AUTUMN = ("#C97A28", "#F2BE48")
CABBAGE = ("#1F7A38", "#8FD050")
PETALS = ("#F0566A", "#FFD447", "white", "#F08AB8", "#9A7BE0", "#FF8A3C")
OPEN_ENDS = (False, False)


def foliage(centre, radius, tones, random, sides=7, bands=5):
    """A faceted ball of leaves, lighter towards its top."""
    mesh = shapes.ball((0, 0, 0), 1, "leaf", sides, bands, smooth=False)
    mesh.paint(lambda _, face: palette.mix(*tones, 0.5 + 0.5 * face.y))
    turn = random.uniform(-12, 12), random.uniform(0, 360), 0
    return mesh.place(turn=turn).scale((radius, radius * 0.92, radius)).place(centre)


def tree(random, tones=None, fruit=None):
    tones = tones or random.choice(GREENS)
    trunk = [(0, 0.36), (0.4, 0.24), (2.9, 0.17)]
    mesh = shapes.lathe((0, 0, 0), trunk, "#80532F", sides=5, caps=OPEN_ENDS)
    mesh.add(foliage((0, 4.1, 0), 1.75, tones, random, sides=8))
    for lobe in range(3):
        angle = lobe * 2 * pi / 3 + random.uniform(-0.3, 0.3)
        centre = 1.25 * cos(angle), random.uniform(3.0, 3.5), 1.25 * sin(angle)
        radius = random.uniform(1.0, 1.25)
        mesh.add(foliage(centre, radius, tones, random, sides=6, bands=4))
        for swing in (-0.6, 0.7) if fruit else ():
            x = centre[0] + radius * 0.88 * cos(angle + swing)
            z = centre[2] + radius * 0.88 * sin(angle + swing)
            mesh.add(shapes.ball((x, centre[1] + swing * 0.25, z), 0.14, fruit, sides=5, bands=3))
    return mesh


def poplar(random):
    crown = foliage((0, 0, 0), 1.15, random.choice(GREENS), random, sides=6)
    trunk = shapes.cylinder((0, 0, 0), 0.22, 1.8, "#80532F", sides=4, caps=OPEN_ENDS)
    return trunk.add(crown.scale((1, 3.1, 1)).place((0, 4.3, 0)))


def distant_tree(random):
    trunk = shapes.cylinder((0, 0, 0), 0.35, 2, "#80532F", sides=3, caps=OPEN_ENDS)
    return trunk.add(foliage((0, 3.2, 0), 2.3, random.choice(GREENS), random, sides=5, bands=4))


def bush(random, radius=0.7):
    tones = random.choice(GREENS)
    mesh = foliage((0, radius * 0.55, 0), radius, tones, random, sides=6, bands=4)
    mesh.add(foliage((radius * 0.85, radius * 0.35, 0), radius * 0.7, tones, random, 5, 3))
    return mesh.drop_faces(lambda centre, normal: centre.y < 0.05 and normal.y < 0)


def tuft(random, height=0.3, colour="#5E9E42"):
    """Three blades, each a thin leaning spike."""
    mesh = Mesh()
    for blade in range(3):
        tall = height * random.uniform(0.7, 1.2)
        spike = shapes.lathe((0, 0, 0), [(0, height * 0.16), (tall, 0)], colour, 3, caps=OPEN_ENDS)
        spike.paint(lambda point, _: palette.mix(colour, "#A9D468", point.y / tall))
        mesh.add(spike.place((0, -0.01, height * 0.12), (22, 0, 0)).place(turn=blade * 120))
    return mesh.place(turn=random.uniform(0, 120))


def blossom(colour, radius=0.075):
    """A five-sided flower head round the origin, with a golden eye."""
    profile = [(-radius * 0.7, 0), (0, radius), (radius * 0.35, 0)]
    mesh = shapes.lathe((0, 0, 0), profile, colour, sides=5, smooth=False)
    return mesh.paint(lambda point, _: "gold" if point.y > 0.001 else colour)


def flower_clump(random, radius=0.24):
    """A mound of leaves dotted with flowers of one colour."""
    profile = [(0, radius * 0.9), (radius * 0.65, radius * 0.85), (radius * 1.15, 0)]
    mesh = shapes.lathe((0, 0, 0), profile, "leaf", sides=5, smooth=False, caps=OPEN_ENDS)
    colour = random.choice(PETALS)
    for head in range(4):
        lean = random.uniform(38, 55) if head else 5
        flower = blossom(colour, radius * 0.36).place((0, radius * 1.02, 0))
        mesh.add(flower.place((0, radius * 0.22, 0), (lean, head * 120, 0)))
    return mesh.place(turn=random.uniform(0, 360))


def flower_box(random, length):
    """Its underside is at the origin."""
    mesh = shapes.box((0, 0.12, 0), (length, 0.24, 0.3), "green", 0.02)
    count = round(length / 0.4)
    for index in range(count):
        x = length * ((index + 0.5) / count - 0.5)
        mesh.add(flower_clump(random, 0.2).place((x, 0.22, 0)))
    return mesh


def flower_tub(random):
    profile = [(0, 0.27), (0.2, 0.32), (0.27, 0.335), (0.45, 0.36)]
    mesh = shapes.lathe((0, 0, 0), profile, "wood", sides=8, smooth=False, caps=(False, True))
    mesh.paint(lambda _, centre: "charcoal" if 0.2 < centre.y < 0.27 else "wood")
    return mesh.add(flower_clump(random, 0.36).place((0, 0.44, 0)))


def sunflower(random):
    height = random.uniform(1.4, 1.9)
    mesh = shapes.lathe((0, 0, 0), [(0, 0.05), (height - 0.05, 0.03)], "leaf_dark", 3, caps=OPEN_ENDS)
    reaches = [(k * pi / 7, 0.17 if k % 2 else 0.3) for k in range(14)]
    star = [(reach * cos(angle), reach * sin(angle), 0) for angle, reach in reaches]
    head = Mesh(
        shapes.polygon(star, "#FFCB2E"),
        shapes.disc((0, 0, 0.025), 0.13, "wood_dark", sides=6),
        shapes.disc((0, 0, -0.01), 0.22, "leaf", sides=5).flip(),
    )
    mesh.add(head.place((0, height - 0.08, 0.04), (-15, 0, 0)))
    for side in (-1, 1):
        y = height * (0.5 + 0.08 * side)
        leaf = [(0, y, 0), (side * 0.25, y - 0.06, 0.08), (side * 0.42, y + 0.2, 0)]
        mesh.add(props.two_sided(shapes.polygon(leaf, "leaf")))
    return mesh


def cabbage(random):
    head = foliage((0, 0.14, 0), random.uniform(0.28, 0.36), CABBAGE, random, sides=6, bands=4)
    return head.drop_faces(lambda centre, _: centre.y < 0)


def crop_row(random, length, tones, height):
    """A lumpy ridge of leaves along Z."""
    count = round(length / 2)
    rows = []
    for index in range(count + 1):
        size = height * (1 if index % 2 else 0.78) * random.uniform(0.9, 1.1)
        size *= 0.1 if index in (0, count) else 1
        rows.append((0, 0, length * (index / count - 0.5), size * 0.85, size * 1.2))
    mesh = shapes.loft(rows, "leaf", sides=6, smooth=False, caps=OPEN_ENDS)
    mesh.drop_faces(lambda centre, _: centre.y < -0.001)
    return mesh.paint(lambda point, _: palette.mix(*tones, max(0, point.y) / height))
