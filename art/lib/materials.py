"""The three kinds of surface: matte, glass and glow. All take their colour from the vertices."""

from typing import NamedTuple

import bpy

from . import palette

COLOUR_LAYER = "colour"
TEXTURE_NODE = "texture"


class Material(NamedTuple):
    """Each different material in a node costs one draw call."""

    name: str
    alpha: float = 1.0
    emission: tuple = (0, 0, 0)
    # The path of a PNG to embed. It multiplies the vertex colours, so every face needs `uvs`.
    texture: str = ""


MATTE = Material("matte")
GLASS = Material("glass", alpha=0.25)


def glow(colour="bulb", strength=1.0):
    """A surface that gives off `colour` (a name or "#RRGGBB"), on top of its lit vertex colour."""
    name = f"glow_{colour.lstrip('#').lower()}_{round(strength * 100)}"
    return Material(name, emission=tuple(palette.shade(colour, strength)))


def to_blender(material):
    """The Blender material for `material`, made on first use."""
    if material.name in bpy.data.materials:
        return bpy.data.materials[material.name]
    made = bpy.data.materials.new(material.name)
    made.use_nodes = True
    made.use_backface_culling = True
    made.blend_method = "BLEND" if material.alpha < 1 else "OPAQUE"
    surface = made.node_tree.nodes["Principled BSDF"].inputs
    surface["Roughness"].default_value = 0.8
    surface["Alpha"].default_value = material.alpha
    surface["Emission"].default_value = (*material.emission, 1)
    # The exporter writes the vertex colours whether or not the material reads them.
    if material.texture:
        source = made.node_tree.nodes.new("ShaderNodeTexImage")
        source.name = TEXTURE_NODE
        source.image = bpy.data.images.load(material.texture)
    else:
        source = made.node_tree.nodes.new("ShaderNodeVertexColor")
        source.layer_name = COLOUR_LAYER
    made.node_tree.links.new(source.outputs["Color"], surface["Base Color"])
    return made
