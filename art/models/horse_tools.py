"""The horseshoes and the tools for grooming and shoeing."""

from horses import shoe
from lib import materials, occlusion, rig, scene
from stable import tools

HIT_SECONDS = 0.5

for name, mesh in (("horseshoe_good", shoe.good()), ("horseshoe_broken", shoe.broken())):
    scene.reset()
    scene.node(name, mesh, shadow=False)
    shoe.add_nail_points()
    scene.export(name)

for name, mesh in (
    ("nail", shoe.nail()),
    ("hoof_glow", shoe.glow().made_of(materials.glow("#58E070", 0.7))),
    ("brush", tools.brush()),
    ("sponge", tools.sponge()),
    ("pincers", tools.pincers()),
):
    scene.reset()
    scene.node(name, mesh, shadow=False)
    occlusion.bake(reach=0.03, strength=0.25)
    scene.export(name)


def hit(pose, time):
    """Draws back slowly and comes down fast."""
    turn = rig.keyed(time, (0, (0, 0, 0)), (0.36, (22, -26, 0)), (HIT_SECONDS, (0, 0, 0)))
    pose.set("swing", turn)


scene.reset()
bones = rig.Skeleton("hammer_rig", {"swing": (None, tools.HAMMER_GRIP)})
bones.skin("hammer", tools.hammer().weigh("swing"))["shadow"] = False
bones.clip("hit", HIT_SECONDS, hit)
scene.export("hammer")
