"""The horses: each coat becomes a rigged horses/NAME.glb with its shop picture."""

from horses import body, clips, coat_area, skeleton, trim
from horses.coat import COATS
from lib import occlusion, picture, scene
from lib.mesh import Mesh

# Beyond this the coat's finer curves and the mane's locks are lost to the eye: a coarser horse.
FAR_FROM = 15
COARSE_SHARE = {"coat": 0.3, "trim": 0.3}

scene.reset()
skin = skeleton.weigh(body.build())

for name, coat in COATS.items():
    scene.reset()
    bones = skeleton.build()
    parts = [bones.skin("coat", coat.paint(skin)), bones.skin("trim", trim.build(skin, coat))]
    # No ground: the soles are shown lifted, and must not be dark.
    occlusion.bake(reach=0.25, strength=0.4, rays=24)
    picture.render(f"horses/{name}", yaw=58, pitch=8, side=256)
    for part in parts:
        scene.coarse_copy(part, COARSE_SHARE[part.name], FAR_FROM)
    skeleton.add_points(bones)
    skeleton.add_colliders(bones)
    clips.record(bones)
    scene.export(f"horses/{name}")

coat_area.write(skin, Mesh(skin, trim.build(skin, COATS["bay"])))
