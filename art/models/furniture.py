"""Every piece of furniture in the catalogue, sized round the shelf space of its storage."""

from importlib import import_module

from mathutils import Vector

from lib import game_data, occlusion, picture, scene

SPACES = game_data.read("layouts")["shelf_sizes"]
# A flat piece needs to be seen from higher up.
PICTURE_PITCHES = {"vehicle_spot": 38}

for piece in game_data.read("furniture")["furniture"]:
    scene.reset()
    design = import_module(f"fittings.{piece['model']}")
    scene.node("cupboard", design.build(Vector(SPACES[piece["storage"]])))
    occlusion.bake(reach=0.3, strength=0.5, rays=64, ground=0)
    scene.export(f"products/{piece['model']}")
    picture.render(f"products/{piece['picture']}", pitch=PICTURE_PITCHES.get(piece["model"], 14))
