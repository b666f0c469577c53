"""Bakes ambient occlusion into vertex colours, by casting a fixed fan of rays from each vertex."""

from collections import defaultdict
from math import cos, pi, sin, sqrt

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from . import materials, scene

GOLDEN_ANGLE = pi * (3 - sqrt(5))
# Rays start this far off the surface and this far in from the vertex, clear of touching shapes.
LIFT = 0.002
INSET = 0.012
# A vertex buried in another shape stands for the crease where its face comes out, not for night.
BURIED_OCCLUSION = 0.5
GROUND_REACH = 1000


def bake(nodes=None, reach=0.4, strength=0.55, rays=32, ground=None, occluders=None):
    """Darkens the matte faces of `nodes` (all by default) by up to `strength`. Call it once each.

    Only what is within `reach` metres occludes: the matte faces of `occluders` (by default the
    nodes themselves) and, if `ground` gives its height, a floor.
    """
    bpy.context.view_layer.update()
    nodes = scene.mesh_nodes() if nodes is None else nodes
    tree = _build_tree(nodes if occluders is None else occluders, ground)
    fan = _hemisphere(rays)
    for node in nodes:
        node.data.calc_normals_split()
        colours = node.data.color_attributes[materials.COLOUR_LAYER].data
        for origin, normal, corners in _samples(node):
            light = 1 - strength * _occlusion(tree, origin, normal, fan, reach)
            for corner in corners:
                red, green, blue, alpha = colours[corner].color
                colours[corner].color = (red * light, green * light, blue * light, alpha)


def _matte_faces(node):
    is_matte = [each.name == materials.MATTE.name for each in node.data.materials]
    return [face for face in node.data.polygons if is_matte[face.material_index]]


def _build_tree(nodes, ground):
    points = []
    faces = []
    if ground is not None:
        corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        points += [(x * GROUND_REACH, y * GROUND_REACH, ground) for x, y in corners]
        faces.append([0, 1, 2, 3])
    for node in nodes:
        first = len(points)
        points += [node.matrix_world @ vertex.co for vertex in node.data.vertices]
        faces += [[first + index for index in face.vertices] for face in _matte_faces(node)]
    return BVHTree.FromPolygons(points, faces)


def _samples(node):
    """One sample for the corners that share a vertex and a normal, so that no seam shows."""
    data = node.data
    groups = defaultdict(list)
    for face in _matte_faces(node):
        for corner in face.loop_indices:
            loop = data.loops[corner]
            groups[loop.vertex_index, loop.normal.to_tuple(2)].append((corner, face.center))
    turn = node.matrix_world.to_3x3()
    for (vertex, _), members in groups.items():
        position = data.vertices[vertex].co
        normal = data.loops[members[0][0]].normal
        inward = sum(((centre - position).normalized() for _, centre in members), Vector())
        inward -= normal * inward.dot(normal)
        origin = position + inward * (INSET / len(members)) + normal * LIFT
        yield node.matrix_world @ origin, turn @ normal, [corner for corner, _ in members]


def _hemisphere(rays):
    """Directions round +Z, denser where light counts for more."""
    fan = []
    for ray in range(rays):
        spread = sqrt((ray + 0.5) / rays)
        angle = ray * GOLDEN_ANGLE
        fan.append(Vector((spread * cos(angle), spread * sin(angle), sqrt(1 - spread**2))))
    return fan


def _occlusion(tree, origin, normal, fan, reach):
    frame = normal.to_track_quat("Z", "Y").to_matrix()
    total = 0.0
    for ray in fan:
        direction = frame @ ray
        _, hit_normal, _, distance = tree.ray_cast(origin, direction, reach)
        if hit_normal is None:
            continue
        is_buried = hit_normal.dot(direction) > 0
        total += BURIED_OCCLUSION if is_buried else 1 - (distance / reach) ** 2
    return total / len(fan)
