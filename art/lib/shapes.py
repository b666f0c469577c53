"""Shapes to build models from. Each returns a painted `Mesh`; `colour` is as for `Mesh.paint`."""

from itertools import product
from math import cos, pi, sin

from mathutils import Vector, geometry

from .mesh import Mesh
from .space import NO_TURN

# Where a lathe's profile bends by more than this, the edge is shaded sharp.
CREASE_ANGLE = pi * 50 / 180
SIDE_NAMES = ("-x", "+x", "-y", "+y", "-z", "+z")


def box(centre, size, colour, bevel=0.0, cuts=(0, 0, 0), turn=NO_TURN, omit=()):
    """A box of 12 triangles, or 44 with a bevel.

    `cuts` gives baked occlusion more vertices: for each axis a number of even cuts, or a list
    of offsets from the centre. `omit` names hidden sides to leave out, with their bevels, such
    as ("-y", "-z").
    """
    halves = [length / 2 for length in size]
    bevel = min(bevel, 0.9 * min(halves))
    # The faces run right up to an open side, or a slit would show where its bevel was.
    insets = [0 if name in omit else bevel for name in SIDE_NAMES]
    spans = [
        _box_spans(low - half, half - high, cut)
        for half, low, high, cut in zip(halves, insets[::2], insets[1::2], cuts)
    ]
    mesh = Mesh()
    indices = {}
    # Each axis is a low side, some inner spans and a high side. A cell that lies on one side
    # is a piece of a face, on two a bevelled edge, and on three a bevelled corner.
    for cell in product(*spans):
        sides = [(axis, sign) for axis, (sign, _) in enumerate(cell) if sign]
        if not sides or (len(sides) > 1 and not bevel):
            continue
        if any(SIDE_NAMES[2 * axis + (sign > 0)] in omit for axis, sign in sides):
            continue
        points = []
        for axis, sign in sides:
            for inner in product(*(stops for _, stops in cell)):
                points.append(inner[:axis] + (sign * halves[axis],) + inner[axis + 1 :])
        if len(points) == 4:
            points[2], points[3] = points[3], points[2]
        if geometry.normal(points).dot(Vector([sign for sign, _ in cell])) < 0:
            points.reverse()
        for point in points:
            if point not in indices:
                indices[point] = mesh.add_point(point)
        mesh.add_face(indices[point] for point in points)
    return mesh.place(centre, turn).paint(colour)


def _box_spans(low, high, cuts):
    if isinstance(cuts, int):
        cuts = [low + (high - low) * (cut + 1) / (cuts + 1) for cut in range(cuts)]
    stops = [low, *sorted(cuts), high]
    return [(-1, (low,)), *((0, pair) for pair in zip(stops, stops[1:])), (1, (high,))]


def box_between(low, high, colour, **options):
    """A `box` given by two opposite corners."""
    size = [abs(end - start) for start, end in zip(low, high)]
    return box((Vector(low) + Vector(high)) / 2, size, colour, **options)


def lathe(base, profile, colour, sides=10, smooth=True, turn=NO_TURN, caps=(True, True)):
    """Spins `profile`, (height, radius) rows from the bottom up, round the Y axis at `base`.

    A radius of 0 is a tip. `caps` says whether the first and the last ring are closed. A flat
    side faces +Z.
    """
    mesh = Mesh()

    def ring(height, radius):
        if radius == 0:
            return [mesh.add_point((0, height, 0))] * sides
        return [mesh.add_point((radius * x, height, radius * z)) for x, z in _circle(sides)]

    rows = [Vector(row) for row in profile]
    first = lower = ring(*rows[0])
    for index in range(1, len(rows)):
        if index > 1:
            bend = (rows[index] - rows[index - 1]).angle(rows[index - 1] - rows[index - 2])
            if smooth and bend > CREASE_ANGLE:
                lower = ring(*rows[index - 1])
        upper = ring(*rows[index])
        bridge(mesh, lower, upper, smooth)
        lower = upper
    _cap(mesh, first, lower, caps)
    return mesh.place(base, turn).paint(colour)


def cylinder(base, radius, height, colour, top_radius=None, **options):
    """A cylinder or cone that stands on `base`; the options are those of `lathe`."""
    top = radius if top_radius is None else top_radius
    return lathe(base, [(0, radius), (height, top)], colour, **options)


def ball(centre, radius, colour, sides=8, bands=5, smooth=True, turn=NO_TURN):
    """A sphere, or an ellipsoid when `radius` is (x, y, z)."""
    angles = [pi * band / bands for band in range(1, bands)]
    mesh = Mesh()
    rings = [[mesh.add_point((0, -1, 0))] * sides]
    for angle in angles:
        points = [(sin(angle) * x, -cos(angle), sin(angle) * z) for x, z in _circle(sides)]
        rings.append([mesh.add_point(point) for point in points])
    rings.append([mesh.add_point((0, 1, 0))] * sides)
    for lower, upper in zip(rings, rings[1:]):
        bridge(mesh, lower, upper, smooth)
    return mesh.scale(radius).place(centre, turn).paint(colour)


def loft(rows, colour, sides=8, steps=1, across=(1, 0, 0), smooth=True, caps=(True, True)):
    """A tube through rows of (x, y, z, half_width, half_depth).

    The width lies along `across`, which the path must never follow. With `steps` above 1 the
    path curves between the rows.
    """
    rows = _spline([Vector(row) for row in rows], steps)
    centres = [Vector(row[:3]) for row in rows]
    mesh = Mesh()
    rings = []
    for index, (centre, row) in enumerate(zip(centres, rows)):
        along = centres[min(index + 1, len(rows) - 1)] - centres[max(index - 1, 0)]
        depth = Vector(across).cross(along).normalized()
        width = along.cross(depth).normalized()
        points = [centre + width * row[3] * x + depth * row[4] * z for x, z in _circle(sides)]
        rings.append([mesh.add_point(point) for point in points])
    for lower, upper in zip(rings, rings[1:]):
        bridge(mesh, lower, upper, smooth)
    _cap(mesh, rings[0], rings[-1], caps)
    return mesh.paint(colour)


def prism(centre, outline, depth, colour, turn=NO_TURN):
    """An outline of (x, y) points, in either order, given `depth` along Z: a gable, a bracket."""
    if geometry.normal([(x, y, 0) for x, y in outline]).z < 0:
        outline = outline[::-1]
    mesh = Mesh()
    back = [mesh.add_point((x, y, -depth / 2)) for x, y in outline]
    front = [mesh.add_point((x, y, depth / 2)) for x, y in outline]
    bridge(mesh, back, front, smooth=False)
    _cap(mesh, back, front, (True, True))
    return mesh.place(centre, turn).paint(colour)


def grid(centre, size, colour, cells=(1, 1), height=None, smooth=False, turn=NO_TURN):
    """A sheet of `size` (x, z) that faces up; `height(x, z)` of the placed points lifts it.

    Turned by (90, 0, 0) it faces +Z.
    """
    columns, rows = cells
    mesh = Mesh()
    for column, row in product(range(columns + 1), range(rows + 1)):
        mesh.add_point((size[0] * (column / columns - 0.5), 0, size[1] * (row / rows - 0.5)))
    for column, row in product(range(columns), range(rows)):
        first = column * (rows + 1) + row
        mesh.add_face((first, first + 1, first + rows + 2, first + rows + 1), smooth)
    mesh.place(centre, turn)
    if height:
        mesh.warp(lambda point: (point.x, point.y + height(point.x, point.z), point.z))
    return mesh.paint(colour)


def polygon(points, colour):
    """One flat face, seen from the side where its points run clockwise."""
    mesh = Mesh()
    mesh.add_face([mesh.add_point(point) for point in points])
    return mesh.paint(colour)


def panel(centre, size, colour, turn=NO_TURN):
    """A rectangle of `size` (x, y) that faces +Z: a label, a pane, a screen."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    points = [(x * size[0] / 2, y * size[1] / 2, 0) for x, y in corners]
    return polygon(points, colour).place(centre, turn)


def disc(centre, radius, colour, sides=8, turn=NO_TURN):
    """A circle that faces +Z, or an ellipse when `radius` is (x, y)."""
    width, height = (radius, radius) if isinstance(radius, (int, float)) else radius
    points = [(width * x, -height * y, 0) for x, y in _circle(sides)]
    return polygon(points, colour).place(centre, turn)


def _circle(sides):
    angles = [2 * pi * (side + 0.5) / sides for side in range(sides)]
    return [(sin(angle), cos(angle)) for angle in angles]


def bridge(mesh, lower, upper, smooth):
    """Skins the gap between two rings of point indices."""
    for side in range(len(lower)):
        corners = (lower[side - 1], lower[side], upper[side], upper[side - 1])
        # A tip repeats one point, which leaves a triangle.
        mesh.add_face(dict.fromkeys(corners), smooth)


def _cap(mesh, first, last, caps):
    for ring, wanted in zip((first[::-1], last), caps):
        if wanted and len(set(ring)) > 2:
            mesh.add_face(ring)


def _spline(rows, steps):
    """Catmull-Rom interpolation, with `steps` pieces between two rows."""
    padded = [rows[0], *rows, rows[-1]]
    result = []
    for index in range(len(rows) - 1):
        before, start, end, after = padded[index : index + 4]
        slope = end - before
        curve = 2 * before - 5 * start + 4 * end - after
        twist = 3 * start - before - 3 * end + after
        for step in range(steps):
            t = step / steps
            result.append(start + 0.5 * (slope * t + curve * t**2 + twist * t**3))
    return [*result, rows[-1]]
