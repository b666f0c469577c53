"""The horse's skin: lofted limbs melted into one surface, thinned out, cut and unwrapped."""

from math import radians

import bmesh
import bpy

from lib import scene, shapes, space
from lib.mesh import Face, Mesh

from . import anatomy, markings

VOXEL = 0.014
TRIANGLES = 1740
# Colours live on the vertices, so even the flat flanks need some.
LONGEST_EDGE = 0.142
# An outline that passes within this share of an edge from a vertex takes the vertex with it.
SNAP = 0.15
FOLD_ANGLE = radians(80)
UNFOLDING_PASSES = 10
ISLAND_MARGIN = 0.009


def limb(rows):
    return shapes.loft(rows, "white", sides=16, steps=4)


def build():
    """An unpainted mesh with UVs. It works in the scene, so reset that afterwards."""
    parts = [anatomy.BARREL, anatomy.NECK, anatomy.HEAD, *(leg.rows for leg in anatomy.LEGS)]
    node = scene.node("clay", Mesh(*map(limb, parts)))
    bpy.context.view_layer.objects.active = node
    node.select_set(True)
    _modify(node, "REMESH", mode="VOXEL", voxel_size=VOXEL)
    _modify(node, "SMOOTH", factor=1, iterations=9)
    ratio = TRIANGLES / scene.triangle_count([node])
    _modify(node, "DECIMATE", ratio=ratio, use_collapse_triangulate=True)

    bpy.context.tool_settings.mesh_select_mode = (False, False, True)
    bpy.ops.object.mode_set(mode="EDIT")
    surface = bmesh.from_edit_mesh(node.data)
    _even_out(surface)
    for marking in markings.OUTLINED:
        _cut(surface, marking)
    _unfold(surface)
    bmesh.update_edit_mesh(node.data)
    _unwrap(node)
    bpy.ops.object.mode_set(mode="OBJECT")
    return _read(node.data)


def _modify(node, kind, **settings):
    modifier = node.modifiers.new(kind, kind)
    for name, value in settings.items():
        setattr(modifier, name, value)
    bpy.ops.object.modifier_apply(modifier=modifier.name)


def _even_out(surface):
    """Splits and turns the long, thin triangles that thinning leaves on the barrel."""

    def barrel_edges():
        return [edge for edge in surface.edges if all(end.co.z > 0.95 for end in edge.verts)]

    def turn_edges():
        flat = [edge for edge in barrel_edges() if edge.calc_face_angle(0) < radians(14)]
        bmesh.ops.beautify_fill(surface, faces=surface.faces, edges=flat)
        surface.normal_update()

    turn_edges()
    long = [edge for edge in barrel_edges() if edge.calc_length() > LONGEST_EDGE]
    bmesh.ops.subdivide_edges(surface, edges=long, cuts=1, smooth=0.5)
    bmesh.ops.triangulate(surface, faces=surface.faces)
    surface.normal_update()
    turn_edges()


def _cut(surface, marking):
    """Makes edges run along the marking's outline."""
    depth = {vertex: marking(space.to_game(vertex.co)) for vertex in surface.verts}

    def crossings():
        for edge in list(surface.edges):
            start, end = edge.verts
            if depth[start] * depth[end] < 0:
                yield edge, start, end, depth[start] / (depth[start] - depth[end])

    for _, start, end, share in crossings():
        if min(share, 1 - share) < SNAP:
            nearer = start if share < 0.5 else end
            nearer.co = start.co.lerp(end.co, share)
            depth[nearer] = 0
    for edge, start, _, share in crossings():
        depth[bmesh.utils.edge_split(edge, start, share)[1]] = 0
    bmesh.ops.connect_verts(surface, verts=[vertex for vertex in depth if depth[vertex] == 0])
    bmesh.ops.triangulate(surface, faces=surface.faces)
    surface.normal_update()


def _unfold(surface):
    """Relaxes the few slivers that lie folded over their neighbours and would show as dents."""
    for _ in range(UNFOLDING_PASSES):
        folds = [edge for edge in surface.edges if edge.calc_face_angle(0) > FOLD_ANGLE]
        corners = dict.fromkeys(end for edge in folds for end in edge.verts if end.co.z > 0.8)
        axes = {f"use_axis_{axis}": True for axis in "xyz"}
        bmesh.ops.smooth_vert(surface, verts=list(corners), factor=0.3, **axes)
        surface.normal_update()


def _unwrap(node):
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=radians(58), island_margin=ISLAND_MARGIN)
    # Projecting leaves a few faces on top of others; each becomes an island of its own.
    bpy.ops.uv.select_all(action="DESELECT")
    bpy.ops.uv.select_overlap()
    surface = bmesh.from_edit_mesh(node.data)
    layer = surface.loops.layers.uv.active
    overlapping = [face for face in surface.faces if all(at[layer].select for at in face.loops)]
    for index, face in enumerate(overlapping):
        for corner in face.loops:
            corner[layer].uv.x += 2 + index
    bpy.ops.uv.select_all(action="SELECT")
    bpy.ops.uv.pack_islands(margin=ISLAND_MARGIN)


def _read(data):
    mesh = Mesh()
    for vertex in data.vertices:
        mesh.add_point(space.to_game(vertex.co))
    layer = data.uv_layers.active.data
    for face in data.polygons:
        uvs = tuple(tuple(layer[corner].uv) for corner in face.loop_indices)
        mesh.faces.append(Face(tuple(face.vertices), smooth=True, uvs=uvs).flipped())
    return mesh
