"""A quick picture of the model being made, lit roughly as the game lights it."""

from math import radians

import bpy

from . import materials, palette, scene, space

SUN = (0.45, 0.75, 0.5)
AMBIENT = 0.68
SUNLIGHT = 0.5


def render(path, eye, target, fov=50, size=(960, 540), samples=4):
    """Writes a PNG seen from `eye`, with a vertical `fov` in degrees.

    Back faces are culled and nothing casts a shadow, so all darkening is the baked occlusion.
    """
    shoot(path, make_camera(eye, target, fov), size, samples)


def shoot(path, camera, size, samples, sun=SUN, clear_ground=False):
    """Writes a PNG of what `camera` sees, and removes the camera."""
    stage = bpy.context.scene
    stage.camera = camera
    stage.render.film_transparent = clear_ground
    stage.world.node_tree.nodes["Background"].inputs["Color"].default_value = (
        *palette.linear("sky"),
        1,
    )
    stage.render.engine = "CYCLES"
    stage.cycles.samples = samples
    stage.cycles.use_denoising = False
    stage.cycles.max_bounces = 0
    stage.cycles.transparent_max_bounces = 64
    stage.view_settings.view_transform = "Standard"
    stage.render.resolution_x, stage.render.resolution_y = size
    stage.render.filepath = str(path)

    originals = list(bpy.data.materials)
    stand_ins = [_game_shading(each, sun) for each in originals]
    _swap_materials(dict(zip(originals, stand_ins)))
    bpy.ops.render.render(write_still=True)
    _swap_materials(dict(zip(stand_ins, originals)))
    bpy.data.batch_remove([stage.camera, *stand_ins])


def make_camera(eye, target, fov):
    camera = scene.link("preview_camera", bpy.data.cameras.new("preview_camera"))
    camera.data.sensor_fit = "VERTICAL"
    camera.data.angle_y = radians(fov)
    camera.data.clip_end = 2000
    camera.location = space.to_blender(eye)
    view = space.to_blender(target) - camera.location
    camera.rotation_euler = view.to_track_quat("-Z", "Y").to_euler()
    return camera


def _swap_materials(replacements):
    for data in bpy.data.meshes:
        for slot, material in enumerate(data.materials):
            data.materials[slot] = replacements[material]


def _game_shading(original, sun):
    """Lights a material by arithmetic alone, which renders fast and without noise."""
    material = original.copy()
    tree = material.node_tree
    surface = tree.nodes["Principled BSDF"].inputs

    def add(kind, *inputs, operation=None):
        node = tree.nodes.new(f"ShaderNode{kind}")
        if operation:
            node.operation = operation
        for socket, value in zip(node.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return node.outputs

    geometry = add("NewGeometry")
    colour = add("VertexColor")[0]
    colour.node.layer_name = materials.COLOUR_LAYER
    if materials.TEXTURE_NODE in tree.nodes:
        texel = tree.nodes[materials.TEXTURE_NODE].outputs["Color"]
        colour = add("VectorMath", colour, texel, operation="MULTIPLY")[0]
    sun = space.to_blender(sun).normalized()
    facing = add("VectorMath", geometry["Normal"], sun, operation="DOT_PRODUCT")["Value"]
    lit = add("Math", facing, -0.3, operation="MAXIMUM")[0]
    light = add("Math", lit, SUNLIGHT, AMBIENT, operation="MULTIPLY_ADD")[0]
    glow = surface["Emission"].default_value[:3]
    shaded = add("VectorMath", colour, light, glow, operation="MULTIPLY_ADD")[0]
    alpha = surface["Alpha"].default_value
    cover = add("Math", geometry["Backfacing"], -alpha, alpha, operation="MULTIPLY_ADD")[0]
    result = add("MixShader", cover, add("BsdfTransparent")[0], add("Emission", shaded)[0])[0]
    tree.links.new(result, tree.nodes["Material Output"].inputs["Surface"])
    return material
