"""The townsfolk: each row of LOOKS becomes a rigged person_NAME.glb."""

from lib import occlusion, scene
from lib.mesh import Mesh
from people import body, clips, head, skeleton
from people.look import Look

LOOKS = {
    "farmer": Look("#F4BE96", "#6A3C20", "red", "denim", bib=True, scarf="yellow", hat="straw"),
}

for name, look in LOOKS.items():
    scene.reset()
    bones = skeleton.build()
    bones.skin("body", Mesh(body.build(look), head.build(look)))
    # Limbs move, so only the tight creases are darkened.
    occlusion.bake(reach=0.1, strength=0.35, rays=64)
    skeleton.add_points(bones)
    clips.record(bones)
    scene.export(f"person_{name}")
