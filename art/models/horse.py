"""The horses: each coat becomes a rigged horses/NAME.glb with its shop picture."""

from horses import body, clips, coat_area, skeleton, trim
from horses.coat import COATS
from lib import occlusion, picture, scene
from lib.mesh import Mesh

scene.reset()
skin = skeleton.weigh(body.build())

for name, coat in COATS.items():
    scene.reset()
    bones = skeleton.build()
    bones.skin("coat", coat.paint(skin))
    bones.skin("trim", trim.build(skin, coat))
    # No ground: the soles are shown lifted, and must not be dark.
    occlusion.bake(reach=0.25, strength=0.4, rays=24)
    picture.render(f"horses/{name}", yaw=58, pitch=8, side=256)
    skeleton.add_points(bones)
    skeleton.add_colliders(bones)
    clips.record(bones)
    scene.export(f"horses/{name}")

coat_area.write(skin, Mesh(skin, trim.build(skin, COATS["bay"])))
