"""The pictures of the services tab, each a small arrangement of models that are already made."""

import bmesh
import bpy
import numpy

from lib import materials, picture, scene, space

# Blender 3.4's importer still uses this alias, which NumPy has dropped.
numpy.bool = bool

# The cashier's picture is a bust, cut off at this height.
WAIST = 1.0


def place(model, at=space.ORIGIN, turn=space.NO_TURN, without=None):
    """Loads assets/models/MODEL.glb, less the node named `without` and all below it."""
    bpy.ops.import_scene.gltf(filepath=str(scene.MODELS_FOLDER / f"{model}.glb"))
    nodes = list(bpy.context.selected_objects)
    unwanted = [node for node in nodes if node.name.split(".")[0] == without]
    unwanted += [child for node in unwanted for child in node.children_recursive]
    placement = space.matrix_to_blender(space.placement(at, turn))
    for node in nodes:
        if node.parent is None:
            node.matrix_basis = placement @ node.matrix_basis
        if node.type == "MESH":
            node.data.color_attributes[0].name = materials.COLOUR_LAYER
    bpy.data.batch_remove(unwanted)


def shut_box(size, at, turn):
    place(f"boxes/box_{size}", at, turn, without="open")


def remove_boxes():
    place("bin")
    shut_box("large", (-0.28, 1.05, 0), (10, 15, 24))
    shut_box("medium", (0.36, 1.1, 0.05), (-12, -20, -28))


def move_boxes():
    shut_box("large", (-0.35, 0.19, 0), 4)
    shut_box("large", (0.36, 0.19, 0), -7)
    shut_box("large", (0.02, 0.58, 0), 12)


def cashier():
    place("person_cashier")
    for node in scene.mesh_nodes():
        body = bmesh.new()
        body.from_mesh(node.data)
        whole = [*body.verts, *body.edges, *body.faces]
        bmesh.ops.bisect_plane(
            body, geom=whole, plane_co=(0, 0, WAIST), plane_no=(0, 0, 1), clear_inner=True
        )
        body.to_mesh(node.data)


def workshop():
    place("job_pickup")
    for node in scene.mesh_nodes():
        tint_paintwork(node.data, (0.7, 0.09, 0.05))


def tint_paintwork(mesh, tint):
    colours = mesh.color_attributes[0].data
    for face in mesh.polygons:
        if mesh.materials[face.material_index].name.startswith("paint"):
            for corner in face.loop_indices:
                shade = colours[corner].color[0]
                colours[corner].color = (*(shade * channel for channel in tint), 1)


for subject, yaw, pitch in [
    (remove_boxes, 24, 18),
    (move_boxes, 28, 18),
    (cashier, 16, 4),
    (workshop, 34, 18),
]:
    scene.reset()
    subject()
    picture.render(f"services/{subject.__name__}", yaw, pitch, side=256)
