"""The mask of the coat's texels that a player who walks round the horse can get at."""

from itertools import product

import bpy
import numpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from lib.picture import TEXTURES_FOLDER

SIZE = 512
EYE_HEIGHT = 1.6
EYES = [Vector((x, EYE_HEIGHT, z)) for x, z in product((-0.9, 0.9), (-1.2, -0.6, 0, 0.6, 1.2))]
EYES += [Vector((x, EYE_HEIGHT, z)) for x, z in product((-0.4, 0.4), (-1.5, 1.7))]
REACH = 1.7
# The cosine of the most glancing view that still lets the player aim at a face.
LEAST_FACING = 0.3


def write(skin, horse):
    """`horse` is all that can hide the `skin`. Fails if two faces share a texel."""
    tree = BVHTree.FromPolygons(horse.points, [face.corners for face in horse.faces])
    cover = numpy.zeros((SIZE, SIZE), int)
    pixels = numpy.zeros((SIZE, SIZE, 4), "float32")
    pixels[..., 3] = 1
    for face in skin.faces:
        texels = _texels(face.uvs)
        cover[texels] += 1
        pixels[(*texels, 0)] = _is_reachable(tree, skin.centre(face), skin.normal(face))
    if cover.max() > 1:
        raise ValueError(f"the coat's UVs overlap on {(cover > 1).sum()} texels")
    print(f"coat_area.png: {int(pixels[..., 0].sum())} of {cover.sum()} coat texels are in reach")

    image = bpy.data.images.new("coat_area", SIZE, SIZE)
    image.pixels.foreach_set(pixels.ravel())
    image.filepath_raw = str(TEXTURES_FOLDER / "horses" / "coat_area.png")
    image.file_format = "PNG"
    image.save()


def _is_reachable(tree, point, normal):
    for eye in EYES:
        view = eye - point
        if view.length < REACH and normal.dot(view.normalized()) > LEAST_FACING:
            if tree.ray_cast(point + normal * 0.002, view.normalized(), view.length)[0] is None:
                return True
    return False


def _texels(uvs):
    """The rows and columns of the texels whose centres lie inside a triangle."""
    corners = numpy.array(uvs) * SIZE - 0.5
    low = numpy.floor(corners.min(axis=0)).astype(int).clip(0)
    high = numpy.ceil(corners.max(axis=0)).astype(int).clip(max=SIZE - 1)
    rows, columns = numpy.mgrid[low[1] : high[1] + 1, low[0] : high[0] + 1]
    sides = numpy.array(
        [
            (end[0] - start[0]) * (rows - start[1]) - (end[1] - start[1]) * (columns - start[0])
            for start, end in zip(corners, numpy.roll(corners, 1, axis=0))
        ]
    )
    inside = (sides > 0).all(axis=0) | (sides < 0).all(axis=0)
    return rows[inside], columns[inside]
