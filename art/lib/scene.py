"""The model being made: its nodes, and their export to assets/models/."""

import inspect
import json
import struct
from math import pi
from pathlib import Path

import bpy
from io_scene_gltf2.blender.exp import gltf2_blender_gather_primitives_extract as gltf_extract

from . import materials, space

MODELS_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "models"
FLAGS = {"trigger", "night_only", "room", "opening", "shadow"}
JSON_LENGTH_OFFSET = 12
JSON_OFFSET = 20


def reset():
    """Starts an empty model."""
    data = bpy.data
    for blocks in (data.objects, data.meshes, data.armatures, data.actions, data.materials):
        data.batch_remove(list(blocks))


def node(name, mesh=None, at=space.ORIGIN, turn=space.NO_TURN, parent=None, **extras):
    """Adds a node: a drawn `Mesh`, or an empty one to group others under.

    `at` and `turn` are relative to the parent, and the mesh is relative to the node. Extras,
    such as shadow=False or layer="floor", reach the game as they are; None leaves one out.
    """
    made = link(name, None if mesh is None else _to_blender_mesh(name, mesh))
    made.parent = parent
    made.matrix_basis = space.matrix_to_blender(space.placement(at, turn))
    for key, value in extras.items():
        if value is not None:
            made[key] = value
    if mesh is not None:
        _copy_weights(mesh, made)
    return made


def link(name, data):
    """Puts a Blender object into the model."""
    if name in bpy.data.objects:
        raise ValueError(f"the model already has a node named {name}")
    made = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(made)
    return made


def coarse_copy(node, ratio, far_from):
    """Adds NODE_far: the node's mesh thinned to `ratio` of its triangles, which the game draws
    in its place from `far_from` metres on. Colours, UVs and bone weights carry over, and it
    follows the same bones."""
    copy = node.copy()
    copy.data = node.data.copy()
    copy.name = copy.data.name = f"{node.name}_far"
    bpy.context.scene.collection.objects.link(copy)
    kept = [(each.name, each.type, getattr(each, "object", None)) for each in copy.modifiers]
    copy.modifiers.clear()
    bpy.context.view_layer.objects.active = copy
    thinning = copy.modifiers.new("thin", "DECIMATE")
    thinning.ratio = ratio
    thinning.use_collapse_triangulate = True
    bpy.ops.object.modifier_apply(modifier=thinning.name)
    # Only the skin's armature comes after thinning.
    for name, kind, target in kept:
        copy.modifiers.new(name, kind).object = target
    copy["coarse_of"] = node.name
    copy["coarse_from"] = far_from
    return copy


def mesh_nodes():
    return [each for each in bpy.context.scene.objects if each.type == "MESH"]


def triangle_count(nodes=None):
    """Of the given mesh nodes, or of the whole model."""
    nodes = mesh_nodes() if nodes is None else nodes
    return sum(len(face.vertices) - 2 for each in nodes for face in each.data.polygons)


def export(name):
    """Writes assets/models/NAME.glb. On one thread, every run gives the same bytes."""
    path = MODELS_FOLDER / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(path), export_extras=True)
    _restore_flags(path)
    print(f"{path.name}: {triangle_count()} triangles")


def _to_blender_mesh(name, mesh):
    # Changing hands mirrors the mesh, so each face's corners have to run the other way.
    faces = [face.flipped() for face in mesh.faces]
    points = [space.to_blender(point) for point in mesh.points]
    data = bpy.data.meshes.new(name)
    data.from_pydata(points, [], [face.corners for face in faces])

    used = list(dict.fromkeys(face.material for face in faces))
    for material in used:
        data.materials.append(materials.to_blender(material))
    data.polygons.foreach_set("material_index", [used.index(face.material) for face in faces])
    data.polygons.foreach_set("use_smooth", [face.smooth for face in faces])
    # Keeps flat faces from bending the normals of their smooth neighbours.
    data.use_auto_smooth = True
    data.auto_smooth_angle = pi

    layer = data.color_attributes.new(materials.COLOUR_LAYER, "FLOAT_COLOR", "CORNER")
    channels = [value for face in faces for colour in face.colours for value in (*colour, 1)]
    layer.data.foreach_set("color", channels)
    data.color_attributes.active_color = layer
    data.color_attributes.render_color_index = 0

    if any(face.uvs for face in faces):
        uvs = [uv for face in faces for uv in face.uvs or [(0, 0)] * len(face.corners)]
        data.uv_layers.new().data.foreach_set("uv", [value for uv in uvs for value in uv])
    return data


def _copy_weights(mesh, target):
    groups = target.vertex_groups
    for index, weights in enumerate(mesh.weights):
        for bone, weight in weights.items():
            if weight > 0:
                group = groups.get(bone) or groups.new(name=bone)
                group.add([index], weight, "REPLACE")


def _restore_flags(path):
    """Blender 3.4 keeps a True or False property as a number; the game reads JSON booleans."""
    data = path.read_bytes()
    (length,) = struct.unpack_from("<I", data, JSON_LENGTH_OFFSET)
    document = json.loads(data[JSON_OFFSET : JSON_OFFSET + length])
    for each in document["nodes"]:
        extras = each.get("extras", {})
        for flag in FLAGS & extras.keys():
            extras[flag] = bool(extras[flag])
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    buffers = data[JSON_OFFSET + length :]
    total = JSON_OFFSET + len(text) + len(buffers)
    header = struct.pack("<4sIII4s", b"glTF", 2, total, len(text), b"JSON")
    path.write_bytes(header + text + buffers)


def _fix_exporter():
    """Blender 3.4 looks per-corner colours up by vertex, which scrambles them."""
    intro = (
        '== "CORNER":\n            colors = colors.reshape(-1, 4)\n            data_dots = colors'
    )
    faulty = intro + "[self.dots['vertex_index']]"
    source = inspect.getsource(gltf_extract)
    if faulty in source:
        exec(source.replace(faulty, intro), gltf_extract.__dict__)


_fix_exporter()
