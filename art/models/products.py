"""A model and a shop picture for every product in the catalogue."""

import tempfile
from pathlib import Path

from lib import materials, occlusion, picture, scene
from lib.space import smoothstep
from wares import boxes, catalogue, soft_goods, vehicles, vessels, wheels
from wares.sheet import Sheet

PACKAGES = {
    "battery": boxes.battery,
    "bottle": vessels.bottle,
    "bucket": vessels.bucket,
    "can": vessels.can,
    "carton": boxes.carton,
    "coil": soft_goods.coil,
    "gable": boxes.gable,
    "jar": vessels.jar,
    "jug": vessels.jug,
    "loaf": soft_goods.loaf,
    "pack": boxes.pack,
    "pouch": soft_goods.pouch,
    "round": soft_goods.cheese,
    "sack": soft_goods.sack,
    "tray": boxes.tray,
    "tub": vessels.tub,
}
WHEELS = {"tyre": wheels.tyre, "wheel": wheels.wheel}
VEHICLES = {"scooter": vehicles.scooter, "quad": vehicles.quad, "tractor": vehicles.tractor}
# Products whose outline differs from the rest of their shape, by model name.
VARIANTS = {
    "alloy_wheel": wheels.alloy_wheel,
    "coffee": soft_goods.paper_bag,
    "cookies": boxes.wrapped_pack,
    "coolant": vessels.canister,
    "eggs": boxes.egg_box,
    "flour": soft_goods.paper_bag,
    "grooming_kit": vessels.kit_bucket,
    "headlight_bulbs": boxes.hanging_carton,
    "hoof_oil": vessels.flask,
    "mane_shampoo": vessels.squeeze_bottle,
    "motor_oil": vessels.canister,
    "potatoes": soft_goods.tied_sack,
    "riding_boots": boxes.lidded_carton,
    "saddle_blanket": boxes.blanket,
    "salt_lick": boxes.block,
    "spark_plugs": boxes.hanging_carton,
    "tractor_tire": wheels.tractor_tyre,
    "winter_tire": wheels.winter_tyre,
}
# Each family of shapes, with the most triangles that one of them may have.
FAMILIES = ((PACKAGES, 80), (WHEELS, 140), (VEHICLES, 1700))
SIZE_TOLERANCE = 0.001
FOOT_SHADE = 0.8
FOOT_HEIGHT = 0.03
# Low, flat things show their tops in the shop picture.
FLAT_PITCH = 38
# Turned any further, a round package hides the end of its label.
LABEL_YAW = 18


def check(product, mesh, budget):
    if mesh.triangle_count() > budget:
        raise ValueError(f"{product.model} has {mesh.triangle_count()} triangles, over {budget}")
    width, height, depth = product.size
    for x, y, z in mesh.points:
        if max(abs(x) - width / 2, -y, y - height, abs(z) - depth / 2) > SIZE_TOLERANCE:
            raise ValueError(f"{product.model} is outside its size at {x:.3f}, {y:.3f}, {z:.3f}")


def shade_foot(mesh):
    """Seats a package on its shelf; it has too few vertices for baked occlusion."""
    for face in mesh.faces:
        heights = [mesh.points[corner].y for corner in face.corners]
        face.colours = tuple(
            colour * (FOOT_SHADE + (1 - FOOT_SHADE) * smoothstep(0, FOOT_HEIGHT, height))
            for colour, height in zip(face.colours, heights)
        )


def make(product, folder):
    family, budget = next(each for each in FAMILIES if product.shape in each[0])
    sheet = Sheet(product)
    mesh = VARIANTS.get(product.model, family[product.shape])(product, sheet)
    check(product, mesh, budget)
    texture = folder / f"{product.model}.png"
    sheet.finish(mesh, texture)
    mesh.made_of(materials.MATTE._replace(texture=str(texture)))

    scene.reset()
    if family is VEHICLES:
        occlusion.bake([scene.node(product.model, mesh)], reach=0.25, strength=0.45, ground=0)
    else:
        shade_foot(mesh)
        scene.node(product.model, mesh, shadow=False)
    scene.export(f"products/{product.model}")

    width, height, depth = product.size
    name = f"products/{product.picture}"
    if family is VEHICLES:
        picture.render(name, yaw=48)
    elif height < max(width, depth) / 2:
        picture.render(name, pitch=FLAT_PITCH)
    else:
        picture.render(name, yaw=30 if family is WHEELS else LABEL_YAW)


with tempfile.TemporaryDirectory() as scratch:
    for entry in catalogue.load():
        make(entry, Path(scratch))
